#include "game/sublevels/shooter/ShooterBombController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/sublevels/shooter/ShootingExplosionTrigger.h"

namespace Tavrick::Sublevels {

void ShooterBombController::Awake() {
    HideExplosion();
    ShowBomb();
}

void ShooterBombController::Reset() {
    ShowBomb();
    isExploded = false;
}

void ShooterBombController::ShowBomb() {
    if (Engine::GameObject* bomb = _bombObject.Get()) bomb->SetActive(true);
}

void ShooterBombController::HideExplosion() {
    if (Engine::GameObject* splash = _explosionObject.Get()) splash->SetActive(false);
}

void ShooterBombController::DoBombExplosion() {
    if (isExploded) return;
    isExploded = true;
    if (Engine::GameObject* splash = _explosionObject.Get()) {
        // Off and on again restarts the effect.
        splash->SetActive(false);
        splash->SetActive(true);
        splash->transform()->SetPosition(transform()->position() + Engine::Vector3(0, 0.15f, 0));
    }
    if (Engine::GameObject* bomb = _bombObject.Get()) bomb->SetActive(false);
}

void ShooterBombController::OnCollisionEnter(const Engine::Collision& collision) {
    if (collision.name == GroundName) return;
    // Only a bomb in flight counts a contact: one that burst (its 3 s up, say) and is back at the
    // throw point would otherwise start a reset that pulls the next bomb out of the air.
    if (collisionOccured || isExploded) return;
    collisionOccured = true;
    OnBombCollisionHandler.Invoke();
}

bool ShooterBombController::IsWholeAndInFlight() const {
    if (isExploded) return false;
    // At rest on the throw point the bomb's body is kinematic.
    const auto* body = GetComponent<Engine::Rigidbody>();
    return !body || !body->isKinematic();
}

void ShooterBombController::OnTriggerEnter(Engine::Collider& other) {
    // A burst bomb still falls for a moment, and one at rest waits for its throw: neither puts
    // a fire out.
    if (!IsWholeAndInFlight()) return;
    auto* trigger = other.GetComponent<ShootingExplosionTrigger>();
    if (!trigger || !trigger->DoExplosion()) return;
    OnTrashBinExplosion.Invoke();
    DoBombExplosion();
}

}  // namespace Tavrick::Sublevels
