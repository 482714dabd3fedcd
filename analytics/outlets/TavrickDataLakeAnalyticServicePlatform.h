#pragma once

#include <string>
#include <string_view>

#include "analytics/service/AnalyticsServicePlatform.h"
#include "framework/config/ProjectConfig.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/services/InjectService.h"

namespace Tavrick::Analytics {

/// The outlet into the maker's event-collection SDK, and the only writer into it: starts the
/// SDK with this game's configuration and records every event as an SDK game event; a
/// purchase success also as a transaction, first.
class TavrickDataLakeAnalyticServicePlatform : public AnalyticsServicePlatform {
public:
    /// Fallback environment keys, used when no project code is available.
    struct Configuration {
        std::string environmentKeyDev;
        std::string environmentKeyLive;
    };

    /// The bundled collector address (a placeholder until a real collector is configured).
    static constexpr std::string_view DefaultCollectUrl = "https://collector.tavrick.invalid/stat_core/trdqueue.php";
    static constexpr std::string_view HashSecret = "";
    /// The collector address of this run: $TAVRICK_COLLECT_URL, else the bundled one.
    static std::string CollectUrl();

    bool GetDeviceAndAdIdByTRD = true;
    Configuration configuration;

    void TryToInit() override;
    bool CanTesterBeTracked() override { return true; }
    void TrackEvent(AnalyticsEvent& currentEvent) override;
    /// Records the SDK transaction of a purchase; throws (recording nothing) on a receipt that
    /// is not the store's JSON, an empty currency or a price that is not a decimal.
    void PurchaseSuccess(const std::string& currency, const std::string& price, const std::string& itemID,
                         const std::string& itemType, const std::string& placement, const std::string& receipt);

private:
    InjectService<IAnalyticsManager> _analyticsManager{this};
    InjectService<ProjectConfig> _projectConfig{this};
};

}  // namespace Tavrick::Analytics
