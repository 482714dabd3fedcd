#pragma once

#include "engine/core/Component.h"

namespace Tavrick::Components {

/// Turns towards the target's yaw only while more than `angleSnap` degrees off it.
class FollowRotationToTarget : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> targetPosition;
    Engine::Ref<Engine::Transform> targetRotation;
    float angleSnap = 30;
    float speed = 5;

protected:
    void Update() override;
};

}  // namespace Tavrick::Components
