/*
 * Schedules the configured notifications when the game pauses or quits and clears them when it
 * resumes. SetupSchedulers and ClearAll are a pair joined by _schedulersSetComplete, so neither
 * repeats its work. Automatic and explicit sends both end in SendInternalNotification, which
 * stores the plugin's answer in the entry's id for a later Cancel. Load must have set _config
 * first; until then these calls find nothing to do.
 */
#include "analytics/notifications/LocalNotificationsService.h"

#include "analytics/notifications/LocalNotificationService.h"
#include "analytics/consent/GDPRService.h"
#include "engine/core/Debug.h"
#include "engine/core/Json.h"
#include "engine/core/PlayerPrefs.h"
#include "platform/LocalizationPackage.h"

namespace Tavrick::Services {

TAVRICK_ASSET_RECORD_JSON(LocalNotificationsConfig)

std::string NotificationData::ToString() const {
    return _name + " title:" + _titleLocaleId + " message:" + _messageLocaleId +
           " sendOnce:" + (isSendOneTime ? "True" : "False");
}

void LocalNotificationsService::Load() {
    ServiceWithConfig::Load();
    _config = Config();
    ClearAll();
}

void LocalNotificationsService::OnApplicationPause(bool paused) {
    // A pause may arrive before the service has loaded.
    if (!_config || !IsLoaded()) return;
    if (paused)
        SetupSchedulers();
    else
        ClearAll();
}

// When a pause came first the flag is already set, and nothing is scheduled a second time.
void LocalNotificationsService::OnApplicationQuit() { SetupSchedulers(); }

void LocalNotificationsService::SetupSchedulers() {
    if (!_config || _schedulersSetComplete) return;
    if (GDPR::GDPRService::IsForgetting()) return;  // nothing is scheduled after the wipe
    // Taken by reference because the send writes the plugin's id into the entry; with a copy, a
    // later Cancel would not know it.
    for (NotificationData& data : _config->_notifications)
        if (data.autoSetupScheduler && data._enabled) SendInternalNotification(data, {});
    _schedulersSetComplete = true;
}

void LocalNotificationsService::ClearAll() {
    if (!_schedulersSetComplete || !_config || _config->_notifications.empty()) return;
    // Reset before the plugin is asked, so the next pause schedules again even if clearing fails;
    // each entry's old id is then cancelled first.
    _schedulersSetComplete = false;
    std::string error;
    if (!Platform::LocalNotifications::ClearAllNotifications(&error)) {
        Engine::Debug::LogError("LocalNotification: " + error);
        return;
    }
    Engine::Debug::Log("LocalNotification: all schedulers clear");
}

// The pointer leads into the config's own list, so changes made through it affect later sends. The
// first entry of a name wins.
NotificationData* LocalNotificationsService::GetNotificationData(const std::string& id) {
    if (!_config) return nullptr;
    for (NotificationData& data : _config->_notifications)
        if (data._name == id) return &data;
    return nullptr;
}

void LocalNotificationsService::Send(const std::string& id, const std::vector<Platform::LocalNotificationAction>& actions) {
    if (NotificationData* data = GetNotificationData(id)) {
        SendInternalNotification(*data, actions);
        return;
    }
    Engine::Debug::Log("LocalNotifications: notification with id: " + id + " not exist");
}

void LocalNotificationsService::Cancel(const std::string& id) {
    if (NotificationData* data = GetNotificationData(id)) Cancel(data->id);
}

void LocalNotificationsService::Cancel(int id) {
    // Ids below 1 stand for an entry never scheduled (-1 at first) or refused by the plugin.
    if (id < 1) return;
    std::string error;
    if (!Platform::LocalNotifications::CancelNotification(id, &error)) {
        Engine::Debug::LogError("LocalNotification:" + error);
        return;
    }
    Engine::Debug::Log("LocalNotification: notification with id:" + std::to_string(id) + " canceled");
}

void LocalNotificationsService::SendInternalNotification(NotificationData& data,
                                                         const std::vector<Platform::LocalNotificationAction>& actions) {
    // Removes the entry's earlier notification so that a resend does not leave two pending. It
    // comes before the enabled check, so a disabled entry loses its pending one too.
    Cancel(data.id);
    if (!data._enabled) {
        Engine::Debug::Log("LocalNotification: notification " + data.ToString() + " not send, it disabled");
        return;
    }
    if (data.isSendOneTime) {
        // Name "gift" with title key "gift_title" gives "notification-pref-key-gift-gift_title".
        // Changing either part makes a new key, and the notification can go out once more.
        const std::string key = OneTimePrefix + data._name + "-" + data._titleLocaleId;
        if (Engine::PlayerPrefs::HasKey(key)) {
            Engine::Debug::Log("LocalNotification: notification " + data.ToString() + " not send, it already send");
            return;
        }
        Engine::PlayerPrefs::SetInt(key, 1);
    }
    auto translate = [](const std::string& key, const char* fallback) {
        std::string text;
        // An empty key, a failed lookup and an empty translation all end in the fallback, so the
        // player never gets a blank title or message.
        if (key.empty() || !Platform::LocalizationPackage::TryGetTranslation(key, text, true, 0, true, false) ||
            text.empty())
            return std::string(fallback);
        return text;
    };
    const std::string title = translate(data._titleLocaleId, NoLocalizationTitle);
    const std::string message = translate(data._messageLocaleId, NoLocalizationMessage);
    // The answer is stored even when it is 0 or less, which Cancel then ignores.
    data.id = Platform::LocalNotifications::SendNotification(
        data.GetSchedulerDelay(), title, message, LocalNotifications::ToRgba32(data.bgColor), data.soundOn,
        data.vibrateOn, data.lightsOn, data.bigIconName, data.soundName, data.channel, actions);
    if (data.id > 0)
        Engine::Debug::Log("LocalNotification: notification " + data.ToString() + " scheduled");
    else
        Engine::Debug::Log("LocalNotification: notification " + data.ToString() + " not scheduled!");
}

}  // namespace Tavrick::Services
