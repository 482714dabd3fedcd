#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "framework/config/Constants.h"

namespace Tavrick::Ads {

/// The date of each rewarded placement's last show request, kept in the preference store under
/// "ADS_REWARD_DATE_KEY" + the placement's member name, for the cool-downs across restarts.
class AdsRewardDatePrefs {
public:
    /// "ADS_REWARD_DATE_KEY" + the member name.
    static std::string Key(PLACE place);
    /// Stores the local date as tick text.
    static void Write(PLACE place, const Engine::DateTime& date);
    /// The stored date; none when nothing is stored or the text cannot be read.
    static std::optional<Engine::DateTime> Read(PLACE place);
    /// Tick text, or the culture text of older versions (with day and month repaired when they
    /// were written the other way round); none for anything else.
    static std::optional<Engine::DateTime> ParseDate(std::string_view text);
};

}  // namespace Tavrick::Ads
