#pragma once

#include <functional>

#include "engine/core/Task.h"
#include "engine/web/WebRequest.h"

namespace Engine {

/// Asynchronous web requests. Transfers run on a worker thread, off the frame clock; their
/// completions are delivered in the frame's input phase, on the main thread, in the order they
/// finished. A request stays pending (`IsPending`, `PendingCount`) until its callback has run.
/// `Engine::Reset` drops every pending request without calling back. Main thread only.
class Web {
public:
    using Callback = std::function<void(const WebResponse&)>;

    /// Starts the request; `onComplete` runs once in a later frame (never inside this call).
    /// Returns an id for `Abort` and `IsPending`.
    static int Send(WebRequest request, Callback onComplete);
    /// The same as a task: a routine can `co_await Web::SendAsync(r)`.
    static Task<WebResponse> SendAsync(WebRequest request);

    /// Ends a pending request now, also one whose transfer has finished but not been delivered:
    /// its callback runs at once with `WebError::Aborted`, or not at all when `notify` is false
    /// (an owner that is going away). False when the id is not pending.
    static bool Abort(int id, bool notify = true);
    static bool IsPending(int id);
    static int PendingCount();

    /// Waits up to `maxSeconds` of wall time until a transfer has finished and waits for the
    /// next input phase (at once when none is pending); whether one has. For tests and tools
    /// that pump frames while a loopback server answers; game code never calls it.
    static bool WaitForActivity(double maxSeconds);
};

}  // namespace Engine
