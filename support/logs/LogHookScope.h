#pragma once

namespace Tavrick::Support {

/// Marks the log hooks of this thread as running. A line logged while one runs (by the hook
/// itself or by what it calls) is not fed back into the hooks, so a hook that logs cannot
/// recurse. Both log handlers share the mark.
class LogHookScope {
public:
    LogHookScope() { ++Depth(); }
    ~LogHookScope() { --Depth(); }
    LogHookScope(const LogHookScope&) = delete;
    LogHookScope& operator=(const LogHookScope&) = delete;

    /// Whether a hook of this thread is running.
    static bool Inside() { return Depth() > 0; }

private:
    static int& Depth() {
        thread_local int depth = 0;
        return depth;
    }
};

}  // namespace Tavrick::Support
