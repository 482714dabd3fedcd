#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Record.h"
#include "framework/config/Constants.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/services/ServiceConfig.h"
#include "framework/services/ServiceWithConfig.h"

namespace Tavrick::Notification {

/// A push channel: asks for the remote registration token and handles what arrives on it.
class INotificationPlatform {
public:
    virtual ~INotificationPlatform() = default;
    virtual void AskUserForRemoteToken() = 0;
};

/// The key under which `NotificationService` is bound.
class INotificationService {
public:
    virtual ~INotificationService() = default;
    /// Forwards to the platform when there is one.
    virtual void AskUserForRemoteToken() = 0;
};

/// The push platform of one store: a template (registered prefab path) whose root carries one
/// `INotificationPlatform` component.
struct NotificationPlatformStoreConfig {
    STORE Store = STORE::Unknown;
    std::string NotificationPlatformConfigPrefab;
    TAVRICK_RECORD(Store, NotificationPlatformConfigPrefab)
};

class NotificationServiceConfig : public ServiceConfig {
public:
    /// True: start-up does not ask the platform for the remote token.
    bool _manualUserToken = false;
    std::vector<NotificationPlatformStoreConfig> Stores;
    TAVRICK_ASSET_RECORD(ServiceConfig, _manualUserToken, Stores)
};

/// Start-up service: asks for the permission to post notifications, creates the push platform
/// of the current store and asks it for the registration token. It reports loaded at once:
/// start-up waits neither for the player's answer nor for a token.
class NotificationService : public ServiceWithConfigOf<NotificationServiceConfig>, public INotificationService {
    TAVRICK_SERVICE_BIND(INotificationService)

public:
    static constexpr const char* PostNotificationsPermission = "android.permission.POST_NOTIFICATIONS";

    void Load() override;
    void AskUserForRemoteToken() override;

    INotificationPlatform* Platform() const { return _platform; }

    /// An editor note; nothing reads it.
    bool _readme = false;

private:
    void RequestPermission();

    InjectService<Analytics::IAnalyticsManager> _analyticsManager{this};
    INotificationPlatform* _platform = nullptr;
    Engine::Ref<Engine::Object> platformObject_;  // what `_platform` lives on
};

}  // namespace Tavrick::Notification
