#pragma once

#include <string>
#include <string_view>

#include "analytics/service/AnalyticsServicePlatform.h"
#include "engine/core/Task.h"

namespace Tavrick::Analytics {

/// The outlet to the maker's metrics endpoint: one GET per event with the application id and
/// the event key in the query.
class TavrickMetricsAnalyticServicePlatform : public AnalyticsServicePlatform {
public:
    /// The bundled endpoint (a placeholder until a real one is configured).
    static constexpr std::string_view DefaultDomain = "https://metrics.tavrick.invalid";
    /// The endpoint of this run: $TAVRICK_METRICS_URL, else the bundled one.
    static std::string domain();

    void TryToInit() override;
    bool CanTesterBeTracked() override { return false; }
    void TrackEvent(AnalyticsEvent& currentEvent) override;
    /// Only the game's name and the event's key leave: it may run before consent.
    bool SharesIdentifiers() const override { return false; }

    /// The request address of an event: both values percent-encoded.
    std::string RequestUrl(const std::string& eventKey) const;
    /// Requests started so far.
    int RequestCount() const { return _requests; }

    std::string _appId;

private:
    Engine::Task<void> SendEventRequest(std::string url);
    int _requests = 0;
    bool _placeholderNoted = false;
};

}  // namespace Tavrick::Analytics
