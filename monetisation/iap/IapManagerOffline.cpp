/*
 * Runs the store connection and grants what the store sells. Load reads the catalogue and the
 * save, waits for the cloud services and starts the store; a failed start is retried after a
 * configured pause. BuyProduct sends a request to the store, whose answer comes back through
 * ProcessPurchase or OnPurchaseFailed. Grants are recorded by transaction in the save, and the
 * store is told "complete" only once that record can be written. The success and failure events
 * also open the popups.
 */
#include "monetisation/iap/IapManagerOffline.h"

#include <algorithm>
#include <utility>

#include "content/localisation/CompositeFormat.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "framework/config/ConstantsConvert.h"
#include "framework/config/EnumNames.h"
#include "framework/contracts/ItemModel.h"
#include "framework/services/ServiceLocator.h"
#include "framework/startup/EngineServicesInitializer.h"
#include "framework/startup/Loader.h"
#include "platform/EngineCloudServices.h"
#include "ui/popups/Popup.h"

namespace Tavrick::IAP {

namespace {

void Log(std::string_view text) { Engine::Debug::Log(text); }
void Warn(std::string_view text) { Engine::Debug::LogWarning(text); }
void Error(std::string_view text) { Engine::Debug::LogError(text); }

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// A popup is opened and forgotten: its task runs on its own.
void ShowPopupAndForget(IPopupsManager& popups, POPUP popup, PopupData data) {
    // The opening task is passed as a parameter because parameters live in the coroutine's frame.
    // A capture would live in the temporary lambda, which is gone before the task finishes.
    Engine::RunTask([](Engine::Task<UI::Popup*> opening) -> Engine::Task<void> {
        co_await opening;
    }(popups.ShowPopupAsync(popup, PopupShow::STACK, std::move(data))));
}

}  // namespace

// ---- loading --------------------------------------------------------------------------------

void IapManagerOffline::Load() {
    Log("IAPManager: Load");
    // The catalogue and the save come before the coroutine: InitializeStore reads the product
    // list, and the store's callbacks read and write `_saveVO`.
    LoadServiceConfig();
    if (Saves::ISaveService* saves = _saveManager.Get()) saves->RegisterAndLoad("IAPManager", _saveVO);
    StartCoroutine(InitializeEngineServices(), "InitializeEngineServices");
}

// Runs once per load. It waits for the cloud services, attaches the own handlers, starts the store
// and reports the service as loaded without waiting for the store's answer.
Engine::Task<void> IapManagerOffline::InitializeEngineServices() {
    Engine::Ref<EngineServicesInitializer> initializer = ServiceLocator::Get<EngineServicesInitializer>(true);
    // Without an initializer the wait below ends at once and the store is started anyway.
    if (!initializer)
        Error("IapManager: It is required to add a EngineServicesInitializer to the loader so that it is higher "
              "in the hierarchy than the IapManagerOffline");
    Log("IAPManager: Waiting For Initializing EngineServices...");
    // The wait ends with the initializer, which gives up on its own: a failed or silent start
    // of the cloud services must not hold the store back for the whole run.
    while (!Platform::EngineCloudServices::IsInitialized() && initializer && !initializer->IsLoaded())
        co_await Engine::NextFrame();
    if (Platform::EngineCloudServices::IsInitialized())
        Log("IAPManager: EngineServices initialization complete");
    else
        Warn("IAPManager: EngineServices are not initialized, the store is started without them");
    // Attached before the store starts, so an early answer already finds its handler. They are
    // attached here and not in InitializeStore because a retry calls that again and would double
    // the popups.
    _ownSubscriptions += _purchaseSuccess.Subscribe([this](const ProductConfig& c) { OnProductPurchaseSuccess(c); });
    _ownSubscriptions += _purchaseFailed.Subscribe([this] { OnProductPurchaseFailed(); });
    InitializeStore();
    // Loaded from here on, whatever the store answers: start-up and saving never wait on it.
    if (!IsLoaded()) ServiceLoadingComplete();
}

// Called at start-up and again by RetryStoreLater; the builder is filled from the catalogue on
// each call.
void IapManagerOffline::InitializeStore() {
    Platform::ConfigurationBuilder builder = Platform::ConfigurationBuilder::Instance();
    for (const ProductConfig& product : Config()->productConfigs) builder.AddProduct(product.productId, product.productType);
    Log("IAPManager: Initializing IAP now...");
    // Set before the call: an answer that arrives inside Initialize would otherwise be overwritten
    // with Initialising.
    _storeState = StoreState::Initialising;
    _storeAttached = true;
    Platform::StorePurchasing::Initialize(*this, builder);
}

void IapManagerOffline::OnDestroy() {
    // The store was given a reference to this object, so it has to let go before the object is
    // destroyed.
    if (_storeAttached) Platform::StorePurchasing::Detach(*this);
    _ownSubscriptions.Clear();
    ServiceWithConfigOf<IapManagerOfflineConfig>::OnDestroy();
}

// ---- store callbacks ------------------------------------------------------------------------

void IapManagerOffline::OnInitialized(Platform::StoreController& controller, Platform::ExtensionProvider& extensions) {
    Log("IAPManager: OnInitialized");
    // The controller and the extensions are kept as plain pointers and not owned here; a null
    // controller means the store has not answered yet.
    _storeController = &controller;
    _extensionProvider = &extensions;
    _storeState = StoreState::Initialised;
    _storeFailureReason.clear();
    _initialisedAt = Engine::Time::realtimeSinceStartup;
    // Paid subscriptions are looked up at every store start, so one that left its free trial since
    // the last run gets reported. TryTrackSubscriptionCharged keeps this to one event per product
    // id.
    for (Platform::Product* product : controller.All()) {
        if (product->type != Platform::ProductType::Subscription) continue;
        std::optional<Platform::SubscriptionInfo> info = controller.GetSubscriptionInfo(*product);
        if (info && info->isSubscribed && !info->isFreeTrial) TryTrackSubscriptionCharged(*product);
    }
    Log("IAPManager: Initialization successful!");
    // Listeners hear that the store is ready before a held purchase is replayed.
    _initialized.Invoke();
    // Replayed once, then forgotten: a later failure must not buy it again.
    if (!_rememberedProductID.empty()) {
        const std::string productId = std::exchange(_rememberedProductID, std::string());
        // BuyProduct writes the placement into the map again, so the entry is only read here.
        auto place = _rememberedPlaces.find(productId);
        BuyProduct(productId, place != _rememberedPlaces.end() ? place->second : PLACE::Loading);
    }
    // Already loaded in the usual case; this matters when the store answers before
    // InitializeEngineServices has reported the service itself.
    if (!IsLoaded()) ServiceLoadingComplete();
}

void IapManagerOffline::OnInitializeFailed(Platform::InitializationFailureReason reason) {
    Error(std::string("IAPManager: Initializion failed! Reason: ") + Platform::InitializationFailureReasonName(reason));
    StoreFailed(Platform::InitializationFailureReasonName(reason));
}

void IapManagerOffline::OnInitializeFailed(Platform::InitializationFailureReason reason, const std::string& message) {
    Error("IAPManager: Initializion failed! message: " + message);
    StoreFailed(Platform::InitializationFailureReasonName(reason));
}

// Both failure callbacks end here. A purchase held for the store is refused, and a retry is
// scheduled; a retry that fails comes back here, so the tries go on until the store starts.
void IapManagerOffline::StoreFailed(const std::string& reasonText) {
    _storeState = StoreState::Failed;
    _storeFailureReason = reasonText;
    if (!_rememberedProductID.empty()) {
        // Clears the held id and drops its placement in one step, before the handlers of
        // `_purchaseFailed` run.
        _rememberedPlaces.erase(std::exchange(_rememberedProductID, std::string()));
        _purchaseFailed.Invoke();
    }
    StartCoroutine(RetryStoreLater(), "RetryStoreLater");
}

Engine::Task<void> IapManagerOffline::RetryStoreLater() {
    // Kept for NextTryIn, on the same unscaled clock as the wait below.
    _nextTryAt = Engine::Time::unscaledTime + Config()->_storeRetrySeconds;
    co_await Engine::WaitForSecondsUnscaled(Config()->_storeRetrySeconds);
    // The state may have changed during the wait; a store that has started meanwhile must not be
    // initialised again.
    if (_storeState == StoreState::Failed) InitializeStore();
}

// With a pause of 60 s and a failure at 100 s the next try is at 160 s: asked at 130 s this gives
// 30, and from 160 s on it gives 0. Outside the Failed state it is 0 as well.
double IapManagerOffline::NextTryIn() const {
    if (_storeState != StoreState::Failed || _nextTryAt < 0) return 0;
    return std::max(0.0, _nextTryAt - static_cast<double>(Engine::Time::unscaledTime));
}

// Counts what the store returned, not what the catalogue lists; 0 before the store has answered.
int IapManagerOffline::StoreProductCount(bool subscriptionsOnly) const {
    if (!_storeController) return 0;
    int count = 0;
    for (const Platform::Product* product : _storeController->All())
        if (!subscriptionsOnly || product->type == Platform::ProductType::Subscription) ++count;
    return count;
}

// Reads and removes, so a placement is credited to one outcome. A transaction the store delivers
// without a request from this run has no entry and gets `PLACE::Loading`.
PLACE IapManagerOffline::TakePlacement(const std::string& productId) {
    auto it = _rememberedPlaces.find(productId);
    if (it == _rememberedPlaces.end()) return PLACE::Loading;
    const PLACE place = it->second;
    _rememberedPlaces.erase(it);
    return place;
}

// Order matters here: find the entry, reject a repeated transaction, grant, record, save, then
// report and raise the event. The result tells the store whether to close the transaction now or
// keep it pending until ConfirmWhenSaved.
Platform::PurchaseProcessingResult IapManagerOffline::ProcessPurchase(const Platform::PurchaseEventArgs& purchase) {
    const Platform::Product& product = purchase.purchasedProduct;
    const std::string& id = product.definitionId;
    Log("IAPManager: Purchase successful for product id: " + id);
    const ProductConfig* config = GetProductConfig(id);
    if (!config) {
        // Possible only when the catalogue changed while the transaction waited: kept with the
        // store, so a later catalogue can still grant it.
        Error("IAPManager: ProcessPurchase: no catalogue entry for product id " + id + ", the purchase stays pending");
        return Platform::PurchaseProcessingResult::Pending;
    }
    // Taken before the repeat check, so a repeated delivery clears the remembered placement too.
    const PLACE place = TakePlacement(id);
    IapManagerSaveVO& save = *_saveVO;
    // Product "gems" with transaction "T1" is stored as "gems:T1". A purchase without a
    // transaction id cannot be matched, so it counts as new.
    const bool alreadyGranted = !product.transactionID.empty() && Contains(save.GrantedTransactions, id + ":" + product.transactionID);
    if (alreadyGranted) {
        Log("IAPManager: transaction " + product.transactionID + " was granted before, completed without a grant");
        return Platform::PurchaseProcessingResult::Complete;
    }

    bool grant = false;
    // A product with currencies is granted on every new transaction, its items included. One with
    // items alone is granted each time too, except a subscription bought before: its renewals do
    // not hand out the items again. A product with neither grants nothing but is still recorded.
    if (!config->currencies.empty()) grant = true;
    else if (!config->items.empty())
        grant = !(config->productType == Platform::ProductType::Subscription && Contains(save.AnytimePurchased, id));

    if (grant) {
        if (Currency::ICurrencyManager* wallet = _currencyManager.Get())
            for (const Currency::CurrencyReward& reward : config->currencies)
                if (reward.count > 0)
                    wallet->AddCurrency(reward.CurrencyType(), reward.count, REASON::Iap, config->productId, place);
        if (Items::IItemsService* items = _itemsService.Get())
            for (const Currency::ItemReward& entry : config->items) {
                // Added one at a time: an entry of 3 on a held count of 2 goes to 3, 4 and 5. An
                // unknown item ends this entry only, and the product's other items are still
                // granted.
                for (int step = 0; step < entry.Count; ++step) {
                    Items::ItemModel* item = items->GetItem(entry.ItemID, entry.ItemGroup);
                    if (!item) {
                        Error("IAPManager: ProcessPurchase: unknown item " + entry.ItemGroup + "/" + entry.ItemID +
                              " of product " + id + " skipped");
                        break;
                    }
                    item->SetCount(item->Count() + 1);
                }
            }
    }
    // Written after the grant, because the subscription test above reads this list: earlier, a
    // first purchase would look like a renewal.
    if (!Contains(save.AnytimePurchased, config->productId)) save.AnytimePurchased.push_back(config->productId);
    if (!product.transactionID.empty()) {
        save.GrantedTransactions.push_back(id + ":" + product.transactionID);
        // One record is added per purchase, so removing the oldest one is enough to return to the
        // limit.
        if (save.GrantedTransactions.size() > IapManagerSaveVO::kMaxGrantedTransactions)
            save.GrantedTransactions.erase(save.GrantedTransactions.begin());
    }
    // On disk before the store hears "complete": a kill between the two grants nothing twice.
    // While the save cannot be written yet (start-up), the store keeps the purchase pending
    // and is told once the grant is on disk.
    if (Saves::ISaveService* saves = _saveManager.Get()) saves->Save(true);
    bool completeNow = true;
    if (!SaveWritesNow()) {
        completeNow = false;
        // Copied into the list, since the confirmation comes after this call has returned.
        _awaitingSave.push_back(product);
        // Only the first waiting purchase starts the coroutine; those that join later are
        // confirmed by the same run.
        if (_awaitingSave.size() == 1) StartCoroutine(ConfirmWhenSaved(), "ConfirmWhenSaved");
    }

    if (_analyticsManager) {
        // Subscriptions are reported as trial or charged from the store's subscription info.
        // Without that info only the event is skipped; the grant above stands.
        if (config->productType == Platform::ProductType::Subscription) {
            std::optional<Platform::SubscriptionInfo> info =
                _storeController ? _storeController->GetSubscriptionInfo(product) : std::nullopt;
            if (!info) Warn("IAPManager: subscription info is null - can't track analytics");
            else if (info->isFreeTrial) TrackSubscriptionTrial(product);
            else TryTrackSubscriptionCharged(product);
        } else {
            _analyticsManager->PurchaseSuccess(product.metadata.isoCurrencyCode,
                                               Analytics::IAnalyticsManager::InvariantPrice(product),
                                               id, "", product.receipt);
        }
    }
    const ProductConfig entry = *config;  // a handler may reload the catalogue
    // Raised after the grant and the save call, so handlers see the new balances. A pending result
    // raises it as well: the player already has the goods.
    _purchaseSuccess.Invoke(entry);
    return completeNow ? Platform::PurchaseProcessingResult::Complete : Platform::PurchaseProcessingResult::Pending;
}

// The save counts as writable once the loader reports all services loaded. Without a loader there
// is nothing to wait for and the answer is yes.
bool IapManagerOffline::SaveWritesNow() {
    Loader* loader = ServiceLocator::Get<Loader>(true);
    std::string notLoaded;
    return !loader || loader->CheckAllServicesLoaded(notLoaded);
}

Engine::Task<void> IapManagerOffline::ConfirmWhenSaved() {
    while (!SaveWritesNow()) co_await Engine::NextFrame();
    // Saved again because the call in ProcessPurchase came while writing was not yet possible.
    if (Saves::ISaveService* saves = _saveManager.Get()) saves->Save(true);
    // The list is emptied before the confirmations, so a purchase that arrives during them starts
    // a wait of its own instead of being lost.
    std::vector<Platform::Product> confirmed = std::exchange(_awaitingSave, {});
    // Without a controller nothing is confirmed, and the store keeps the purchases pending.
    for (const Platform::Product& product : confirmed)
        if (_storeController) _storeController->ConfirmPendingPurchase(product);
}

void IapManagerOffline::OnPurchaseFailed(const Platform::Product& product, Platform::PurchaseFailureReason reason) {
    Error("IAPManager: Purchase failed for product id: " + product.definitionId +
          ", reason: " + Platform::PurchaseFailureReasonName(reason));
    // Taken out here as well, so a failed attempt does not lend its placement to a later purchase
    // of the same product.
    const PLACE place = TakePlacement(product.definitionId);
    if (_analyticsManager) _analyticsManager->PurchaseFailed(product, reason, EnumToString(place));
    _purchaseFailed.Invoke();
}

// ---- purchases ------------------------------------------------------------------------------

void IapManagerOffline::BuyProduct(const std::string& productId, PLACE placement) {
    Log("IAPManager: BuyProduct: Purchasing product with id: " + productId);
    // Ends before `_purchaseStarted`, so a purchase refused for lack of network raises neither the
    // started nor the failed event.
    if (INetworkManager* network = _networkManager.Get(); network && !network->CheckNetworkConnection(true)) return;
    // From here on, each early exit either raises `_purchaseFailed` or holds the purchase, so
    // whoever reacted to the start gets an answer.
    _purchaseStarted.Invoke();
    _rememberedPlaces[productId] = placement;
    if (!IsInitialised()) {
        if (_storeState == StoreState::Failed) {
            // Degraded until the next try of the store: refused now rather than held for a minute.
            Error("IAPManager: BuyProduct: the store is unavailable (" + _storeFailureReason + ")");
            _rememberedPlaces.erase(productId);
            _purchaseFailed.Invoke();
            return;
        }
        // One slot: a later request replaces an earlier one. OnInitialized replays it, StoreFailed
        // refuses it.
        _rememberedProductID = productId;
        Warn("IAPManager: BuyProduct: IAPManager not initialized.");
        return;
    }
    Platform::Product* product = _storeController->WithID(productId);
    if (!product) {
        Error("IAPManager: BuyProduct: product with id " + productId + " does not exist.");
        _rememberedPlaces.erase(productId);
        _purchaseFailed.Invoke();
        return;
    }
    if (!product->availableToPurchase) {
        Error("IAPManager: BuyProduct: product with id " + productId + " is not available to purchase.");
        _rememberedPlaces.erase(productId);
        if (_analyticsManager)
            _analyticsManager->PurchaseFailed(*product, Platform::PurchaseFailureReason::ProductUnavailable,
                                              EnumToString(placement));
        _purchaseFailed.Invoke();
        return;
    }
    if (_analyticsManager) _analyticsManager->PurchaseInitiatedCheckout(*product, EnumToString(placement));
    StartCoroutine(InitiatePurchase(productId), "InitiatePurchase");
}

// The id is taken by value because the coroutine can outlive the caller's string, such as the
// local one in OnInitialized. The product is looked up again after the editor's delay instead of
// carrying a pointer across it.
Engine::Task<void> IapManagerOffline::InitiatePurchase(std::string productId) {
    if (Engine::Application::isEditor()) co_await Engine::WaitForSecondsRealtime(2.0);
    if (!_storeController) co_return;
    if (Platform::Product* product = _storeController->WithID(productId)) _storeController->InitiatePurchase(*product);
}

void IapManagerOffline::RestorePurchases() {
    Log("IAPManager: RestorePurchases: Restoring purchases");
    if (!IsInitialised()) {
        Warn("IAPManager: RestorePurchases: IAPManager not initialized.");
        return;
    }
    const Engine::RuntimePlatform platform = Engine::Application::platform();
    if (platform == Engine::RuntimePlatform::IPhonePlayer) {
        Engine::Ref<IapManagerOffline> self = this;
        // Only a failed restore raises an event here; a good result is left without one.
        _extensionProvider->GetAppleExtensions().RestoreTransactions([self](bool result) {
            if (auto* me = self.Get(); me && !result) me->_purchaseFailed.Invoke();
        });
        return;
    }
    Warn("IAPManager: RestorePurchases: Device is not iOS, no need to call this method.");
}

// ---- own handlers ---------------------------------------------------------------------------

void IapManagerOffline::OnProductPurchaseSuccess(const ProductConfig& config) {
    if (IPopupsManager* popups = _popupsManager.Get())
        ShowPopupAndForget(*popups, POPUP::PurchaseSuccess,
                           PopupData{std::string("purchasedTitle"), std::string("purchasedDesc"), config});
}

void IapManagerOffline::OnProductPurchaseFailed() {
    if (IPopupsManager* popups = _popupsManager.Get())
        ShowPopupAndForget(*popups, POPUP::PurchaseFailed,
                           PopupData{std::string("purchaseFailedTitle"), std::string("purchaseFailedDesc")});
}

// Nothing is recorded for trials, unlike charged subscriptions, so each processed trial purchase
// sends the event.
void IapManagerOffline::TrackSubscriptionTrial(const Platform::Product& product) {
    Log("DEBUG SUB TrackSubscriptionTrial");
    if (_analyticsManager)
        _analyticsManager->CustomEvent("tk_subscription_trial", 0, Analytics::AnalyticsParameters{{"pr_content_id", product.definitionId}});
}

// Called from the store start and from ProcessPurchase. The saved list limits the event to one per
// product id, so later renewals are not reported again.
void IapManagerOffline::TryTrackSubscriptionCharged(const Platform::Product& product) {
    Log("DEBUG SUB TryTrackSubscriptionCharged");
    if (Contains(_saveVO->AnalyticsSubscriptionTracked, product.definitionId)) return;
    if (_analyticsManager)
        _analyticsManager->CustomEvent("tk_subscription_charged", 0,
                                       Analytics::AnalyticsParameters{{"pr_content_id", product.definitionId}});
    _saveVO->AnalyticsSubscriptionTracked.push_back(product.definitionId);
    if (Saves::ISaveService* saves = _saveManager.Get()) saves->Save(false);
}

// ---- lookups --------------------------------------------------------------------------------

const ProductConfig* IapManagerOffline::GetProductConfig(const std::string& productId) {
    // The pointer leads into the loaded catalogue and lasts only as long as that catalogue does,
    // which is why ProcessPurchase copies the entry before raising its event.
    if (IapManagerOfflineConfig* config = Config())
        for (const ProductConfig& product : config->productConfigs)
            if (product.productId == productId) return &product;
    Warn("IapManagerOffline : GetProductConfig : Can't find product with name = '" + productId + "'");
    return nullptr;
}

const ProductConfig* IapManagerOffline::FindProduct(const std::string& mask) {
    // Matches the end of the id: the mask "coins_1" (7 characters) is compared with
    // "com.game.coins_1" (16) from position 9. The size test comes first because the subtraction
    // would wrap around for a shorter id. The first match in catalogue order wins, and an empty
    // mask matches the first product.
    if (IapManagerOfflineConfig* config = Config())
        for (const ProductConfig& product : config->productConfigs)
            if (product.productId.size() >= mask.size() &&
                product.productId.compare(product.productId.size() - mask.size(), mask.size(), mask) == 0)
                return &product;
    Warn("IapManagerOffline : GetProductConfig : Can't find product by name mask = '" + mask + "'");
    return nullptr;
}

const Platform::Product* IapManagerOffline::GetProductInformation(const std::string& productId) {
    if (!IsInitialised()) return nullptr;
    return _storeController->WithID(productId);
}

bool IapManagerOffline::IsProductWasPurchased(const std::string& productId) {
    // Tells of a purchase at some time, of any product type; it does not mean that a subscription
    // is still active.
    return Contains(_saveVO->AnytimePurchased, productId);
}

bool IapManagerOffline::UsesManualPrice(const Platform::Product* product) {
    // A false result also guarantees that the product is not null; both price methods rely on
    // that.
    return !product || Engine::Application::isEditor() || product->metadata.localizedPriceString.empty() ||
           product->metadata.localizedPriceString == "0";
}

std::string IapManagerOffline::GetProductPrice(const std::string& productId) {
    const Platform::Product* product = GetProductInformation(productId);
    if (UsesManualPrice(product)) {
        // Without a store price the catalogue's dollar price stands in; without an entry, "...".
        const ProductConfig* config = nullptr;
        // Searched here and not through GetProductConfig, which would log a warning for a missing
        // entry.
        if (IapManagerOfflineConfig* all = Config())
            for (const ProductConfig& entry : all->productConfigs)
                if (entry.productId == productId) {
                    config = &entry;
                    break;
                }
        if (!config) return "...";
        return "$" + Localisation::FormatValue(config->priceManualUSD, "");
    }
    // Other currencies use the store's own text; dollars are formatted from the number, so they
    // look like the catalogue's prices.
    if (product->metadata.isoCurrencyCode != "USD") return product->metadata.localizedPriceString;
    return "$" + Localisation::FormatValue(product->metadata.localizedPrice, "");
}

// Gives the price per week, or per month for a yearly subscription, not a discount. It is empty
// for an unknown product and for one that is not a subscription.
std::string IapManagerOffline::GetSubscriptionPriceOff(const std::string& productId) {
    const ProductConfig* config = GetProductConfig(productId);
    if (!config || config->productType != Platform::ProductType::Subscription) return "";
    const Platform::Product* product = GetProductInformation(productId);
    std::string currency = "$";
    float amount = config->priceManualUSD;
    if (!UsesManualPrice(product)) {
        // Other currencies are shown by their ISO code, as in "EUR 2.00".
        currency = product->metadata.isoCurrencyCode == "USD" ? "$" : product->metadata.isoCurrencyCode;
        amount = static_cast<float>(product->metadata.localizedPrice);
    }
    using P = ProductConfig::SubscriptionPeriod;
    // A month counts as 4 weeks, so 8 dollars a month becomes "$ 2.00" per week, and 24 dollars
    // for three months gives the same. A year is split into 12 months instead: 60 dollars become
    // "$ 5.00" per month. Any other period keeps its full price under the week label.
    float divisor = 1;
    P label = P::Week;
    switch (config->subscriptionPeriod) {
        case P::Month: divisor = 4; break;
        case P::Month2: divisor = 8; break;
        case P::Month3: divisor = 12; break;
        case P::Month6: divisor = 24; break;
        case P::Year:
            divisor = 12;
            label = P::Month;
            break;
        default: break;
    }
    const std::string labelText =
        _localisationManager ? _localisationManager->GetTranslation(EnumToString(label)) : EnumToString(label);
    return currency + " " + Localisation::FormatValue(amount / divisor, "0.00") + " / " + labelText;
}

}  // namespace Tavrick::IAP
