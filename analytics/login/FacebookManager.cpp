/*
 * Drives the SDK login and remembers across starts, under KEY_LOGINED, that the player logged in.
 * Start leads to OnSDKInit, either directly or through the SDK's callback; from there a remembered
 * player is logged in again or has the token refreshed. Login requests end in LoginCallback, which
 * sets the flags before raising the events, because listeners such as the buttons read the flags
 * in their handlers. Each of these paths finishes with InitComplete.
 */
#include "analytics/login/FacebookManager.h"

#include <cstring>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/PlayerPrefs.h"

namespace Tavrick::Facebook {

using Platform::FB;

namespace {

constexpr const char* kRedacted = "<redacted>";

// Members that hold credentials, at any depth of the SDK's result.
void RedactMembers(nlohmann::json& node, int depth) {
    // The result itself is depth 0, so nodes down to depth 16 are looked into; the limit bounds
    // the recursion.
    if (depth > 16) return;
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            const std::string& key = it.key();
            // The whole value is replaced whatever its type, so an object under "token" goes with
            // everything inside it.
            if (key == "access_token" || key == "token" || key == "authentication_token" || key == "signed_request")
                *it = kRedacted;
            else
                RedactMembers(*it, depth + 1);
        }
    } else if (node.is_array()) {
        for (auto& child : node) RedactMembers(child, depth + 1);
    }
}

}  // namespace

std::string FacebookManager::RedactedResult(const Platform::LoginResult& result) {
    std::string text = result.RawResult;
    // With exceptions off, text that is not JSON gives a discarded value; it is then kept as it
    // came and only searched for the token.
    nlohmann::json tree = nlohmann::json::parse(text, nullptr, false);
    if (!tree.is_discarded()) {
        RedactMembers(tree, 0);
        // Invalid UTF-8 is replaced instead of making dump throw.
        text = tree.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    // Whatever the shape, the token itself never reaches a log.
    if (!result.AccessToken.empty())
        // The search goes on after each placeholder, which may itself hold a short token.
        for (size_t at = text.find(result.AccessToken); at != std::string::npos;
             at = text.find(result.AccessToken, at + std::strlen(kRedacted)))
            text.replace(at, result.AccessToken.size(), kRedacted);
    return text;
}

void FacebookManager::Start() {
    Engine::Debug::Log("FacebookManager: Start", gameObject());
    if (FB::IsInitialized()) {
        OnSDKInit();
        return;
    }
    // The callbacks may run after this component is gone, so they hold a Ref and test it before
    // each call.
    Engine::Ref<FacebookManager> self(this);
    FB::Init([self] { if (self) self->OnSDKInit(); }, [self](bool shown) { if (self) self->OnHideUnity(shown); });
}

void FacebookManager::OnSDKInit() {
    Engine::Debug::Log("FacebookManager: OnSDKInit");
    if (Engine::PlayerPrefs::GetInt(KEY_LOGINED) == 1) {
        Engine::Debug::Log("FacebookManager: AutoLogin");
        if (!FB::IsLoggedIn()) {
            Login();  // its callback completes the initialisation
            // Returning here keeps InitComplete from being reported before the login has been
            // answered.
            return;
        }
        Engine::Debug::Log("FacebookManager: update acesstoken");
        FB::Mobile::RefreshCurrentAccessToken();
        LoginCompleted = true;
    } else {
        Engine::Debug::Log("FacebookManager: User not loggined yet");
    }
    InitComplete();
}

void FacebookManager::Login() {
    Engine::Debug::Log("FacebookManager: Login");
    if (LoginCompleted) {
        Engine::Debug::Log("FacebookManager:Already logined!");
        // Reported again although nothing was requested, so listeners of InitCompleted must cope
        // with repeated calls.
        InitComplete();
        return;
    }
    Engine::Debug::Log("FacebookManager:StartLogin");
    // Set before the request, so that a callback that runs at once can clear it and is not
    // overwritten.
    LoginProcessed = true;
    Engine::Ref<FacebookManager> self(this);
    FB::LogInWithReadPermissions({"public_profile", "user_friends"}, [self](const Platform::LoginResult& result) {
        if (self) self->LoginCallback(result);
    });
}

void FacebookManager::LoginCallback(const Platform::LoginResult& result) {
    Engine::Debug::Log(RedactedResult(result), gameObject());
    if (!result.Error.empty() || result.Cancelled) {
        // The request is over: the player may try again.
        LoginProcessed = false;
        // KEY_LOGINED keeps its value on failure, so a remembered player is tried again at the
        // next start.
        LoginFailed.Invoke();
    } else {
        Engine::PlayerPrefs::SetInt(KEY_LOGINED, 1);
        LoginCompleted = true;
        LoginSuccessed.Invoke();
    }
    InitComplete();
}

void FacebookManager::Logout() {
    if (!FB::IsLoggedIn()) return;
    FB::LogOut();
    // Without this the next start would log the player in again.
    Engine::PlayerPrefs::SetInt(KEY_LOGINED, 0);
    LoginCompleted = false;
    // Still true from the successful login; left so, it would keep the login button hidden.
    LoginProcessed = false;
    LogoutSuccessed.Invoke();
}

void FacebookManager::InitComplete() {
    InitCompleted.Invoke();
    InitCompletedActions.Invoke();
}

}  // namespace Tavrick::Facebook
