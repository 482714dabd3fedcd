#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/service/AnalyticsEvents.h"
#include "framework/contracts/IAnalyticsManager.h"

namespace Tavrick::Analytics {

/// What every outlet gets of one event: built once and shared, never changed once sent.
struct AnalyticsEventData {
    AnalyticsEventData(std::string_view eventKey, AnalyticsParameters eventParameters);
    /// The key as the caller gave it (the outlets' filters read it).
    std::string key;
    /// The key with every ":", " " and "." replaced by "_".
    std::string preparedKey;
    /// An object.
    AnalyticsParameters parameters;
    /// Whether a parameter is null (outlets drop such keys).
    bool hasNulls = false;
};

/// One event queued in an outlet: the cleaned key and its parameter map, shared with the other
/// outlets until this outlet changes it (then the outlet works on a copy of its own).
class AnalyticsEvent {
public:
    AnalyticsEvent(std::string_view eventKey, AnalyticsParameters parameters);
    explicit AnalyticsEvent(std::shared_ptr<const AnalyticsEventData> shared);

    const std::string& EventKey() const { return _shared->preparedKey; }
    /// The outlet's own map (an object); an outlet may add to it.
    AnalyticsParameters& Parameters();
    const AnalyticsParameters& Parameters() const { return _own ? *_own : _shared->parameters; }

    /// The key with every ":", " " and "." replaced by "_".
    static std::string PrepareEventKey(std::string_view eventKey);

    /// The parameter as text; "" when absent.
    std::string GetStringParameter(AnalyticsProperties property) const;
    /// The parameter's text as a 32-bit integer; 0 when absent or not a number.
    int GetIntParameter(AnalyticsProperties property) const;
    bool HasParameter(std::string_view key) const;

    std::string pr_amount() const { return GetStringParameter(AnalyticsProperties::pr_amount); }
    std::string pr_currency() const { return GetStringParameter(AnalyticsProperties::pr_currency); }
    std::string pr_revenue() const { return GetStringParameter(AnalyticsProperties::pr_revenue); }
    std::string pr_content_id() const { return GetStringParameter(AnalyticsProperties::pr_content_id); }
    std::string pr_content_type() const { return GetStringParameter(AnalyticsProperties::pr_content_type); }
    std::string pr_placement() const { return GetStringParameter(AnalyticsProperties::pr_placement); }
    std::string pr_reason() const { return GetStringParameter(AnalyticsProperties::pr_reason); }
    std::string pr_receipt() const { return GetStringParameter(AnalyticsProperties::pr_receipt); }
    int pr_level() const { return GetIntParameter(AnalyticsProperties::pr_level); }
    int pr_level_score() const { return GetIntParameter(AnalyticsProperties::pr_level_score); }
    std::string pr_level_type() const { return GetStringParameter(AnalyticsProperties::pr_level_type); }
    int pr_step() const { return GetIntParameter(AnalyticsProperties::pr_step); }
    std::string pr_ad_network() const { return GetStringParameter(AnalyticsProperties::pr_ad_network); }
    std::string pr_ad_format() const { return GetStringParameter(AnalyticsProperties::pr_ad_format); }
    /// `pr_amount` as an integer, the outlets' quantity.
    int Quantity() const { return GetIntParameter(AnalyticsProperties::pr_amount); }

private:
    std::shared_ptr<const AnalyticsEventData> _shared;
    std::optional<AnalyticsParameters> _own;
};

}  // namespace Tavrick::Analytics
