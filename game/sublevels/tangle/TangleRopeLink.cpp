/*
 * Sets the contact filter on the engine's link once, then translates its contact flag into the
 * tangle's collision state on request.
 */
#include "game/sublevels/tangle/TangleRopeLink.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RopeLink.h"
#include "game/levels/data/GameConstants.h"

namespace Tavrick::Sublevels {

void TangleRopeLink::Awake() {
    _rigidbody = GetComponent<Engine::Rigidbody>();
    _link = GetComponent<Engine::RopeLink>();
    if (Engine::RopeLink* link = _link.Get()) {
        // Neighbouring links of one hose share a tag, so their contacts must not count as a
        // tangle.
        link->ignoreSameTag = true;
        link->ignoredTags = {std::string(GameConstants::GroundTag), std::string(GameConstants::Untagged)};
    }
}

void TangleRopeLink::Start() { _rigidbody = GetComponent<Engine::Rigidbody>(); }

CollisionState TangleRopeLink::state() const {
    // Without an engine link the answer is None.
    const Engine::RopeLink* link = _link.Get();
    return link && link->inContact() ? CollisionState::OtherRopeCollision : CollisionState::None;
}

}  // namespace Tavrick::Sublevels
