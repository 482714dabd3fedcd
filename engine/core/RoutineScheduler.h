#pragma once

// The scheduler of routines. Internal to the engine; game code uses Task.h.

#include <deque>
#include <vector>

#include "engine/core/Task.h"

namespace Engine {

class RoutineScheduler {
public:
    static RoutineScheduler& Get();

    RoutineHandle Start(std::coroutine_handle<> root, bool ownsRoot, Behaviour* owner, std::string_view name);
    /// Resumes routines whose wait of `kind` (or any time / condition wait for `NextFrame`) is
    /// satisfied.
    void RunPhase(WaitKind phase);
    void Stop(RoutineState* s);
    void StopAllFor(Behaviour* owner);
    void StopByName(Behaviour* owner, std::string_view name);
    void StopAll();
    size_t ActiveCount() const { return active_.size(); }

    void Suspend(RoutineState* s, std::coroutine_handle<> leaf, const WaitAwaiter& w);
    void SuspendExternal(RoutineState* s, std::coroutine_handle<> leaf);
    void Wake(RoutineState* s);
    /// Called when a task frame dies: a side routine whose frame it is ends with it.
    void OnFrameDestroyed(std::coroutine_handle<> h);

private:
    RoutineState* Acquire();
    void Resume(RoutineState* s);
    void Finish(RoutineState* s);
    bool Due(RoutineState* s, WaitKind phase) const;
    void Compact();

    std::deque<RoutineState> pool_;
    std::vector<RoutineState*> free_;
    std::vector<RoutineState*> active_;
    bool dirty_ = false;
    int phaseDepth_ = 0;
    int sideCount_ = 0;  // running routines whose frames other tasks own
};

}  // namespace Engine
