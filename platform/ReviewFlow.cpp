/*
 * Answers review requests and launches from scripted error codes, at once and without callbacks,
 * and records them in a state that engine resets clear.
 */
#include "platform/ReviewFlow.h"

#include "platform/StandIn.h"

namespace Platform {

ReviewFlow::State& ReviewFlow::state() { return StandInState<State>(); }

ReviewFlow::ReviewInfo ReviewFlow::RequestReviewFlow() {
    State& s = state();
    ++s.requests;
    if (s.requestError != ErrorCode::NoError) return {s.requestError, 0};
    // The request count doubles as the ticket, and failed requests count too: if the first fails
    // and the second succeeds, the second gets ticket 2. Ticket 0 goes only with an error.
    return {ErrorCode::NoError, s.requests};
}

ReviewFlow::ErrorCode ReviewFlow::LaunchReviewFlow(const ReviewInfo& info) {
    State& s = state();
    if (s.launchError != ErrorCode::NoError) return s.launchError;
    s.launches.push_back(info.ticket);
    return ErrorCode::NoError;
}

const char* ReviewErrorName(ReviewFlow::ErrorCode code) {
    switch (code) {
        case ReviewFlow::ErrorCode::NoError: return "NoError";
        case ReviewFlow::ErrorCode::StoreNotFound: return "StoreNotFound";
        case ReviewFlow::ErrorCode::StoreOutdated: return "StoreOutdated";
        case ReviewFlow::ErrorCode::AccountNotFound: return "AccountNotFound";
        case ReviewFlow::ErrorCode::RequestFailed: return "RequestFailed";
        case ReviewFlow::ErrorCode::LaunchFailed: return "LaunchFailed";
    }
    return "Unknown";
}

}  // namespace Platform
