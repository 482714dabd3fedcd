/*
 * Connects the current store's offerwall platform to the rest of the game. Load picks the platform
 * from the config, subscribes to its events and starts it; afterwards window requests go down to
 * the platform, while availability and rewards come back up as this service's own events. Local
 * rewards are checked and paid into the wallet before listeners hear of them.
 */
#include "monetisation/offer/OfferService.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "framework/config/ConstantsConvert.h"
#include "framework/config/EnumNames.h"
#include "framework/config/StoreConstants.h"

namespace Tavrick::Offer {

void OfferService::Load() {
    Engine::Debug::Log("OfferService: Load");
    // The store rows and the backend flag below are read from this config.
    LoadServiceConfig();
    const STORE store = StoreConstants::GetCurrentStore();
    for (const OfferServiceConfig::OfferServiceStoreConfig& row : Config()->Stores()) {
        if (row.Store != store || row.OfferPlatformConfigPrefab.empty()) continue;
        const Engine::Prefab* prefab = Engine::Resources::TryLoad<Engine::Prefab>(row.OfferPlatformConfigPrefab);
        Engine::GameObject* made = prefab ? Engine::Instantiate(*prefab, transform()) : nullptr;
        IOfferPlatform* platform = nullptr;
        Engine::Component* owner = nullptr;
        if (made) {
            made->SetActive(true);
            // The first component that implements IOfferPlatform wins; any others on the object
            // are ignored.
            for (Engine::Component* component : made->GetComponents<Engine::Component>())
                if ((platform = dynamic_cast<IOfferPlatform*>(component))) {
                    owner = component;
                    break;
                }
        }
        // A bad prefab path, a failed copy and a template without a platform all end here. A
        // platform from an earlier row stays in use.
        if (!platform) {
            Engine::Debug::LogWarning(
                "OfferService: Can't find IOfferPlatform config. Please attach valid offer platform in offer service "
                "config for current Store " +
                EnumToString(store) + ".");
            continue;
        }
        // A later matching row replaces the earlier platform.
        _platformSubscriptions.Clear();
        _offerPlatform = platform;
        // The raw interface pointer cannot show that its object is gone, so the owning component
        // is kept in a reference; Platform() returns null once that reference is empty.
        _platformComponent = owner;
        // Subscribed before Init, so events the platform raises while starting are not lost.
        _platformSubscriptions += platform->Available().Subscribe([this] { OnOfferAvailable(); });
        _platformSubscriptions += platform->RewardEvent().Subscribe(
            [this](const std::string& currency, int amount) { OnRewardGet(currency, amount); });
        platform->Init(Config()->UseBackendRewards());
    }
    // Reached even when no row matched: the service then counts as loaded and runs without a
    // platform.
    ServiceLoadingComplete();
}

void OfferService::OnRewardGet(const std::string& currencyType, int amount) {
    // With backend rewards the checks and the wallet are skipped and the report is only passed on.
    if (!Config()->UseBackendRewards()) {
        std::optional<CURRENCY> currency = EnumFromName<CURRENCY>(currencyType, true);
        // Entitlements are bought, never earned from offers; and a reward takes nothing away.
        if (!currency || *currency == CURRENCY::Noads || *currency == CURRENCY::Vip || amount <= 0) {
            Engine::Debug::LogWarning("OfferService: reward refused: " + std::to_string(amount) + " of \"" +
                                      currencyType + "\"");
            // A refused reward is not announced either. For example, 50 Coins passes, while 0
            // Coins, -5 Coins, 1 Vip or an unknown name stops here.
            return;
        }
        if (_currencyManager) _currencyManager->AddCurrency(currency, amount, REASON::Ads, "offer", PLACE::Promo);
    }
    // Raised after the wallet call, so listeners that read the balance come second. It is raised
    // even if no wallet was available.
    _rewardEvent.Invoke(currencyType, amount);
}

void OfferService::ShowOffersWindow(OfferCallback showCallback, OfferCallback closeCallback,
                                    OfferCallback errorCallback) {
    Engine::Debug::Log("OfferService: ShowOffersWindow");
    if (IOfferPlatform* platform = Platform()) {
        // The callbacks are moved away, which is fine only because this branch returns before
        // errorCallback is used below.
        platform->ShowOffersWindow(std::move(showCallback), std::move(closeCallback), std::move(errorCallback));
        return;
    }
    Engine::Debug::LogWarning("OfferService: no offerPlatform for this current Store " +
                              EnumToString(StoreConstants::GetCurrentStore()));
    // The caller learns that no window will open.
    if (errorCallback) errorCallback();
}

bool OfferService::IsOfferAvailable() {
    IOfferPlatform* platform = Platform();
    return platform && platform->IsOfferAvailable();
}

std::string OfferService::PlatformName() const {
    Engine::Component* owner = _platformComponent.Get();
    return owner ? owner->TypeName() : "none";
}

void OfferService::OnDestroy() {
    // The handlers capture this service directly, so they are dropped before the base class tears
    // down.
    _platformSubscriptions.Clear();
    ServiceWithConfigOf<OfferServiceConfig>::OnDestroy();
}

}  // namespace Tavrick::Offer
