/*
 * Moves the object towards its target each frame, at once or by a share of the remaining way.
 */
#include "ui/helpers/motion/FollowTarget.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Tavrick::Components {

void FollowTarget::Update() {
    auto* t = target.Get();
    if (!t) return;
    Engine::Vector3 own = transform()->position(), goal = t->position();
    _destinationPosition = {FollowX ? goal.x : own.x, FollowY ? goal.y : own.y, FollowZ ? goal.z : own.z};
    if (lerpTime > 0) {
        float dt = unscaledTime ? Engine::Time::unscaledDeltaTime : Engine::Time::deltaTime;
        // With lerpTime 0.5 a frame of 0.1 s covers a fifth of the gap; the clamp keeps a long
        // frame from overshooting.
        float f = std::clamp(dt / lerpTime, 0.0f, 1.0f);
        transform()->SetPosition(own + (_destinationPosition - own) * f);
    } else {
        transform()->SetPosition(_destinationPosition);
    }
}

}  // namespace Tavrick::Components
