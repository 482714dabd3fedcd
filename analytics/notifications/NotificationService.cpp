/*
 * Starts the push side of the game: it loads the config, asks for the notification permission,
 * instantiates the template configured for the current store and searches it for a component that
 * implements the platform interface. The config decides whether the platform is asked for its
 * token during loading or only when a caller asks through the service. Loading completes in the
 * same call, with or without a platform.
 */
#include "analytics/notifications/NotificationService.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeInfo.h"
#include "framework/config/StoreConstants.h"
#include "platform/AndroidPermission.h"

namespace Tavrick::Notification {

TAVRICK_ASSET_RECORD_JSON(NotificationServiceConfig)

void NotificationService::Load() {
    Engine::Debug::Log("NotificationService: Load", gameObject());
    LoadServiceConfig();
    RequestPermission();

    const STORE current = StoreConstants::GetCurrentStore();
    for (const NotificationPlatformStoreConfig& entry : Config()->Stores) {
        // Entries for another store or without a prefab path are passed over silently, while a
        // path that does not load is logged as an error and the loop goes on.
        if (entry.Store != current || entry.NotificationPlatformConfigPrefab.empty()) continue;
        const auto* prefab = Engine::Resources::TryLoad<Engine::Prefab>(entry.NotificationPlatformConfigPrefab);
        if (!prefab) {
            Engine::Debug::LogError("NotificationService: no template " + entry.NotificationPlatformConfigPrefab, this);
            continue;
        }
        Engine::GameObject* copy = Engine::Instantiate(*prefab, transform());
        copy->SetActive(true);
        // Every matching entry makes its object; the last one found is the platform.
        for (Engine::Component* c : copy->GetComponents<Engine::Component>()) {
            if (auto* platform = dynamic_cast<INotificationPlatform*>(c)) {
                _platform = platform;
                platformObject_ = c;
                Engine::Debug::Log("NotificationService: Platform is " + c->TypeName(), this);
                break;
            }
        }
    }

    // The raw interface pointer says nothing about the life of its object, so it is used only
    // together with the reference to the component it came from.
    if (!_platform || !platformObject_) {
        _platform = nullptr;
        Engine::Debug::LogWarning(
            "NotificationService: Can't find INotificationPlatform on object. Please attach valid Notification "
            "platform.",
            this);
    } else if (!Config()->_manualUserToken) {
        _platform->AskUserForRemoteToken();
    }
    ServiceLoadingComplete();
}

void NotificationService::AskUserForRemoteToken() {
    if (_platform && platformObject_) _platform->AskUserForRemoteToken();
}

void NotificationService::RequestPermission() {
    using Platform::AndroidPermission;
    if (AndroidPermission::HasUserAuthorizedPermission(PostNotificationsPermission)) return;
    // The answer can arrive after this service is gone, so the callback holds a reference and
    // tests it before it touches the analytics member.
    Engine::Ref<NotificationService> self(this);
    auto complete = [self](int amount) {
        if (!self) return;
        if (Analytics::IAnalyticsManager* analytics = self->_analyticsManager.Get())
            analytics->CustomEvent("tk_notification_permission_complete", amount);
    };
    // The first callback reports 1 and the second 0 under the same event name, so only the amount
    // tells the two answers apart.
    AndroidPermission::RequestUserPermission(
        PostNotificationsPermission,
        {[complete](const std::string&) { complete(1); }, [complete](const std::string&) { complete(0); }});
    // Reached only when the permission was not already held, so this event counts requests, not
    // launches.
    if (Analytics::IAnalyticsManager* analytics = _analyticsManager.Get())
        analytics->CustomEvent("tk_notification_permission_show", 0);
}

}  // namespace Tavrick::Notification
