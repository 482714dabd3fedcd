#pragma once

#include <string>

#include "analytics/service/AnalyticsServicePlatform.h"

namespace Tavrick::Analytics {

/// The outlet over the mobile backend's analytics: waits for the dependency check, logs every
/// event with a "value" parameter and ad revenue as the backend's ad-impression event.
class FirebaseAnalyticServicePlatform : public AnalyticsServicePlatform {
public:
    int _sessionTimeoutDurationMS = 180000;

    void TryToInit() override;
    bool CanTesterBeTracked() override { return false; }
    void TrackEvent(AnalyticsEvent& currentEvent) override;

protected:
    void OnApplicationPause(bool paused) override;

private:
    Engine::Task<void> Init();
    void AdRevenue(const std::string& currency, const std::string& revenue, const std::string& network,
                   const std::string& format, const std::string& placement);
};

}  // namespace Tavrick::Analytics
