/*
 * Turns a click into an interstitial of the button's placement. OnEnable fetches the ads service
 * and ties UpdateView to its ready and closed events, and OnDisable drops those subscriptions. A
 * click passes the network check, then asks for readiness, then shows; with nothing ready it
 * refreshes the view and raises `onNoAds`.
 */
#include "monetisation/ads/widgets/InterstitialAdButton.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/contracts/IAdsManager.h"
#include "framework/contracts/INetworkManager.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Ads {

void InterstitialAdButton::OnEnable() {
    adsManager = ServiceLocator::Get<IAdsManager>();
    // Cleared first so that a repeated enable does not leave two refreshes per event.
    _subscriptions.Clear();
    if (auto* ads = adsManager.Get()) {
        Engine::Ref<InterstitialAdButton> self = this;
        auto refresh = [self] {
            if (auto* me = self.Get()) me->UpdateView();
        };
        _subscriptions += ads->InterstitialReady().Subscribe(refresh);
        _subscriptions += ads->InterstitialClosed().Subscribe(refresh);
    }
    UpdateView();
}

void InterstitialAdButton::SetPlace(PLACE value) {
    place = value;
    UpdateView();
}

void InterstitialAdButton::UpdateView() {
    if (!hideButtonWithoutAds) return;
    auto* ads = adsManager.Get();
    // In the editor the button stays visible even without an ads service.
    gameObject()->SetActive(Engine::Application::isEditor() || (ads && ads->IsAnyRewardedReady(place)));
}

void InterstitialAdButton::OnButtonClick() {
    ButtonClickListener::OnButtonClick();
    if (auto* network = ServiceLocator::Get<INetworkManager>(true);
        network && !network->CheckNetworkConnection(true))
        return;
    auto* ads = adsManager.Get();
    if (ads && ads->IsAnyInterstitialReady(place, false)) {
        ads->ShowInterstitial(place, nullptr, nullptr);
        return;
    }
    UpdateView();
    onNoAds.Invoke();
    Engine::Debug::LogWarning(
        "InterstitialAdButton: The reward button was clicked but there is no ad loaded to show.");
}

}  // namespace Tavrick::Ads
