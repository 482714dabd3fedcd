/*
 * Moves a hose end onto the hydrant with a timed tween, keeping the hydrant marked with the hose's
 * colour from the start of Connect until Disconnect, which also ends the tween.
 */
#include "game/sublevels/tangle/FireHydrant.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/levels/data/GameConstants.h"

namespace Tavrick::Sublevels {

Engine::Vector3 FireHydrant::SnapPosition() const {
    if (Engine::Transform* point = snapPoint.Get()) return point->position();
    return transform()->position();
}

void FireHydrant::Connect(Engine::Transform* dragger, RopeType type, std::function<void()> callback) {
    _connectedType = type;
    // Only one snap may run per hydrant, so an earlier one is ended before a new one is built.
    _snapSequence.Kill();
    // Without a dragger the colour is still recorded, but nothing moves and the callback does not
    // run.
    if (!dragger) return;
    const float duration = GameConstants::Instance().SnapHydrantDuration();
    Engine::Sequence sequence = Engine::Tweens::NewSequence()
                                    .Append(Engine::Tweens::Move(dragger, SnapPosition(), duration)
                                                .SetEase(Engine::Ease::Linear))
                                    .SetUpdate(Engine::TweenUpdate::FixedStep)
                                    .SetTarget(this);
    if (callback) sequence.OnComplete(std::move(callback));
    _snapSequence = sequence;
}

void FireHydrant::Disconnect() {
    _connectedType = RopeType::Empty;
    _snapSequence.Kill();
    _snapSequence = {};
}

}  // namespace Tavrick::Sublevels
