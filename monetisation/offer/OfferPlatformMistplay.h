#pragma once

#include <string>

#include "engine/core/Component.h"
#include "framework/config/Constants.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/services/InjectService.h"
#include "monetisation/offer/IOfferPlatform.h"

namespace Tavrick::Offer {

/// The Mistplay offerwall without its SDK: offers are never available, no window opens and no
/// reward arrives. Its key is scene data and never logged.
class OfferPlatformMistplay : public Engine::Behaviour, public IOfferPlatform, public Injectable {
public:
    Engine::Event<>& Available() override { return _available; }
    Engine::Event<const std::string&, int>& RewardEvent() override { return _rewardEvent; }
    bool IsOfferAvailable() override { return false; }
    void Init(bool useBackendRewards) override;
    void ShowOffersWindow(OfferCallback showCallback, OfferCallback closeCallback, OfferCallback errorCallback) override;

    InjectService<Currency::ICurrencyManager> _currencyManager{this};
    std::string _developerKey;
    CURRENCY _currencyRewardLocal = CURRENCY::Coins;

private:
    Engine::Event<> _available;
    Engine::Event<const std::string&, int> _rewardEvent;
};

}  // namespace Tavrick::Offer
