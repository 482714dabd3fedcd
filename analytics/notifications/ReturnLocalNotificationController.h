#pragma once

#include <string>

#include "analytics/notifications/LocalNotificationService.h"
#include "engine/core/Component.h"
#include "framework/services/InjectService.h"

namespace Tavrick::LocalNotifications {

/// Schedules a come-back reminder whenever the game goes to the background or quits, and
/// withdraws it when the player returns (and once, at the first frame the service is loaded).
class ReturnLocalNotificationController : public Engine::Behaviour, public Injectable {
public:
    InjectService<ILocalNotificationService> _localNotificationService{this};
    std::string NotificationName;
    int DelayInSeconds = 0;

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    bool Ready() const;
    bool _CancelOnStart = false;
};

}  // namespace Tavrick::LocalNotifications
