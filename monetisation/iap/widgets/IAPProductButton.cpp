/*
 * Drives a shop button for one product: it picks the product, fills the price, discount, bonus and
 * title texts, and starts the purchase on a click. The product comes from a set id, an id mask or
 * an outside `Init` call, and all three end in `SetupButton`. While enabled, the button also
 * listens to the purchases service, to refresh once the store is ready or its product is bought.
 */
#include "monetisation/iap/widgets/IAPProductButton.h"

#include <cfenv>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/config/EnumNames.h"
#include "framework/services/ServiceLocator.h"
#include "monetisation/iap/widgets/IAPProductCurrencyView.h"
#include "monetisation/iap/widgets/IAPProductGoodsList.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::IAP {

namespace {

// An unassigned text is skipped, so a layout may leave out labels it doesn't need.
void SetText(const Engine::Ref<UI::UniversalText>& field, const std::string& value) {
    if (auto* text = field.Get()) text->SetText(value);
}

}  // namespace

// Works in steps of 5 percent: 4.99 against 9.99 gives about 10.01 steps, rounded to 10, so 50. A
// price above the old one gives a negative result, for example 10 against 5 gives -100.
std::optional<int> IAPProductButton::DiscountPercent(float price, float oldPrice) {
    // Written as a negated comparison so that a NaN old price is refused along with zero and
    // negative ones.
    if (!(oldPrice > 0.0f) || !std::isfinite(price) || !std::isfinite(oldPrice)) return std::nullopt;
    const double steps = (1.0 - static_cast<double>(price / oldPrice)) * 100.0 / 5.0;
    // Halves to even: 12.5 steps is 12, so 60 and not 65.
    const int savedMode = std::fegetround();
    // `nearbyint` follows the current rounding mode, so the mode is set for this call and then put
    // back for other code.
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(steps);
    std::fesetround(savedMode);
    // Keeps the cast to `int` in range, also when a tiny old price makes the division overflow to
    // infinity.
    if (std::fabs(rounded) > 1e6) return std::nullopt;
    return static_cast<int>(rounded) * 5;
}

void IAPProductButton::Awake() { ServiceLocator::ResolveServicesInComponent(this); }

void IAPProductButton::OnEnable() {
    _iapManager = ServiceLocator::Get<IIapManager>();
    // Cleared before subscribing, so enabling again can't leave two handlers for one event.
    _iapSubscriptions.Clear();
    if (IIapManager* iap = _iapManager.Get()) {
        // A button still waiting for its product stays as it is.
        _iapSubscriptions += iap->Initialized().Subscribe([this] {
            if (!productId.empty()) SetupButton(productId);
        });
        _iapSubscriptions += iap->PurchaseSuccess().Subscribe([this](const ProductConfig& c) { OnProductPurchased(c); });
    }
}

void IAPProductButton::OnDisable() { _iapSubscriptions.Clear(); }

void IAPProductButton::Start() {
    UI::ButtonClickListener::Start();
    _localisationManager = ServiceLocator::Get<Localisation::ILocalisationManager>();
    if (_localisationManager) _bakedMoretext = _localisationManager->GetTranslation("more");
    // A set id wins over the mask. If `Init` already ran, its id is found here and `Init` runs
    // again, so `OnInited` listeners must cope with repeats.
    std::string id = productId;
    if (id.empty()) {
        if (_productIdEndMask.empty()) return;  // waits for an Init call
        const ProductConfig* found = _iapManager ? _iapManager->FindProduct(_productIdEndMask) : nullptr;
        if (!found) {
            Engine::Debug::LogError("IAPProductButton : no product with name mask " + _productIdEndMask, this);
            return;
        }
        id = found->productId;
    }
    Init(id, Placement);
}

void IAPProductButton::Init(const std::string& id, PLACE placement) {
    ServiceLocator::ResolveServicesInComponent(this);
    if (!_iapManager) _iapManager = ServiceLocator::Get<IIapManager>();
    // Stored before anything else is set up, because `OnInited` listeners read the id back from
    // the button.
    productId = id;
    Placement = placement;
    SetupButton(productId);
    if (auto* list = GoodList.Get()) list->Init(productId);
    for (size_t i = 0; i < CurrencyViewList.size(); ++i)
        if (auto* view = CurrencyViewList[i].Get()) view->Init(productId, static_cast<int>(i));
    OnInited.Invoke();
}

std::string IAPProductButton::Translate(const std::string& key) {
    if (!_localisationManager) _localisationManager = ServiceLocator::Get<Localisation::ILocalisationManager>(true);
    return _localisationManager ? _localisationManager->GetTranslation(key) : key;
}

void IAPProductButton::SetupButton(const std::string& id) {
    gameObject()->SetActive(true);
    IIapManager* iap = _iapManager.Get();
    if (!iap) return;
    const ProductConfig* found = iap->GetProductConfig(id);
    if (!found) return;
    // Works on a copy, so the later calls to the manager can't affect the entry being shown.
    const ProductConfig config = *found;
    const bool subscription = config.productType == Platform::ProductType::Subscription;
    const std::string period = Translate(EnumToString(config.subscriptionPeriod));

    const std::string price = iap->GetProductPrice(id);
    SetText(_priceText, subscription && _priceTextPeriod ? price + " / " + period : price);
    if (subscription) SetText(_periodText, period);
    if (!config.productIdOldPrice.empty()) {
        SetText(_priceOldText, iap->GetProductPrice(config.productIdOldPrice));
        // Old price 0 or an id without an entry: no percentage at all.
        const ProductConfig* old = iap->GetProductConfig(config.productIdOldPrice);
        // The percentage compares the manual dollar prices from the catalogue, not the price texts
        // shown, so it doesn't depend on the store's currency.
        std::optional<int> percent = old ? DiscountPercent(config.priceManualUSD, old->priceManualUSD) : std::nullopt;
        SetText(_percentText, percent ? std::to_string(*percent) + "%" : "");
    }
    // A button set up by `Init` before its first frame has not kept "more" yet.
    if (_bakedMoretext.empty() && config.currenciesMoreBonus > 0) _bakedMoretext = Translate("more");
    // A bonus of 20 gives "20% " followed by the translated word; no bonus clears the text.
    SetText(_bonusText, config.currenciesMoreBonus > 0 ? std::to_string(config.currenciesMoreBonus) + "% " + _bakedMoretext : "");
    SetText(_titleText, Translate(_titlePrefix + id));
    if (subscription) SetText(_SubPriceOffText, iap->GetSubscriptionPriceOff(id));
}

void IAPProductButton::OnProductPurchased(const ProductConfig& config) {
    // The event arrives for every product bought, so other buttons' purchases are dropped here.
    if (config.productId != productId) return;
    SetupButton(productId);
    OnPurchased.Invoke();
}

void IAPProductButton::OnButtonClick() {
    UI::ButtonClickListener::OnButtonClick();
    // This only asks for the purchase. Success comes back through the `PurchaseSuccess`
    // subscription, so a button disabled in the meantime doesn't raise `OnPurchased`.
    if (IIapManager* iap = _iapManager.Get()) iap->BuyProduct(productId, Placement);
}

}  // namespace Tavrick::IAP
