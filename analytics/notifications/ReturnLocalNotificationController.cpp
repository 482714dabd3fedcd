/*
 * Drives the local notification service from the engine's frame, pause and quit callbacks, with
 * one notification name throughout, so that a cancel reaches what an earlier send scheduled.
 */
#include "analytics/notifications/ReturnLocalNotificationController.h"

namespace Tavrick::LocalNotifications {

bool ReturnLocalNotificationController::Ready() const {
    return _localNotificationService && _localNotificationService->IsLoaded();
}

void ReturnLocalNotificationController::Update() {
    // The flag is set only once the service is ready, so the start-up cancel waits through earlier
    // frames instead of being lost.
    if (_CancelOnStart || !Ready()) return;
    _CancelOnStart = true;
    _localNotificationService->CancelNotification(NotificationName);
}

void ReturnLocalNotificationController::OnApplicationPause(bool paused) {
    if (!Ready()) return;
    if (paused)
        _localNotificationService->SendOneTimeNotification(NotificationName,
                                                           Engine::TimeSpan::FromSeconds(DelayInSeconds));
    else
        _localNotificationService->CancelNotification(NotificationName);
}

void ReturnLocalNotificationController::OnApplicationQuit() {
    if (!Ready()) return;
    _localNotificationService->SendOneTimeNotification(NotificationName, Engine::TimeSpan::FromSeconds(DelayInSeconds));
}

}  // namespace Tavrick::LocalNotifications
