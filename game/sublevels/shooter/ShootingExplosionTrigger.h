#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine

namespace Tavrick::Sublevels {

/// A burning bin's fire trigger: a bomb entering it puts the fire out.
class ShootingExplosionTrigger : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> _fireObject;
    Engine::Ref<Engine::Animator> _fireAnimator;
    Engine::Ref<Engine::Animator> _smokeAnimator;
    /// Raised when the fire goes out.
    Engine::Event<> OnExplosionHandler;
    bool IsOnFire = true;

    /// True when the bin was burning; the fire is out afterwards.
    bool DoExplosion();
    /// Lights the fire again.
    void ResetExplosionTrigger();
    void HideFires();
};

}  // namespace Tavrick::Sublevels
