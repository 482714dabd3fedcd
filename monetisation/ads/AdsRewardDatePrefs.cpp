#include "monetisation/ads/AdsRewardDatePrefs.h"

#include <charconv>

#include "engine/core/PlayerPrefs.h"
#include "framework/config/DateTimeFormat.h"
#include "framework/config/EnumNames.h"

namespace Tavrick::Ads {

std::string AdsRewardDatePrefs::Key(PLACE place) { return "ADS_REWARD_DATE_KEY" + EnumToString(place); }

void AdsRewardDatePrefs::Write(PLACE place, const Engine::DateTime& date) {
    Engine::PlayerPrefs::SetString(Key(place), DateTimeFormat::ToTicksText(date));
    Engine::PlayerPrefs::Save();
}

std::optional<Engine::DateTime> AdsRewardDatePrefs::Read(PLACE place) {
    const std::string key = Key(place);
    if (!Engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    return ParseDate(Engine::PlayerPrefs::GetString(key));
}

std::optional<Engine::DateTime> AdsRewardDatePrefs::ParseDate(std::string_view text) {
    if (text.empty() || text.size() > 64) return std::nullopt;
    if (DateTimeFormat::IsWholeNumber(text)) {
        int64_t ticks = 0;
        const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
        auto res = std::from_chars(begin, text.data() + text.size(), ticks);
        if (res.ec != std::errc() || res.ptr != text.data() + text.size() || ticks < Engine::DateTime::MinTicks ||
            ticks > Engine::DateTime::MaxTicks)
            return std::nullopt;
        return Engine::DateTime{ticks, Engine::DateTimeKind::Local};
    }
    // Older versions wrote the device culture's text; a date after now was written with day and
    // month the other way round.
    const Engine::DateTime now = Engine::Clock::Now();
    std::optional<Engine::DateTime> parsed = Engine::DateTime::TryParse(text);
    if (parsed && *parsed <= now) return parsed;
    if (auto fixed = Engine::DateTime::TryParse(DateTimeFormat::TryFixDateString(text)); fixed && *fixed <= now)
        return fixed;
    return parsed;
}

}  // namespace Tavrick::Ads
