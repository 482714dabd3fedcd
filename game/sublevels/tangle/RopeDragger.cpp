/*
 * Tags the hose end for lookup and animates its lift off a hydrant as a single replaceable
 * sequence.
 */
#include "game/sublevels/tangle/RopeDragger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/levels/data/GameConstants.h"

namespace Tavrick::Sublevels {

void RopeDragger::Start() { gameObject()->tag = std::string(GameConstants::RopeDragger); }

void RopeDragger::Disconnect(float height) {
    // A lift still running would go on moving the same transform against the new one.
    _sequence.Kill();
    Engine::Transform* t = transform();
    const Engine::Vector3 p = t->position();
    const float duration = GameConstants::Instance().DraggerDisconnectDuration();
    // Join runs the turn alongside the move, so both finish after one duration.
    _sequence = Engine::Tweens::NewSequence()
                    .Append(Engine::Tweens::Move(t, {p.x, height, p.z}, duration).SetEase(Engine::Ease::Linear))
                    .Join(Engine::Tweens::Rotate(t, {90, 0, 0}, duration).SetEase(Engine::Ease::Linear))
                    .SetTarget(this);
}

}  // namespace Tavrick::Sublevels
