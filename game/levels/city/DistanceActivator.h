#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

/// Fires its object's animator trigger once, when the target first comes within `Distance`;
/// checks every `CheckDelay` seconds of game time from the first frame. Disabling the object
/// before that ends the watch for good.
class DistanceActivator : public Engine::Behaviour {
public:
    float Distance = 10;
    float CheckDelay = 1;
    Engine::Ref<Engine::Transform> Targ;
    std::string ActivateAnimName;

    void Start() override;

private:
    Engine::Task<void> Watch();
};
