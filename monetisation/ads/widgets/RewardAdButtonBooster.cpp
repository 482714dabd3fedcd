/*
 * Chooses on click between using a held booster and showing a rewarded advertisement that ends in
 * the same use. Wallet and ads events lead to UpdateView, so the advertisement mark follows both
 * the balance and the readiness. Both routes finish in `OnBoosterUse`; the button does not lower
 * the balance itself, that is left to the event's listeners.
 */
#include "monetisation/ads/widgets/RewardAdButtonBooster.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "framework/contracts/INetworkManager.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Ads {

namespace {
// Waits in scaled game time, so a paused game delays the use. The Ref is checked after the wait
// because the button may be gone by then.
Engine::Task<void> UseBoosterLater(Engine::Ref<RewardAdButtonBooster> button) {
    co_await Engine::WaitForSeconds(0.1);
    if (auto* me = button.Get()) me->BoosterUse();
}
}  // namespace

void RewardAdButtonBooster::OnEnable() {
    ServiceLocator::ResolveServicesInComponent(this);
    _subscriptions.Clear();
    Engine::Ref<RewardAdButtonBooster> self = this;
    auto refresh = [self] {
        if (auto* me = self.Get()) me->UpdateView();
    };
    if (auto* ads = _adsManager.Get()) {
        _subscriptions += ads->RewardReady().Subscribe(refresh);
        _subscriptions +=
            ads->RewardCompleted().Subscribe([refresh](PLACE, const std::string&) { refresh(); });
        _subscriptions += ads->RewardCanceled().Subscribe([refresh](PLACE) { refresh(); });
        _subscriptions += ads->RewardErrorShowed().Subscribe([refresh](PLACE) { refresh(); });
    }
    if (auto* wallet = _currencyManager.Get())
        _subscriptions +=
            wallet->BalanceChanged().Subscribe([refresh](std::optional<CURRENCY>, int) { refresh(); });
    UpdateView();
}

// A balance of -1 is the wallet's answer for a currency it does not hold: no boosters.
bool RewardAdButtonBooster::HasBoosters() {
    auto* wallet = _currencyManager.Get();
    return wallet && wallet->GetCurrency(_booster) > 0;
}

bool RewardAdButtonBooster::IsAdReady() {
    auto* ads = _adsManager.Get();
    return ads && ads->IsAnyRewardedReady(_place);
}

void RewardAdButtonBooster::UpdateView() {
    if (auto* mark = _adsObject.Get()) mark->SetActive(!HasBoosters() && IsAdReady());
}

void RewardAdButtonBooster::BoosterUse() {
    OnBoosterUse.Invoke();
}

void RewardAdButtonBooster::OnButtonClick() {
    ButtonClickListener::OnButtonClick();
    // Read once, so a single click cannot take both routes even if the balance changes during the
    // checks.
    bool held = HasBoosters();
    if (!held && IsAdReady()) {
        if (auto* network = ServiceLocator::Get<INetworkManager>(true);
            network && !network->CheckNetworkConnection(true))
            return;
        // Asked again because readiness may have changed during the network check.
        if (IsAdReady()) {
            Engine::Ref<RewardAdButtonBooster> self = this;
            _adsManager->ShowRewarded(
                _place, "", [self] { Engine::RunTask(UseBoosterLater(self)); }, nullptr);
        } else {
            UpdateView();
            OnNoadsClick.Invoke();
            Engine::Debug::LogWarning(
                "RewardAdButton: The reward button was clicked but there is no ad loaded to show.");
        }
    } else if (held) {
        // A held booster is used at once, with neither a network check nor an advertisement.
        OnBoosterUse.Invoke();
    }
}

}  // namespace Tavrick::Ads
