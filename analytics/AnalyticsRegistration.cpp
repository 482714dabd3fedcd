#include "analytics/AnalyticsRegistration.h"

#include "analytics/OutletTemplates.h"
#include "analytics/consent/ConsentPopups.h"
#include "analytics/consent/GDPRService.h"
#include "analytics/login/FacebookManager.h"
#include "analytics/notifications/LocalNotificationService.h"
#include "analytics/notifications/LocalNotificationsService.h"
#include "analytics/notifications/NotificationPlatforms.h"
#include "analytics/notifications/NotificationService.h"
#include "analytics/notifications/ReturnLocalNotificationController.h"
#include "analytics/outlets/AppsFlyerAnalyticServicePlatform.h"
#include "analytics/outlets/EngineAnalyticServicePlatform.h"
#include "analytics/outlets/FacebookAnalyticServicePlatform.h"
#include "analytics/outlets/FirebaseAnalyticServicePlatform.h"
#include "analytics/outlets/FirebaseDependencies.h"
#include "analytics/outlets/GameAnalyticsAnalyticServicePlatform.h"
#include "analytics/outlets/TavrickDataLakeAnalyticServicePlatform.h"
#include "analytics/outlets/TavrickMetricsAnalyticServicePlatform.h"
#include "analytics/remoteconfig/RemoteConfigManagerFirebase.h"
#include "analytics/service/AnalyticsService.h"
#include "analytics/trackers/AnalyticsTimerTracker.h"
#include "analytics/trackers/MilestoneTrackers.h"
#include "engine/core/GameObject.h"
#include "framework/services/ServiceClassBinder.h"
#include "framework/startup/FrameworkScenes.h"

namespace Tavrick::Analytics {

namespace {

const OutletTemplates& Templates() {
    static const OutletTemplates defaults;
    const auto* loaded = Engine::Resources::TryLoad<OutletTemplates>("Analytics/OutletTemplates");
    return loaded ? *loaded : defaults;
}

template <class T>
void RegisterOutlet(const char* path, void (*configure)(T&, const OutletTemplates&) = nullptr) {
    Engine::Resources::RegisterPrefab(path, [configure](Engine::GameObject& root) {
        T* outlet = root.AddComponent<T>();
        if (configure) configure(*outlet, Templates());
    });
}

}  // namespace

void RegisterAnalytics() {
    RegisterOutlet<TavrickDataLakeAnalyticServicePlatform>(
        "Analytics/TavrickDataLake", [](TavrickDataLakeAnalyticServicePlatform& o, const OutletTemplates& t) {
            o.GetDeviceAndAdIdByTRD = t.DataLakeGetDeviceAndAdIdByTRD;
            o.configuration = {t.DataLakeEnvironmentKeyDev, t.DataLakeEnvironmentKeyLive};
        });
    RegisterOutlet<TavrickMetricsAnalyticServicePlatform>("Analytics/TavrickMetrics");
    RegisterOutlet<AppsFlyerAnalyticServicePlatform>(
        "Analytics/AppsFlyer", [](AppsFlyerAnalyticServicePlatform& o, const OutletTemplates& t) {
            o.AppsflyerDevKey = t.AppsflyerDevKey;
            o.GooglePublicKey = t.GooglePublicKey;
            o.UwpAppID = t.UwpAppID;
            o.IosAppNumberID = t.IosAppNumberID;
        });
    RegisterOutlet<FirebaseAnalyticServicePlatform>(
        "Analytics/Firebase", [](FirebaseAnalyticServicePlatform& o, const OutletTemplates& t) {
            o._sessionTimeoutDurationMS = t.FirebaseSessionTimeoutDurationMS;
        });
    RegisterOutlet<FacebookAnalyticServicePlatform>(
        "Analytics/Facebook", [](FacebookAnalyticServicePlatform& o, const OutletTemplates& t) {
            o.TrackAppLaunch = t.FacebookTrackAppLaunch;
            o.TrackInstall = t.FacebookTrackInstall;
        });
    RegisterOutlet<GameAnalyticsAnalyticServicePlatform>("Analytics/GameAnalytics");
    RegisterOutlet<EngineAnalyticServicePlatform>("Analytics/EngineAnalytics");

    AddLoaderChild(1, "AnalyticsService", [](Engine::GameObject& child) { child.AddComponent<AnalyticsService>(); });
    AddLoaderChild(1, "FirebaseDependencies",
                   [](Engine::GameObject& child) { child.AddComponent<FirebaseSDK::FirebaseDependencies>(); });
    AddLoaderChild(1, "RemoteConfigManagerFirebase", [](Engine::GameObject& child) {
        child.AddComponent<FirebaseSDK::RemoteConfigManagerFirebase>();
    });
    GDPR::RegisterConsentPopups();
    Engine::Resources::RegisterPrefab("Notifications/Firebase", [](Engine::GameObject& root) {
        root.AddComponent<Notification::NotificationPlatformFirebase>();
    });
    Engine::Resources::RegisterPrefab("Notifications/OneSignal", [](Engine::GameObject& root) {
        root.AddComponent<Notification::NotificationPlatformOneSignal>();
    });
    Engine::Resources::RegisterPrefab("Notifications/UWP", [](Engine::GameObject& root) {
        root.AddComponent<Notification::NotificationPlatformUWP>();
    });

    // Consent holds its chunk until the player accepts; the services after it start then.
    AddLoaderChild(2, "GDPRService", [](Engine::GameObject& child) { child.AddComponent<GDPR::GDPRService>(); });
    AddLoaderChild(2, "NotificationService",
                   [](Engine::GameObject& child) { child.AddComponent<Notification::NotificationService>(); });
    AddLoaderChild(2, "LocalNotificationService", [](Engine::GameObject& child) {
        child.AddComponent<LocalNotifications::LocalNotificationService>();
        // The come-back reminder stands where the loader's injection pass fills its service.
        auto* reminder = child.AddComponent<LocalNotifications::ReturnLocalNotificationController>();
        reminder->NotificationName = "return_reminder";
        reminder->DelayInSeconds = 24 * 60 * 60;
    });
    AddLoaderChild(2, "LocalNotificationsService",
                   [](Engine::GameObject& child) { child.AddComponent<Services::LocalNotificationsService>(); });
    // Not a service: bound under its own class for the login buttons.
    AddLoaderChild(2, "FacebookManager", [](Engine::GameObject& child) {
        auto* manager = child.AddComponent<Facebook::FacebookManager>();
        child.AddComponent<ServiceClassBinder>()->BindedComponent = manager;
    });
    AddLoaderChild(2, "AnalyticsTrackers", [](Engine::GameObject& child) {
        child.AddComponent<AnalyticsTimerTracker>();
        child.AddComponent<SessionNumberTracker>();
        child.AddComponent<PlatformTracker>();
        child.AddComponent<SceneTracker>();
        child.AddComponent<CurrencyCountTracker>();
        child.AddComponent<AdsOptimisationTracker>();
    });
}

}  // namespace Tavrick::Analytics
