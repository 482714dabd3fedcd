#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "platform/Facebook.h"

namespace Tavrick::Facebook {

/// Logs the player in to the social SDK and out again; a login, once made, is renewed at
/// later starts. Not a service: the scene binds it under its own class for the buttons.
class FacebookManager : public Engine::Behaviour {
public:
    static constexpr const char* KEY_LOGINED = "FB_logined";

    /// Scene wiring: invoked whenever the manager reports its initialisation complete.
    Engine::Event<> InitCompletedActions;
    /// Raised just before `InitCompletedActions`.
    Engine::Event<> InitCompleted;
    Engine::Event<> LoginSuccessed;
    /// A login failed or was cancelled.
    Engine::Event<> LoginFailed;
    Engine::Event<> LogoutSuccessed;
    /// The player is logged in through this manager.
    bool LoginCompleted = false;
    /// A login request is on its way (cleared again when it fails).
    bool LoginProcessed = false;

    void Login();
    void Logout();
    void InitComplete();

    void OnSDKInit();
    void LoginCallback(const Platform::LoginResult& result);
    void OnHideUnity(bool) {}

    /// The SDK's raw result as it may be logged: the access token replaced.
    static std::string RedactedResult(const Platform::LoginResult& result);

protected:
    void Start() override;
};

}  // namespace Tavrick::Facebook
