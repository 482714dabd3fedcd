/*
 * Turns a dashboard needle by mapping a reading to an angle and easing the local rotation toward
 * it; disabling snaps the needle back to its start angle.
 */
#include "game/levels/truck/Speedometer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "framework/utils/MathUtils.h"

namespace Tavrick::Game::Levels {

void Speedometer::Progress(float value, float from, float to) {
    float angle = Utils::MathUtils::Remap(value, from, to, _startAngle, _maxAngle);
    Engine::Quaternion goal = Engine::Quaternion::AngleAxis(angle, Engine::Vector3::forward());
    Engine::Transform* t = transform();
    // Each call covers deltaTime * 10 of the remaining arc, about a sixth at 60 frames per second,
    // so the needle arrives only over repeated calls.
    t->SetLocalRotation(Engine::Quaternion::Slerp(t->localRotation(), goal, Engine::Time::deltaTime * 10));
}

void Speedometer::OnDisable() {
    transform()->SetLocalRotation(Engine::Quaternion::AngleAxis(_startAngle, Engine::Vector3::forward()));
}

}  // namespace Tavrick::Game::Levels
