#pragma once

#include <functional>

#include "engine/core/Task.h"
#include "engine/web/WebRequest.h"

namespace Engine {

/// Asynchronous web requests. Transfers advance in the frame's input phase without blocking
/// it, and completions are delivered there, on the main thread, in the order they finish.
/// `Engine::Reset` drops every pending request without calling back.
class Web {
public:
    using Callback = std::function<void(const WebResponse&)>;

    /// Starts the request; `onComplete` runs once in a later frame (never inside this call).
    /// Returns an id for `Abort` and `IsPending`.
    static int Send(WebRequest request, Callback onComplete);
    /// The same as a task: a routine can `co_await Web::SendAsync(r)`.
    static Task<WebResponse> SendAsync(WebRequest request);

    /// Ends a pending request now; its callback runs at once with `WebError::Aborted`, or not
    /// at all when `notify` is false (an owner that is going away). False when the id is not
    /// pending.
    static bool Abort(int id, bool notify = true);
    static bool IsPending(int id);
    static int PendingCount();

    /// Waits up to `maxSeconds` of wall time for network activity of the pending requests,
    /// returning early when there is some (or at once when none is pending). For tests and
    /// tools that pump frames while a loopback server answers; game code never calls it.
    static void WaitForActivity(double maxSeconds);
};

}  // namespace Engine
