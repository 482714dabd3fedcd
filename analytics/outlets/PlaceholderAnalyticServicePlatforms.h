#pragma once

#include <string>
#include <vector>

#include "analytics/service/AnalyticsServicePlatform.h"

namespace Tavrick::Analytics {

/// Outlets of vendors whose SDKs are not part of this build: they keep their settings, log an
/// error at initialisation and never complete it, so their events stay queued.
class AdjustAnalyticServicePlatform : public AnalyticsServicePlatform {
public:
    struct BaseEventToken {
        AnalyticsEvents EventKey = AnalyticsEvents::tk_loading_start;
        std::string EventToken;
    };
    struct CustomEventToken {
        std::string EventKey;
        std::string EventToken;
    };
    std::string _appToken;
    std::vector<BaseEventToken> _baseEventsTokens;
    std::vector<CustomEventToken> _customEventsTokens;

    void TryToInit() override;
    bool CanTesterBeTracked() override { return false; }
    void TrackEvent(AnalyticsEvent&) override {}
};

class DeltaDNAAnalyticServicePlatform : public AnalyticsServicePlatform {
public:
    struct Configuration {
        std::string environmentKeyDev, environmentKeyLive, collectUrl, engageUrl, hashSecret;
    };
    Configuration configuration;

    void TryToInit() override;
    bool CanTesterBeTracked() override { return true; }
    void TrackEvent(AnalyticsEvent&) override {}
};

}  // namespace Tavrick::Analytics
