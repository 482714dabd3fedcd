/*
 * Plays out a scripted start of the cloud services as a coroutine, over one static state that a
 * hook clears on engine reset.
 */
#include "platform/EngineCloudServices.h"

#include <stdexcept>

#include "engine/core/Engine.h"

namespace Platform {

EngineCloudServices::State& EngineCloudServices::state() {
    static State s;
    static bool hooked = false;
    // Guards against adding another reset hook on each call.
    if (!hooked) {
        hooked = true;
        Engine::OnReset([] { s = {}; });
    }
    return s;
}

void EngineCloudServices::ScriptNextStart(bool succeed, int framesLater, std::string error) {
    state().succeed = succeed;
    state().framesLater = framesLater;
    state().error = std::move(error);
}

Engine::Task<void> EngineCloudServices::InitializeAsync(const InitializationOptions& options) {
    State& s = state();
    s.starts.push_back(options.environmentName);
    // Copied before any suspension, so scripting another start or resetting during the wait leaves
    // this outcome unchanged.
    const bool succeed = s.succeed;
    const int frames = s.framesLater;
    const std::string error = s.error;
    if (frames < 0) {
        // The condition stays false, so the task never gets past this wait.
        co_await Engine::WaitUntil([] { return false; });
    }
    for (int i = 0; i < frames; ++i) co_await Engine::NextFrame();
    if (!succeed) throw std::runtime_error(error);
    state().initialized = true;
}

}  // namespace Platform
