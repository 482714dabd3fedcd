#include "framework/saves/DebouncedSave.h"

#include "engine/core/Component.h"

namespace Tavrick::Saves {

DebouncedSave::DebouncedSave(Engine::Behaviour& owner, float delay, std::function<void()> write)
    : _owner(owner), _delay(delay), _write(std::move(write)) {}

void DebouncedSave::Request(bool now) {
    // A forced request does not wait for one already pending: it writes now (the pending one with it).
    if (_needBeSaved && !now) return;
    _needBeSaved = true;
    if (now) {
        Write();
        return;
    }
    _pendingWrite = _owner.StartCoroutine(Wait(), "InvokedSave");
    if (!_pendingWrite.IsRunning() && _needBeSaved) Write();  // cannot wait: write now
}

void DebouncedSave::Flush() {
    if (_needBeSaved) Write();
}

void DebouncedSave::Cancel() {
    _needBeSaved = false;
    _pendingWrite.Stop();
}

Engine::Task<void> DebouncedSave::Wait() {
    co_await Engine::WaitForSecondsUnscaled(_delay);
    _pendingWrite = {};  // this routine is the pending write; Write must not stop it
    if (_needBeSaved) Write();
}

void DebouncedSave::Write() {
    Cancel();
    if (_write) _write();
}

}  // namespace Tavrick::Saves
