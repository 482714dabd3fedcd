#pragma once

#include "engine/core/Event.h"
#include "framework/config/Constants.h"
#include "ui/widgets/ButtonClickListener.h"

namespace Tavrick::Ads {

class IAdsManager;

/// A button that shows an interstitial of its placement. With `hideButtonWithoutAds` it is
/// visible only while a rewarded advertisement of the placement is ready (the interstitial
/// readiness query counts against the placement's skip counts, so only a click makes it).
class InterstitialAdButton : public UI::ButtonClickListener {
public:
    void OnButtonClick() override;
    void SetPlace(PLACE value);
    void UpdateView();

    Engine::Ref<IAdsManager> adsManager;
    PLACE place = PLACE::Loading;
    bool hideButtonWithoutAds = false;
    Engine::Event<> onNoAds;

protected:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }

private:
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Tavrick::Ads
