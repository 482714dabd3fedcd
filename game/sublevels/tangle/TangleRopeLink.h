#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/sublevels/tangle/TangleTypes.h"

namespace Engine {
class Rigidbody;
class RopeLink;
}  // namespace Engine

namespace Tavrick::Sublevels {

/// The tangle level's state on one hose link. The engine's link counts the colliders it
/// touches; this one tells it to leave out its own tag, "Ground" and "Untagged", and reads the
/// state from the count, so a link lying on two other hoses stays in contact until both
/// contacts have ended.
class TangleRopeLink : public Engine::Behaviour {
public:
    /// `OtherRopeCollision` while the link touches anything that counts.
    CollisionState state() const;
    /// The link's rigid body, taken on the link's first frame (null: the link is skipped by
    /// every slow-down and lock).
    Engine::Rigidbody* rigidbody() const { return _rigidbody.Get(); }
    Engine::RopeLink* link() const { return _link.Get(); }

    void Awake() override;
    void Start() override;

private:
    Engine::Ref<Engine::RopeLink> _link;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
};

}  // namespace Tavrick::Sublevels
