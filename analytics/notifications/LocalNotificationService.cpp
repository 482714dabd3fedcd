/*
 * Schedules and withdraws reminders by token and rotates their texts. A send finds the token's
 * entry, lets ChooseText pick a text, frees the text of a reminder it replaces, and passes the
 * translated strings to the plugin. The entry's position in the config list serves as the plugin's
 * number for the reminder, so sending and cancelling must use the same list order. The rotation
 * lives in PlayerPrefs under three kinds of key per token, and therefore survives a restart.
 */
#include "analytics/notifications/LocalNotificationService.h"

#include <algorithm>
#include <charconv>

#include "analytics/consent/GDPRService.h"
#include "engine/core/Debug.h"
#include "engine/core/Json.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "platform/LocalNotifications.h"

namespace Tavrick::LocalNotifications {

TAVRICK_ASSET_RECORD_JSON(LocalNotificationConfig)

using Engine::PlayerPrefs;

namespace {

// One key per text: token "daily" with index 2 gives "USED_LOCAL_NTFC_TEXT_daily2". The key's
// presence is what counts as used, not its value.
std::string UsedKey(const std::string& token, int index) {
    return LocalNotificationService::UsedTextPrefix + token + std::to_string(index);
}
std::string LastKey(const std::string& token) { return LocalNotificationService::LastTextPrefix + token; }
std::string ExpiryKey(const std::string& token) { return LocalNotificationService::ExpiryTimePrefix + token; }

uint32_t Channel(float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

uint32_t ToRgba32(const Engine::Color& c) {
    // Red 1, green 0.5, blue 0 and alpha 1 give 0xFF8000FF.
    return (Channel(c.r) << 24) | (Channel(c.g) << 16) | (Channel(c.b) << 8) | Channel(c.a);
}

void LocalNotificationService::Load() {
    LoadServiceConfig();
    ServiceLoadingComplete();
}

const LocalNotificationObject* LocalNotificationService::Find(const std::string& token, int* position) const {
    // Without a config every token is unknown: a send logs an error and a cancel does nothing.
    if (!Config()) return nullptr;
    const auto& list = Config()->Notifications;
    for (size_t i = 0; i < list.size(); ++i) {
        // The first entry wins when two share a token.
        if (list[i].Token == token) {
            if (position) *position = static_cast<int>(i);
            return &list[i];
        }
    }
    return nullptr;
}

void LocalNotificationService::ClearRecords(const std::string& token, size_t count) {
    PlayerPrefs::DeleteKey(LastKey(token));
    PlayerPrefs::DeleteKey(ExpiryKey(token));
    for (size_t i = 0; i < count; ++i) PlayerPrefs::DeleteKey(UsedKey(token, static_cast<int>(i)));
}

// With three texts in order, and each reminder shown before the next send, the sends take 0, 1 and
// 2; the fourth finds all of them used, clears the records and takes 0 again. Marking the text as
// used is left to the caller, once the plugin has accepted it.
int LocalNotificationService::ChooseText(const LocalNotificationObject& notification) {
    const int n = static_cast<int>(notification.TextList.size());
    if (n == 0) {
        ClearRecords(notification.Token, 0);
        Engine::Debug::LogWarning("LocalNotificationService: Notification " + notification.Token + " missing text!");
        return -1;
    }
    bool allUsed = true;
    for (int i = 0; i < n && allUsed; ++i) allUsed = PlayerPrefs::HasKey(UsedKey(notification.Token, i));
    // This also drops the last-text and fire-time records, so the caller then finds no earlier
    // text to free.
    if (allUsed) ClearRecords(notification.Token, static_cast<size_t>(n));

    if (!notification.UseRandomText) {
        for (int i = 0; i < n; ++i)
            if (!PlayerPrefs::HasKey(UsedKey(notification.Token, i))) return i;
        return 0;
    }
    // At least one text is free here, so the draws end; the bound only guards the impossible.
    for (int attempt = 0; attempt < 10000; ++attempt) {
        // Used texts are drawn over: with 0 and 2 used out of three, it draws until 1 comes up.
        int index = Engine::Random::Range(0, n);
        if (!PlayerPrefs::HasKey(UsedKey(notification.Token, index))) return index;
    }
    for (int i = 0; i < n; ++i)
        if (!PlayerPrefs::HasKey(UsedKey(notification.Token, i))) return i;
    return 0;
}

void LocalNotificationService::SendOneTimeNotification(const std::string& token, Engine::TimeSpan delay) {
    if (GDPR::GDPRService::IsForgetting()) return;  // the player's reminders went with the wipe
    int position = 0;
    const LocalNotificationObject* notification = Find(token, &position);
    if (!notification) {
        Engine::Debug::LogError("LocalNotificationService : can't find notification: " + token);
        return;
    }
    // Chosen before the pending text is freed below, so a replacement takes a different text when
    // one is unused: with 0 pending and 1 and 2 unused it takes 1, and only then does 0 become
    // free.
    const int index = ChooseText(*notification);
    if (index < 0) return;

    // The text of a reminder being replaced before it was shown counts as unused again. One
    // that was shown (its fire time passed, or a cancel after it fired kept its record) stays
    // used, or the rotation would swing between two texts and never reach the others.
    if (PlayerPrefs::HasKey(LastKey(token))) {
        const std::optional<int64_t> fireTicks = StoredFireTicks(token);
        // A time still ahead means the reminder is pending. A missing or unreadable time counts as
        // shown, so its text stays used.
        if (fireTicks && *fireTicks > Engine::Clock::Now().ticks)
            PlayerPrefs::DeleteKey(UsedKey(token, PlayerPrefs::GetInt(LastKey(token))));
        PlayerPrefs::DeleteKey(LastKey(token));
    }

    const NotificationTextData& text = notification->TextList[static_cast<size_t>(index)];
    Localisation::ILocalisationManager* localisation = _localisationManager.Get();
    // Without a localisation service the key itself is shown.
    auto translate = [&](const std::string& key) { return localisation ? localisation->GetTranslation(key) : key; };

    // The text's own title goes before the entry's default. A missing title or text only logs a
    // warning, and the reminder is still sent with that part empty.
    const std::string& titleKey = !text.Title.empty() ? text.Title : notification->DefaultTitle;
    std::string title;
    if (titleKey.empty())
        Engine::Debug::LogWarning("LocalNotificationService : can't find title for notification: " + token + " id " +
                                  std::to_string(index));
    else
        title = translate(titleKey);
    std::string message;
    if (text.Text.empty())
        Engine::Debug::LogWarning("LocalNotificationService : can't find text for notification: " + token + " id " +
                                  std::to_string(index));
    else
        message = translate(text.Text);

    const bool accepted = Platform::LocalNotifications::SendNotification(
        position, delay, title, message, ToRgba32(notification->BGColor), notification->Sound, notification->Vibrate,
        notification->Lights, notification->BigIcon, notification->SoundName, "default", {});
    // A refused reminder leaves its text unmarked, so a later send can still pick it.
    if (!accepted) {
        Engine::Debug::LogWarning("LocalNotificationService : notification " + token + " not scheduled");
        return;
    }
    PlayerPrefs::SetInt(UsedKey(token, index), 1);
    PlayerPrefs::SetInt(LastKey(token), index);
    // 64-bit ticks as decimal text: a float would put the fire time minutes off.
    PlayerPrefs::SetString(ExpiryKey(token), std::to_string((Engine::Clock::Now() + delay).ticks));
}

std::optional<int64_t> LocalNotificationService::StoredFireTicks(const std::string& token) {
    const std::string key = ExpiryKey(token);
    if (!PlayerPrefs::HasKey(key)) return std::nullopt;
    const std::string text = PlayerPrefs::GetString(key);
    int64_t ticks = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The whole text must parse: "123abc" stops at the "a" and is not accepted.
    if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) return ticks;
    // A record of an older version kept the ticks as a float.
    // Only a time a tick count can hold: anything else (past 2^63, infinite, NaN) counts as none.
    const float old = PlayerPrefs::GetFloat(key, -1.0f);
    // The comparison is strict because the largest int64_t, 2^63 - 1, rounds up to 2^63 as a
    // float, and casting that back would overflow. The -1 default fails the lower bound, and NaN
    // fails both.
    constexpr float kTicksEnd = 9223372036854775808.0f;  // 2^63
    if (old >= 0.0f && old < kTicksEnd) return static_cast<int64_t>(old);
    return std::nullopt;
}

void LocalNotificationService::CancelNotification(const std::string& token) {
    int position = 0;
    if (!Find(token, &position)) return;
    const std::optional<int64_t> fireTicks = StoredFireTicks(token);
    // No recorded fire time means there is nothing to withdraw.
    if (!PlayerPrefs::HasKey(ExpiryKey(token))) return;
    if (fireTicks && *fireTicks > Engine::Clock::Now().ticks && PlayerPrefs::HasKey(LastKey(token))) {
        // Not shown yet: its text is free again, and the phone must not show it after all.
        PlayerPrefs::DeleteKey(UsedKey(token, PlayerPrefs::GetInt(LastKey(token))));
        PlayerPrefs::DeleteKey(LastKey(token));
        std::string error;
        if (!Platform::LocalNotifications::CancelNotification(position, &error))
            Engine::Debug::LogError("LocalNotificationService : cancel of " + token + " failed: " + error);
    }
    // For a reminder already shown only the time goes; its used and last-text records stay, which
    // the next send relies on.
    PlayerPrefs::DeleteKey(ExpiryKey(token));
}

void LocalNotificationService::ClearAllNotifications() {
    if (!Config()) return;
    const auto& list = Config()->Notifications;
    // The index has to match the position given to the plugin when sending. A failed cancel is
    // logged and the loop carries on with the next entry.
    for (size_t i = 0; i < list.size(); ++i) {
        ClearRecords(list[i].Token, list[i].TextList.size());
        std::string error;
        if (!Platform::LocalNotifications::CancelNotification(static_cast<int>(i), &error))
            Engine::Debug::LogError("LocalNotificationService : cancel of " + list[i].Token + " failed: " + error);
    }
}

}  // namespace Tavrick::LocalNotifications
