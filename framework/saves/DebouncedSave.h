#pragma once

#include <functional>

#include "engine/core/Task.h"

namespace Engine {
class Behaviour;
}

namespace Tavrick::Saves {

/// The write delay of the save services. The first request waits `delay` unscaled seconds (so
/// a paused time scale cannot hold a save back) and every request during the wait joins that
/// one write, a forced one included; a forced request with nothing waiting writes at once. An
/// owner that cannot run routines (inactive) writes at once rather than never.
/// The owner keeps this as a member: the wait runs as the owner's routine.
class DebouncedSave {
public:
    DebouncedSave(Engine::Behaviour& owner, float delay, std::function<void()> write);

    /// Asks for a write, at once when `now` and nothing waits.
    void Request(bool now);
    /// Writes at once when a write waits (the game pauses or quits).
    void Flush();
    /// Drops the waiting write.
    void Cancel();
    /// A write was requested and has not run yet.
    bool IsPending() const { return _needBeSaved; }

private:
    Engine::Task<void> Wait();
    void Write();

    Engine::Behaviour& _owner;
    float _delay;
    std::function<void()> _write;
    bool _needBeSaved = false;
    Engine::RoutineHandle _pendingWrite;
};

}  // namespace Tavrick::Saves
