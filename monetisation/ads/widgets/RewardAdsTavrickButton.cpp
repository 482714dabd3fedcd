/*
 * Connects a button to the ad wrapper and turns the wrapper's result into currency and events.
 * Awake finds the button, Start attaches OnClick to it, OnClick requests an advertisement and
 * OnAdsCallback receives the outcome. A failed outcome raises `OnAdsRewardFailed`; a successful
 * one credits the wallet first and then raises `OnAdsRewardComplete`.
 */
#include "monetisation/ads/widgets/RewardAdsTavrickButton.h"

#include "engine/core/GameObject.h"
#include "framework/ads/AdsWrapperManager.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/services/ServiceLocator.h"
#include "ui/widgets/CustomButton.h"

namespace Game::Helpers {

using Tavrick::EnumToString;
using Tavrick::REASON;
using Tavrick::Wrappers::AdsShowState;
using Tavrick::Wrappers::AdsWrapperManager;

void RewardAdsTavrickButton::Awake() {
    // A button assigned beforehand is kept; the lookup covers only an empty reference.
    if (!_button) _button = GetComponent<Tavrick::UI::CustomButton::CustomButton>();
}

void RewardAdsTavrickButton::Start() {
    auto* button = _button.Get();
    if (!button) return;
    Engine::Ref<RewardAdsTavrickButton> self = this;
    button->SetCallback([self] {
        if (auto* me = self.Get()) me->OnClick();
    });
}

void RewardAdsTavrickButton::OnClick() {
    auto& wrapper = AdsWrapperManager::Instance();
    // Nothing ready counts as a failure straight away, and no callback will follow.
    if (!wrapper.IsAnyAdsReady(_rewardAdsPlacement)) {
        OnAdsRewardFailed.Invoke();
        return;
    }
    Engine::Ref<RewardAdsTavrickButton> self = this;
    wrapper.ShowAds(_rewardAdsPlacement, [self](Tavrick::Wrappers::AdsCallbackResult result) {
        if (auto* me = self.Get()) me->OnAdsCallback(result);
    });
}

void RewardAdsTavrickButton::OnAdsCallback(Tavrick::Wrappers::AdsCallbackResult result) {
    // A result for another placement is ignored and raises neither event.
    if (result.Place != _rewardAdsPlacement) return;
    if (!result.Result) {
        OnAdsRewardFailed.Invoke();
        return;
    }
    auto& wrapper = AdsWrapperManager::Instance();
    if (auto* wallet = Tavrick::ServiceLocator::Get<Tavrick::Currency::ICurrencyManager>()) {
        const std::string itemId = EnumToString(_rewardAdsPlacement);
        // The wrapper's requests are paid by their callers: the ads service granted nothing.
        for (const auto& entry : wrapper.GetAdsRewards(_rewardAdsPlacement))
            wallet->AddCurrency(entry.CurrencyType(), entry.count, REASON::Ads, itemId, _rewardAdsPlacement);
        int amount = wrapper.GetAdsReward(_rewardAdsPlacement);
        // An amount of zero means the placement has no plain reward, so no wallet entry is made.
        if (amount > 0)
            wallet->AddCurrency(_rewardCurrency, amount, REASON::Ads, itemId, _rewardAdsPlacement);
    }
    // Raised last, so listeners already see the credited balance.
    OnAdsRewardComplete.Invoke();
}

}  // namespace Game::Helpers
