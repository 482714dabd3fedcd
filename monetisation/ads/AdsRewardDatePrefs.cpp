/*
 * Saves and restores cool-down start dates as text, one preference key per placement.
 */
#include "monetisation/ads/AdsRewardDatePrefs.h"

#include "engine/core/PlayerPrefs.h"
#include "framework/config/DateTimeFormat.h"
#include "framework/config/EnumNames.h"

namespace Tavrick::Ads {

// The member name is part of the stored key, so renaming a placement loses its saved date.
std::string AdsRewardDatePrefs::Key(PLACE place) { return "ADS_REWARD_DATE_KEY" + EnumToString(place); }

void AdsRewardDatePrefs::Write(PLACE place, const Engine::DateTime& date) {
    Engine::PlayerPrefs::SetString(Key(place), DateTimeFormat::ToTicksText(date));
    // Flushed at once, so the cool-down survives the application being closed.
    Engine::PlayerPrefs::Save();
}

std::optional<Engine::DateTime> AdsRewardDatePrefs::Read(PLACE place) {
    const std::string key = Key(place);
    if (!Engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    std::optional<SavedDate> saved = DateTimeFormat::ReadSavedDate(Engine::PlayerPrefs::GetString(key));
    if (!saved) return std::nullopt;
    // Writing the corrected date back stops the cool-down from restarting at every read.
    if (saved->wasFuture) Write(place, saved->date);
    return saved->date;
}

}  // namespace Tavrick::Ads
