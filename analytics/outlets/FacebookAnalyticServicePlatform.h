#pragma once

#include "analytics/service/AnalyticsServicePlatform.h"
#include "engine/core/Event.h"

namespace Tavrick::Analytics {

/// The outlet over the social SDK's app events: initialises the SDK unless someone already
/// did, logs install and launch, and adds the SDK's standard events for a few keys.
class FacebookAnalyticServicePlatform : public AnalyticsServicePlatform {
public:
    static constexpr const char* APP_INSTALL = "fb_mobile_first_app_launch";
    static constexpr const char* APP_LAUNCH = "fb_mobile_activate_app";

    bool TrackAppLaunch = true;
    bool TrackInstall = true;

    void TryToInit() override;
    bool CanTesterBeTracked() override { return false; }
    void TrackEvent(AnalyticsEvent& currentEvent) override;

protected:
    void OnApplicationPause(bool paused) override;

private:
    void Inited();
    Engine::Subscription _initedSubscription;
    Engine::Subscription _resumeSubscription;
};

}  // namespace Tavrick::Analytics
