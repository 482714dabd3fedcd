#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tavrick {

/// Activates the first scene's entry object once per process and keeps it across scenes; a
/// first scene loaded again leaves its own entry object inactive.
class ProjectEntryPoint : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> entryPointObject;

    static bool ProjectEntryPointAlreadyAdded() { return _alreadyAdded; }
    /// Test fixtures call it in SetUp.
    static void ResetForTests() { _alreadyAdded = false; }

protected:
    void Awake() override;

private:
    static inline bool _alreadyAdded = false;
};

}  // namespace Tavrick
