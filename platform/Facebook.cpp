/*
 * Simulates the social SDK's initialisation and login over one shared state. Requests are recorded
 * at once, but their effects and callbacks come after the scripted number of frames; logout and
 * token refresh act immediately.
 */
#include "platform/Facebook.h"

#include "platform/StandIn.h"

namespace Platform {

FB::State& FB::state() { return StandInState<State>(); }

void FB::Init(std::function<void()> onInitComplete) {
    ++state().inits;
    AnswerLater(state().initFrames, [done = std::move(onInitComplete)] {
        // Set first, so a callback that checks IsInitialized sees true.
        state().initialized = true;
        if (done) done();
    });
}

void FB::Init(std::function<void()> onInitComplete, std::function<void(bool)>) { Init(std::move(onInitComplete)); }

void FB::LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback callback) {
    state().loginRequests.push_back(permissions);
    // The kind of answer is fixed at request time, but the access token is read on delivery, so a
    // token changed meanwhile is the one returned.
    const LoginAnswer answer = state().loginAnswer;
    AnswerLater(state().loginFrames, [answer, cb = std::move(callback)] {
        LoginResult result;
        switch (answer) {
            case LoginAnswer::Success:
                state().loggedIn = true;
                result.AccessToken = state().accessToken;
                result.RawResult = R"({"access_token":")" + result.AccessToken +
                                   R"(","user_id":"10001","granted_permissions":"public_profile,user_friends"})";
                break;
            case LoginAnswer::Cancelled:
                // Cancelled and failed logins leave loggedIn alone, so an earlier login stays in
                // force.
                result.Cancelled = true;
                result.RawResult = R"({"cancelled":true})";
                break;
            case LoginAnswer::Error:
                result.Error = "Login failed";
                result.RawResult = R"({"error":"Login failed"})";
                break;
        }
        if (cb) cb(result);
    });
}

void FB::LogOut() {
    ++state().logouts;
    state().loggedIn = false;
}

void FB::Mobile::RefreshCurrentAccessToken(std::function<void(const std::string&)> callback) {
    ++state().tokenRefreshes;
    // Runs before this method returns and passes the current token unchanged.
    if (callback) callback(state().accessToken);
}

}  // namespace Platform
