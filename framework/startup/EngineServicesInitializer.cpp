/*
 * Races the start of the cloud services against a timer, as two coroutines that both end in
 * Finish. The first to get there decides the outcome, and either way the service is reported
 * loaded, so start-up goes on.
 */
#include "framework/startup/EngineServicesInitializer.h"

#include <exception>

#include "engine/core/Debug.h"
#include "platform/EngineCloudServices.h"

namespace Tavrick {

void EngineServicesInitializer::Load() {
    Engine::Debug::Log("EngineServicesInitializer: Initializing EngineServices now...", this);
    _timeoutRoutine = StartCoroutine(Timeout(), "Timeout");
    _initRoutine = StartCoroutine(Initialize(), "Initialize");
}

Engine::Task<void> EngineServicesInitializer::Initialize() {
    Platform::InitializationOptions options{_environment};
    std::string error;
    try {
        co_await Platform::EngineCloudServices::InitializeAsync(options);
    } catch (const std::exception& e) {
        error = e.what();
        // Success and failure are told apart by this text alone, so an exception without a message
        // must still give some.
        if (error.empty()) error = "unknown error";
    }
    Finish(!error.empty(), error);
}

Engine::Task<void> EngineServicesInitializer::Timeout() {
    co_await Engine::WaitForSecondsUnscaled(_timeout);
    _initRoutine.Stop();
    Finish(true, "no answer in " + std::to_string(static_cast<int>(_timeout)) + " s");
}

void EngineServicesInitializer::Finish(bool failed, const std::string& error) {
    // After a failed start the timer is left running; its later call ends here.
    if (IsLoaded()) return;
    if (failed) {
        _failed = true;
        Engine::Debug::LogError("EngineServicesInitializer: Initializing EngineServices failed - " + error,
                                this);
    }
    if (!failed) _timeoutRoutine.Stop();
    ServiceLoadingComplete();
}

}  // namespace Tavrick
