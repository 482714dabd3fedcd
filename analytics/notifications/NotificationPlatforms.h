#pragma once

#include <string>

#include "analytics/notifications/NotificationService.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "platform/FirebaseMessaging.h"

namespace Tavrick::Notification {

/// The live push platform: once the mobile backend's dependencies are available it listens
/// to the messaging SDK, hands the registration token to the attribution SDK as its uninstall
/// token, and takes a push message's "deeplink" as the deep link of this launch.
class NotificationPlatformFirebase : public Engine::Behaviour, public INotificationPlatform {
public:
    static constexpr const char* KeyDeepLink = "deeplink";
    static constexpr const char* KeyUninstallProbe = "af-uinstall-tracking";

    /// Retries once a second of game time until the dependencies are available.
    void AskUserForRemoteToken() override;

    int TryLoadCounter() const { return _tryLoadCounter; }

    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const Platform::FirebaseMessage& message);

private:
    int _tryLoadCounter = 0;
    bool retryPending_ = false;
    Engine::SubscriptionSet subscriptions_;
};

/// Inactive placeholder for another push provider.
class NotificationPlatformOneSignal : public Engine::Behaviour, public INotificationPlatform {
public:
    static constexpr const char* KeyDeepLink = "deeplink";
    std::string _oneSignalAppID;
    /// Kept for the provider's token retries; the placeholder makes none.
    int _tryLoadCounter = 0;
    void AskUserForRemoteToken() override;

protected:
    void Start() override;
};

/// Inactive placeholder for desktop toasts.
class NotificationPlatformUWP : public Engine::Behaviour, public INotificationPlatform {
public:
    std::string _channelIdentifier = "default";
    void AskUserForRemoteToken() override;

protected:
    void Start() override;
};

}  // namespace Tavrick::Notification
