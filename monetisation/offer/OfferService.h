#pragma once

#include <string>

#include "engine/core/Event.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/services/InjectService.h"
#include "framework/services/ServiceWithConfig.h"
#include "monetisation/offer/IOfferService.h"
#include "monetisation/offer/OfferServiceConfig.h"

namespace Tavrick::Offer {

/// The live `IOfferService`: creates the store's offer platform from its template and forwards
/// to it. Rewards go to the wallet unless a backend grants them; only positive amounts of
/// currencies other than `Noads` and `Vip` are granted.
class OfferService : public ServiceWithConfigOf<OfferServiceConfig>, public IOfferService {
    TAVRICK_SERVICE_BIND(IOfferService)

public:
    InjectService<Currency::ICurrencyManager> _currencyManager{this};
    InjectService<Analytics::IAnalyticsManager> _analyticsManager{this};

    void Load() override;

    Engine::Event<>& Available() override { return _available; }
    Engine::Event<const std::string&, int>& RewardEvent() override { return _rewardEvent; }
    void ShowOffersWindow(OfferCallback showCallback, OfferCallback closeCallback, OfferCallback errorCallback) override;
    bool IsOfferAvailable() override;

    /// The platform in use, or null.
    IOfferPlatform* Platform() const { return _platformComponent ? _offerPlatform : nullptr; }
    /// Its object's name for the run report ("none" without one).
    std::string PlatformName() const;

    bool _readme = false;

protected:
    void OnDestroy() override;

private:
    void OnOfferAvailable() { _available.Invoke(); }
    void OnRewardGet(const std::string& currencyType, int amount);

    Engine::Event<> _available;
    Engine::Event<const std::string&, int> _rewardEvent;
    IOfferPlatform* _offerPlatform = nullptr;
    Engine::Ref<Engine::Component> _platformComponent;
    Engine::SubscriptionSet _platformSubscriptions;
};

}  // namespace Tavrick::Offer
