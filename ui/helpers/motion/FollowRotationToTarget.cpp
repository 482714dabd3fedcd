/*
 * Copies one target's position each frame and turns about y towards another target's yaw.
 */
#include "ui/helpers/motion/FollowRotationToTarget.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace Tavrick::Components {

void FollowRotationToTarget::Update() {
    if (auto* p = targetPosition.Get()) transform()->SetPosition(p->position());
    auto* r = targetRotation.Get();
    if (!r) return;
    // The signed shortest way: from 350 to 20 degrees gives 30, not yet past the default snap.
    float d = Engine::Mathf::DeltaAngle(transform()->eulerAngles().y, r->eulerAngles().y);
    if (std::fabs(d) > angleSnap) transform()->Rotate({0, d * speed * Engine::Time::deltaTime, 0});
}

}  // namespace Tavrick::Components
