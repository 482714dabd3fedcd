#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/config/Constants.h"
#include "framework/contracts/AdsCallbackResult.h"

namespace Tavrick::UI::CustomButton {
class CustomButton;
}

namespace Game::Helpers {

/// A game-side rewarded button that goes through the ad wrapper and grants the placement's
/// amount of `_rewardCurrency` itself. The currency entries of a rewarded placement are the
/// ads service's to grant; only after an interstitial does the button grant them.
class RewardAdsTavrickButton : public Engine::Behaviour {
public:
    void OnClick();
    void OnAdsCallback(Tavrick::Wrappers::AdsCallbackResult result);

    Engine::Ref<Tavrick::UI::CustomButton::CustomButton> _button;
    Tavrick::PLACE _rewardAdsPlacement = Tavrick::PLACE::Loading;
    Tavrick::CURRENCY _rewardCurrency = Tavrick::CURRENCY::Coins;
    Engine::Event<> OnAdsRewardComplete;
    Engine::Event<> OnAdsRewardFailed;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Game::Helpers
