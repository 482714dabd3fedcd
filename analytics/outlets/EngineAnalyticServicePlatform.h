#pragma once

#include <string>

#include "analytics/service/AnalyticsServicePlatform.h"
#include "platform/EngineAnalytics.h"

namespace Tavrick::Analytics {

/// The outlet over the engine vendor's analytics: waits for the vendor's cloud services, then
/// sends purchases as transactions, ends of advertisements as ad impressions and everything
/// else as custom events.
class EngineAnalyticServicePlatform : public AnalyticsServicePlatform {
public:
    void TryToInit() override;
    bool CanTesterBeTracked() override { return false; }
    void TrackEvent(AnalyticsEvent& currentEvent) override;

    static Platform::EngineAnalytics::AdProvider GetCurrentAdProvider(const std::string& network);
    void SendTransitionEvent(AnalyticsEvent& currentEvent);

private:
    Engine::Task<void> TryToInitAsync();
    void AdImpression(AnalyticsEvent& e, Platform::EngineAnalytics::AdCompletionStatus completion,
                      Platform::EngineAnalytics::AdPlacementType type);
};

}  // namespace Tavrick::Analytics
