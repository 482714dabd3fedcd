#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Task.h"

namespace Platform {

/// The mobile backend's verdict on its dependencies.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavilableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdateRequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

/// Stand-in for the mobile backend's dependency check: answers the scripted status after the
/// scripted number of frames (Available, one frame later, by default); counts the checks.
class FirebaseApp {
public:
    struct State {
        DependencyStatus status = DependencyStatus::Available;
        int frames = 1;
        int checks = 0;
    };
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onComplete);
    /// The next checks answer `status` after `frames` frames (negative: never).
    static void ScriptDependencyStatus(DependencyStatus status, int frames = 1) {
        state().status = status;
        state().frames = frames;
    }
    static State& state();
};

/// One parameter of a mobile-backend analytics event: a text or a number.
struct FirebaseParameter {
    std::string name;
    std::variant<std::string, double> value;
};

/// Stand-in for the mobile backend's analytics: records every call.
class FirebaseAnalytics {
public:
    static constexpr const char* EventAppOpen = "app_open";
    static constexpr const char* EventLogin = "login";
    static constexpr const char* EventAdImpression = "ad_impression";
    static constexpr const char* ParameterAdPlatform = "ad_platform";
    static constexpr const char* ParameterAdSource = "ad_source";
    static constexpr const char* ParameterAdUnitName = "ad_unit_name";
    static constexpr const char* ParameterAdFormat = "ad_format";
    static constexpr const char* ParameterCurrency = "currency";
    static constexpr const char* ParameterValue = "value";

    struct LoggedEvent {
        std::string name;
        std::vector<FirebaseParameter> parameters;
    };
    struct State {
        bool collectionEnabled = false;
        long sessionTimeoutMs = 0;
        std::vector<LoggedEvent> events;
    };
    static void SetAnalyticsCollectionEnabled(bool enabled) { state().collectionEnabled = enabled; }
    static void SetSessionTimeoutDuration(long milliseconds) { state().sessionTimeoutMs = milliseconds; }
    static void LogEvent(const std::string& name) { state().events.push_back({name, {}}); }
    static void LogEvent(const std::string& name, std::vector<FirebaseParameter> parameters) {
        state().events.push_back({name, std::move(parameters)});
    }
    static State& state();
};

/// Stand-in for the mobile backend's installations: hands out one token per install.
class FirebaseInstallations {
public:
    struct State {
        int requests = 0;
        bool fail = false;
    };
    /// The installation token, one frame later; fails when scripted to.
    static Engine::Task<std::string> GetTokenAsync(bool forceRefresh);
    static State& state();
};

}  // namespace Platform
