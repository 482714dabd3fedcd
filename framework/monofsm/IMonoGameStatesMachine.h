#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Tavrick::Services::MonoFsm {

/// A state machine whose states are scene objects.
class IMonoGameStatesMachine {
public:
    virtual ~IMonoGameStatesMachine() = default;
    /// Raised once a new state is shown.
    virtual Engine::Event<>& OnStateChanged() = 0;
    /// The id of the state last asked for (it is shown a frame, plus the delay, later).
    virtual const std::string& CurrentState() const = 0;
    /// Asks for a change after `delay` seconds of game time; returns at once.
    virtual void SetState(const std::string& id, float delay) = 0;
};

}  // namespace Tavrick::Services::MonoFsm
