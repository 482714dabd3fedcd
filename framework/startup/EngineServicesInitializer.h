#pragma once

#include <string>

#include "engine/core/Task.h"
#include "framework/services/InjectService.h"
#include "framework/services/Service.h"

namespace Tavrick {

/// Starts the engine vendor's cloud services, which purchases and the engine's analytics need.
/// It always reports loaded, within `_timeout` seconds at most: a failed or unanswered start
/// sets `IsFailed` and logs an error instead of holding every save of the session back.
class EngineServicesInitializer : public Service {
    TAVRICK_SERVICE_BIND(EngineServicesInitializer)

public:
    std::string _environment = "production";
    /// Unscaled seconds the start may take.
    float _timeout = 10.0f;

    void Load() override;
    bool IsFailed() const { return _failed; }

private:
    Engine::Task<void> Initialize();
    Engine::Task<void> Timeout();
    void Finish(bool failed, const std::string& error);

    bool _failed = false;
    Engine::RoutineHandle _timeoutRoutine;
    Engine::RoutineHandle _initRoutine;
};

}  // namespace Tavrick
