#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"

namespace Platform {

/// A button on a notification; handed through untouched.
struct LocalNotificationAction {
    std::string Identifier;
    std::string Title;
    std::string Icon;
    bool Foreground = true;
};

/// One notification as the plugin holds it until it fires.
struct ScheduledNotification {
    int Id = 0;
    /// Local wall time, in ticks, at which it fires.
    int64_t FireTicks = 0;
    std::string Title;
    std::string Message;
    uint32_t BgColor = 0;
    bool Sound = false;
    bool Vibrate = false;
    bool Lights = false;
    std::string BigIcon;
    std::string SoundName;
    std::string Channel;
    std::vector<LocalNotificationAction> Actions;
};

/// Stand-in for the phone's local-notification plugin. Scheduled notifications are kept in
/// "local_notifications.json" in the data folder (written whole and atomically after each
/// change), so they survive a restart and a test can read what would fire and when. A file
/// that cannot be read is logged and counts as empty.
class LocalNotifications {
public:
    static constexpr const char* FileName = "local_notifications.json";

    /// Schedules a notification `delay` from now; its id, or 0 when nothing was scheduled.
    static int SendNotification(Engine::TimeSpan delay, const std::string& title, const std::string& message,
                                uint32_t bgColor, bool sound = true, bool vibrate = true, bool lights = true,
                                const std::string& bigIcon = "", const std::string& soundName = "",
                                const std::string& channel = "default",
                                const std::vector<LocalNotificationAction>& actions = {});
    /// As above under a caller-chosen id (0 or more); a pending notification with that id is
    /// replaced. False when nothing was scheduled.
    static bool SendNotification(int id, Engine::TimeSpan delay, const std::string& title, const std::string& message,
                                uint32_t bgColor, bool sound = true, bool vibrate = true, bool lights = true,
                                const std::string& bigIcon = "", const std::string& soundName = "",
                                const std::string& channel = "default",
                                const std::vector<LocalNotificationAction>& actions = {});
    /// Withdraws a pending notification. False (the reason in `error`) when the change could
    /// not be stored.
    static bool CancelNotification(int id, std::string* error = nullptr);
    static bool ClearAllNotifications(std::string* error = nullptr);

    /// What is pending, as stored in the file, in scheduling order.
    static std::vector<ScheduledNotification> Scheduled();
    static std::string FilePath();

    /// Tests: the next sends schedule nothing (answer 0) while set.
    static void RefuseSends(bool refuse);
};

}  // namespace Platform
