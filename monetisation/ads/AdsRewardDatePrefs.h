#pragma once

#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "framework/config/Constants.h"

namespace Tavrick::Ads {

/// The start of each rewarded placement's last advertisement, kept in the preference store under
/// "ADS_REWARD_DATE_KEY" + the placement's member name, for the cool-downs across restarts.
class AdsRewardDatePrefs {
public:
    /// "ADS_REWARD_DATE_KEY" + the member name.
    static std::string Key(PLACE place);
    /// Stores the local date as tick text.
    static void Write(PLACE place, const Engine::DateTime& date);
    /// The stored date (tick text, or the culture text of older versions; see
    /// `DateTimeFormat::ReadSavedDate`); none when nothing is stored or the text cannot be read.
    /// A date after now (the clock was put back) reads as now and is stored so, so the cool-down
    /// lasts at most its own length.
    static std::optional<Engine::DateTime> Read(PLACE place);
};

}  // namespace Tavrick::Ads
