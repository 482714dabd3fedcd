/*
 * Answers the dependency check and token requests from scripted state after a wait in frames, with
 * the outcome fixed before that wait.
 */
#include "platform/Firebase.h"

#include <stdexcept>

#include "platform/StandIn.h"

namespace Platform {

FirebaseApp::State& FirebaseApp::state() { return StandInState<State>(); }
FirebaseAnalytics::State& FirebaseAnalytics::state() { return StandInState<State>(); }
FirebaseInstallations::State& FirebaseInstallations::state() { return StandInState<State>(); }

void FirebaseApp::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onComplete) {
    State& s = state();
    ++s.checks;
    const DependencyStatus status = s.status;
    AnswerLater(s.frames, [status, done = std::move(onComplete)] { done(status); });
}

Engine::Task<std::string> FirebaseInstallations::GetTokenAsync(bool) {
    ++state().requests;
    // Read before the wait, so a change of the flag during that frame leaves this request's
    // outcome alone.
    const bool fail = state().fail;
    co_await Engine::NextFrame();
    if (fail) throw std::runtime_error("installations unavailable");
    co_return std::string("installation-token");
}

}  // namespace Platform
