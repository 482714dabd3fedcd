#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/core/Record.h"
#include "framework/contracts/ILocalisationManager.h"
#include "framework/services/IService.h"
#include "framework/services/ServiceConfig.h"
#include "framework/services/ServiceWithConfig.h"

namespace Tavrick::LocalNotifications {

/// Reminders addressed by a token, each with texts that rotate.
class ILocalNotificationService : public virtual IService {
public:
    /// Schedules the token's reminder `delay` from now with its next unused text.
    virtual void SendOneTimeNotification(const std::string& notificationToken, Engine::TimeSpan delay) = 0;
    /// Withdraws the token's pending reminder; a text not yet shown counts as unused again.
    virtual void CancelNotification(const std::string& notificationToken) = 0;
    virtual void ClearAllNotifications() = 0;
};

/// Two localisation keys: a title and a text.
struct NotificationTextData {
    std::string Title;
    std::string Text;
    TAVRICK_RECORD(Title, Text)
};

struct LocalNotificationObject {
    std::string Token;
    Engine::Color BGColor = Engine::Color::white();
    bool Vibrate = true;
    bool Lights = true;
    bool Sound = true;
    std::string BigIcon;
    std::string SoundName;
    std::string DefaultTitle;
    bool UseRandomText = false;
    std::vector<NotificationTextData> TextList;
    TAVRICK_RECORD(Token, BGColor, Vibrate, Lights, Sound, BigIcon, SoundName, DefaultTitle, UseRandomText, TextList)
};

class LocalNotificationConfig : public ServiceConfig {
public:
    Engine::Color NotificationLightColor = Engine::Color::white();  // carried, read by nothing
    std::vector<LocalNotificationObject> Notifications;
    TAVRICK_ASSET_RECORD(ServiceConfig, NotificationLightColor, Notifications)
};

/// A colour as the notification plugin takes it: 0xRRGGBBAA.
uint32_t ToRgba32(const Engine::Color& color);

/// Token reminders handed to the local-notification plugin. Per token it keeps in the
/// preferences which texts were used, the text of the pending reminder and when it fires (a
/// decimal tick text, exact to the tick).
class LocalNotificationService : public ServiceWithConfigOf<LocalNotificationConfig>, public ILocalNotificationService {
    TAVRICK_SERVICE_BIND(ILocalNotificationService)

public:
    static constexpr const char* UsedTextPrefix = "USED_LOCAL_NTFC_TEXT_";
    static constexpr const char* LastTextPrefix = "LAST_LOCAL_NTFC_TEXT_";
    static constexpr const char* ExpiryTimePrefix = "NTFC_EXPIRY_TIME_";

    void Load() override;
    void SendOneTimeNotification(const std::string& notificationToken, Engine::TimeSpan delay) override;
    void CancelNotification(const std::string& notificationToken) override;
    void ClearAllNotifications() override;

    /// The stored fire time of the token's pending reminder, in local ticks; none when absent
    /// or unreadable.
    static std::optional<int64_t> StoredFireTicks(const std::string& token);

private:
    /// The index of the text to use, or -1 when the token has no texts.
    int ChooseText(const LocalNotificationObject& notification);
    void ClearRecords(const std::string& token, size_t count);
    /// The configured reminder and its position, or null.
    const LocalNotificationObject* Find(const std::string& token, int* position) const;

    InjectService<Localisation::ILocalisationManager> _localisationManager{this};
};

}  // namespace Tavrick::LocalNotifications
