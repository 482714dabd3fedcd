#pragma once

// The scheduler of routines. Internal to the engine; game code uses Task.h.

#include <deque>
#include <vector>

#include "engine/core/Task.h"

namespace Engine {

class RoutineScheduler {
public:
    static RoutineScheduler& Get();

    /// Starts `root` as a routine that owns its frame, bound to `owner` when one is given (it
    /// stops with it). The first step runs now.
    RoutineHandle Start(Task<void> root, Behaviour* owner, std::string_view name);
    /// Starts `task` as a side routine: its frame stays with `task`, so destroying the task
    /// (its owner's frame ending) ends the routine.
    RoutineHandle StartSide(const Task<void>& task);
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
    RoutineHandle Launch(Task<void>::Handle root, bool ownsRoot, Behaviour* owner, std::string_view name);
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
