#pragma once

#include <string>
#include <vector>

namespace Platform {

/// Stand-in for the store's in-app review flow: a request for review information, then the
/// launch of the flow with it. Headless it records both calls and answers what the test
/// scripted (by default: information, then a launch without error). Whether the player rated is
/// never told.
class ReviewFlow {
public:
    enum class ErrorCode { NoError, StoreNotFound, StoreOutdated, AccountNotFound, RequestFailed, LaunchFailed };

    /// What a request hands back: a ticket for the launch, or an error.
    struct ReviewInfo {
        ErrorCode error = ErrorCode::NoError;
        int ticket = 0;
    };
    struct State {
        ErrorCode requestError = ErrorCode::NoError;
        ErrorCode launchError = ErrorCode::NoError;
        int requests = 0;
        std::vector<int> launches;  // tickets launched
    };

    static ReviewInfo RequestReviewFlow();
    static ErrorCode LaunchReviewFlow(const ReviewInfo& info);

    // ---- scripting and records ----
    static void ScriptRequestError(ErrorCode code) { state().requestError = code; }
    static void ScriptLaunchError(ErrorCode code) { state().launchError = code; }
    static State& state();
};

/// The error code's name ("StoreNotFound").
const char* ReviewErrorName(ReviewFlow::ErrorCode code);

}  // namespace Platform
