/*
 * Shows a spinner from the start of a rewarded ad until it is cancelled, fails or completes, by
 * switching one object's active state from the ads service's events.
 */
#include "monetisation/ads/widgets/AdsSpinner.h"

#include "engine/core/GameObject.h"
#include "framework/contracts/IAdsManager.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Ads {

void AdsSpinner::Start() {
    // Hidden before the lookup, so the spinner stays hidden when there is no ads service.
    SetShown(false);
    _adsManager = ServiceLocator::Get<IAdsManager>();
    auto* ads = _adsManager.Get();
    if (!ads) return;
    Engine::Ref<AdsSpinner> self = this;
    auto show = [self](bool shown) {
        if (auto* me = self.Get()) me->SetShown(shown);
    };
    _subscriptions += ads->RewardStarted().Subscribe([show](PLACE) { show(true); });
    _subscriptions += ads->RewardCanceled().Subscribe([show](PLACE) { show(false); });
    _subscriptions += ads->RewardErrorShowed().Subscribe([show](PLACE) { show(false); });
    _subscriptions += ads->RewardCompleted().Subscribe([show](PLACE, const std::string&) { show(false); });
}

void AdsSpinner::SetShown(bool shown) {
    // Without a SpinnerHideObject the component switches its own object.
    Engine::GameObject* target = SpinnerHideObject ? SpinnerHideObject.Get() : gameObject();
    target->SetActive(shown);
}

}  // namespace Tavrick::Ads
