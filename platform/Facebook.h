#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace Platform {

/// The outcome of a login as the social SDK reports it. `RawResult` is the SDK's own text and
/// carries the access token.
struct LoginResult {
    std::string RawResult;
    std::string Error;
    bool Cancelled = false;
    std::string AccessToken;
};

/// How the stand-in answers the next logins.
enum class LoginAnswer { Success, Cancelled, Error };

/// Stand-in for the social SDK: app events, initialisation and login. Initialisation and login
/// answer after the scripted number of frames (one by default); every call is recorded.
class FB {
public:
    using LoginCallback = std::function<void(const LoginResult&)>;
    struct AppEvent {
        std::string name;
        std::optional<float> valueToSum;
        Engine::Json::OrderedValue parameters;
    };
    struct State {
        bool initialized = false;
        int initFrames = 1;
        int inits = 0;
        int activations = 0;
        std::vector<AppEvent> events;
        bool loggedIn = false;
        LoginAnswer loginAnswer = LoginAnswer::Success;
        int loginFrames = 1;
        std::string accessToken = "EAAB-stand-in-access-token";
        std::vector<std::vector<std::string>> loginRequests;
        int logouts = 0;
        int tokenRefreshes = 0;
        /// The SDK's build version as it reports it.
        std::string buildVersion = "16.0.2";
    };

    static bool IsInitialized() { return state().initialized; }
    static void Init(std::function<void()> onInitComplete);
    /// As above; the stand-in never hides the game, so `onHideUnity` is never called.
    static void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideUnity);
    static bool IsLoggedIn() { return state().loggedIn; }
    static void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback callback);
    static void LogOut();
    struct Mobile {
        /// Renews the current access token; the callback (may be empty) gets the new one.
        static void RefreshCurrentAccessToken(std::function<void(const std::string&)> callback = {});
    };
    static void ActivateApp() { ++state().activations; }
    static void LogAppEvent(const std::string& name, std::optional<float> valueToSum = std::nullopt,
                            const Engine::Json::OrderedValue& parameters = nullptr) {
        state().events.push_back({name, valueToSum, parameters});
    }
    static State& state();
};

/// The social SDK's version facts.
struct FacebookSdkVersion {
    static std::string Build() { return FB::state().buildVersion; }
};

/// The social SDK's settings.
struct FacebookSettings {
    static inline bool AutoLogAppEventsEnabled = false;
};

}  // namespace Platform
