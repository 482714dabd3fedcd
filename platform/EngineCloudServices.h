#pragma once

#include <string>
#include <vector>

#include "engine/core/Task.h"

namespace Platform {

/// Options of the engine vendor's cloud-services start.
struct InitializationOptions {
    std::string environmentName;
};

/// Stand-in for the engine vendor's cloud services: a start that succeeds or fails, at once or
/// some frames later, or never answers, as a test scripts it. It records every start.
class EngineCloudServices {
public:
    /// `options` is read before the first suspension only.
    /// Completes when the scripted answer arrives; a failure ends the task with an error
    /// (std::runtime_error carrying the scripted text).
    static Engine::Task<void> InitializeAsync(const InitializationOptions& options);
    static bool IsInitialized() { return state().initialized; }

    // ---- scripting and records ----
    /// The next start answers after `framesLater` frames (0: at once; negative: never), with
    /// success or the failure text.
    static void ScriptNextStart(bool succeed, int framesLater = 0,
                                std::string error = "initialization failed");
    /// The environment names of the starts received, in order.
    static const std::vector<std::string>& Starts() { return state().starts; }
    static void ResetForTests() { state() = {}; }

private:
    struct State {
        bool succeed = true;
        int framesLater = 0;
        std::string error;
        bool initialized = false;
        std::vector<std::string> starts;
    };
    static State& state();
};

}  // namespace Platform
