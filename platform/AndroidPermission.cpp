/*
 * Plays permission requests against scripted state: a request is recorded at once and answered
 * later through one of its two callbacks.
 */
#include "platform/AndroidPermission.h"

#include "platform/StandIn.h"

namespace Platform {

AndroidPermission::State& AndroidPermission::state() { return StandInState<State>(); }

void AndroidPermission::RequestUserPermission(const std::string& permission, PermissionCallbacks callbacks) {
    state().requests.push_back(permission);
    // Captured now, so a ScriptAnswer made while this request waits affects only later requests.
    const bool grant = state().grantNext;
    AnswerLater(state().answerFrames, [permission, grant, cb = std::move(callbacks)] {
        if (grant) {
            // Inserted before the callback runs, so HasUserAuthorizedPermission is already true
            // inside it.
            state().granted.insert(permission);
            if (cb.PermissionGranted) cb.PermissionGranted(permission);
        } else if (cb.PermissionDenied) {
            cb.PermissionDenied(permission);
        }
    });
}

}  // namespace Platform
