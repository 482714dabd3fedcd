/*
 * Holds the burning state of one bin and plays its fire and smoke animations to match. DoExplosion
 * succeeds once per lighting, and ResetExplosionTrigger makes it possible again.
 */
#include "game/sublevels/shooter/ShootingExplosionTrigger.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"

namespace Tavrick::Sublevels {

bool ShootingExplosionTrigger::DoExplosion() {
    if (!IsOnFire) return false;
    // Cleared before the event, because ShooterSublevel reads the flags of its triggers inside the
    // handler; set later, the last bin would still count as burning.
    IsOnFire = false;
    OnExplosionHandler.Invoke();
    if (!_fireAnimator) {
        Engine::Debug::LogError("_fireAnimator == null");
    } else if (!_smokeAnimator) {
        Engine::Debug::LogError("_smokeAnimator == null");
    } else {
        _fireAnimator->Play("FIRE_TRASH_FADE");
        _smokeAnimator->Play("SMOKE_TRASH_FADE");
    }
    return true;
}

void ShootingExplosionTrigger::ResetExplosionTrigger() {
    IsOnFire = true;
    // HideFires may have switched this object off.
    if (Engine::GameObject* fire = _fireObject.Get()) fire->SetActive(true);
    if (Engine::Animator* a = _fireAnimator.Get()) a->Play("FIRE_TRASH_DEFAULT");
    if (Engine::Animator* a = _smokeAnimator.Get()) a->Play("SMOKE_TRASH_DEFAULT");
}

void ShootingExplosionTrigger::HideFires() {
    if (Engine::GameObject* fire = _fireObject.Get()) fire->SetActive(false);
}

}  // namespace Tavrick::Sublevels
