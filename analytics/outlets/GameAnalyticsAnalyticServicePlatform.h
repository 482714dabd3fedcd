#pragma once

#include <string>
#include <string_view>

#include "analytics/service/AnalyticsServicePlatform.h"

namespace Tavrick::Analytics {

/// The outlet over the game-analytics SDK: progression, design, business, resource and ad
/// events made from the game's events.
class GameAnalyticsAnalyticServicePlatform : public AnalyticsServicePlatform {
public:
    void TryToInit() override;
    bool CanTesterBeTracked() override { return false; }
    void TrackEvent(AnalyticsEvent& currentEvent) override;

    /// Blanks and full stops become underscores.
    static std::string PrepareEventName(std::string_view name);
    /// Lower case.
    static std::string PrepareAdsPlatformName(std::string_view name);
    /// A business event; the amount is in USD cents, exact from the price's decimal text
    /// (other currencies: 0). Throws on a receipt that is not the store's JSON.
    void PurchaseSuccess(const std::string& currency, const std::string& price, const std::string& itemID,
                         const std::string& placement, const std::string& receipt);
};

}  // namespace Tavrick::Analytics
