#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Record.h"
#include "framework/services/IService.h"
#include "framework/services/ServiceConfig.h"
#include "framework/services/ServiceWithConfig.h"
#include "platform/LocalNotifications.h"

namespace Tavrick::Services {

/// One named notification of the framework's scheduler.
struct NotificationData {
    std::string _name;
    std::string _titleLocaleId;
    std::string _messageLocaleId;
    int64_t _schedulerDelaySeconds = 0;
    bool _enabled = true;
    /// What the plugin answered for the pending notification; 0 or less: none pending.
    int id = -1;
    bool soundOn = false;
    std::string soundName;
    bool autoSetupScheduler = false;
    bool isSendOneTime = false;
    Engine::Color bgColor = Engine::Color::white();
    bool vibrateOn = false;
    bool lightsOn = false;
    std::string channel = "default";
    std::string bigIconName;
    TAVRICK_RECORD(_name, _titleLocaleId, _messageLocaleId, _schedulerDelaySeconds, _enabled, id, soundOn, soundName,
                   autoSetupScheduler, isSendOneTime, bgColor, vibrateOn, lightsOn, channel, bigIconName)

    const std::string& Name() const { return _name; }
    const std::string& TitleLocaleId() const { return _titleLocaleId; }
    const std::string& MessageLocaleId() const { return _messageLocaleId; }
    bool Enabled() const { return _enabled; }
    Engine::TimeSpan GetSchedulerDelay() const { return Engine::TimeSpan::FromSeconds(static_cast<double>(_schedulerDelaySeconds)); }
    /// Keeps the span's whole seconds (truncated toward zero).
    void SetSchedulerDelay(Engine::TimeSpan span) { _schedulerDelaySeconds = span.ticks / Engine::TimeSpan::TicksPerSecond; }
    /// "{name} title:{title key} message:{message key} sendOnce:{True|False}".
    std::string ToString() const;
};

class LocalNotificationsConfig : public ServiceConfig {
public:
    std::vector<NotificationData> _notifications;
    TAVRICK_ASSET_RECORD(ServiceConfig, _notifications)
};

/// Named notifications, addressed by name.
class ILocalNotificationService {
public:
    virtual ~ILocalNotificationService() = default;
    virtual void Cancel(const std::string& id) = 0;
    /// The notification of that name, or null.
    virtual NotificationData* GetNotificationData(const std::string& id) = 0;
    virtual void Send(const std::string& id, const std::vector<Platform::LocalNotificationAction>& actions) = 0;
};

/// The framework's scheduler: the automatic notifications are handed to the plugin once when
/// the game goes to the background or quits, and cleared when it comes back.
class LocalNotificationsService : public ServiceWithConfigOf<LocalNotificationsConfig>,
                                  public ILocalNotificationService {
    TAVRICK_SERVICE_BIND(ILocalNotificationService)

public:
    static constexpr const char* NoLocalizationTitle = "default_title";
    static constexpr const char* NoLocalizationMessage = "default_message";
    static constexpr const char* OneTimePrefix = "notification-pref-key-";

    void Load() override;
    void Cancel(const std::string& id) override;
    NotificationData* GetNotificationData(const std::string& id) override;
    void Send(const std::string& id, const std::vector<Platform::LocalNotificationAction>& actions) override;

    bool SchedulersSetComplete() const { return _schedulersSetComplete; }

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void SetupSchedulers();
    void ClearAll();
    void Cancel(int id);
    void SendInternalNotification(NotificationData& data, const std::vector<Platform::LocalNotificationAction>& actions);

    LocalNotificationsConfig* _config = nullptr;
    bool _schedulersSetComplete = false;
};

}  // namespace Tavrick::Services
