#pragma once

#include <string>

#include "engine/core/Component.h"
#include "monetisation/offer/IOfferPlatform.h"

namespace Tavrick::Offer {

/// The Fyber offerwall without its SDK: offers always count as available, no window opens and
/// no reward arrives. Its ids are scene data and never logged.
class OfferPlatformFyber : public Engine::Behaviour, public IOfferPlatform {
public:
    Engine::Event<>& Available() override { return _available; }
    Engine::Event<const std::string&, int>& RewardEvent() override { return _rewardEvent; }
    bool IsOfferAvailable() override { return true; }
    void Init(bool useBackendRewards) override;
    void ShowOffersWindow(OfferCallback showCallback, OfferCallback closeCallback, OfferCallback errorCallback) override;

    std::string _appID;
    std::string _securityToken;
    bool _notifyUserOnReward = true;

private:
    Engine::Event<> _available;
    Engine::Event<const std::string&, int> _rewardEvent;
};

}  // namespace Tavrick::Offer
