/*
 * Declares a component that follows a target's position on chosen axes.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tavrick::Components {

class FollowTarget : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> target;
    // In seconds; 0 or less jumps straight to the target.
    float lerpTime = 0;
    bool unscaledTime = false;
    bool FollowX = true, FollowY = true, FollowZ = true;

protected:
    void Update() override;

private:
    Engine::Vector3 _destinationPosition;
};

}  // namespace Tavrick::Components
