/*
 * Lets a traffic car swerve by setting its animator's steering value and undoes that for the next
 * attempt. Awake remembers the start pose, GetOut starts the delayed swerve, and Respawn restores
 * pose, tag and steering. _isGetOutStarted ties them together: it blocks a second swerve and makes
 * collisions count only after the first.
 */
#include "game/levels/main/GetOutofRoadCarController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "game/levels/data/GameConstants.h"

namespace Tavrick::Game::Levels {

int GetOutofRoadCarController::SteeringReset() {
    static const int id = Engine::Animator::StringToHash("steeringReset");
    return id;
}

int GetOutofRoadCarController::Steering() {
    static const int id = Engine::Animator::StringToHash("steering");
    return id;
}

void GetOutofRoadCarController::Awake() {
    _startPos = transform()->position();
    _startRotation = transform()->rotation();
    if (!_animator) _animator = GetComponentInChildren<Engine::Animator>(true);
    if (Engine::Animator* animator = _animator.Get()) animator->updateMode = Engine::AnimatorUpdateMode::AnimatePhysics;
    if (!_rigidBody) _rigidBody = GetComponent<Engine::Rigidbody>();
}

void GetOutofRoadCarController::Respawn() {
    if (!gameObject()->activeInHierarchy()) return;
    gameObject()->tag = GameConstants::TrafficCarsTag;
    _isGetOutStarted = false;
    // A swerve still waiting out its random delay would otherwise steer the car after it was put
    // back.
    StopAllCoroutines();
    Engine::Rigidbody* body = _rigidBody.Get();
    // The body stays kinematic until pose and velocities are reset, so it rejoins the simulation
    // at rest.
    if (body) body->SetIsKinematic(true);
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetFloat(Steering(), 0.0f);
        animator->SetTrigger(SteeringReset());
    }
    // The pose is empty until Awake has run; the car then stays where it is.
    if (_startPos) transform()->SetPosition(*_startPos);
    if (_startRotation) transform()->SetRotation(*_startRotation);
    if (body) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
        body->SetIsKinematic(false);
    }
}

void GetOutofRoadCarController::GetOut() {
    if (_isGetOutStarted) return;
    _isGetOutStarted = true;
    StartCoroutine(GetOutRoutine(), "GetOutRoutine");
}

Engine::Task<void> GetOutofRoadCarController::GetOutRoutine() {
    co_await Engine::WaitForSeconds(Engine::Random::Range(0.0f, 0.5f));
    if (Engine::Animator* animator = _animator.Get()) animator->SetFloat(Steering(), _steerDirection);
    co_await Engine::NextFrame();
}

void GetOutofRoadCarController::OnCollisionEnter(const Engine::Collision& collision) {
    if (!_isGetOutStarted) return;
    const Engine::GameObject* other = collision.gameObject.Get();
    // Touching the player changes nothing: the car keeps its tag and goes on steering.
    if (other && other->CompareTag(GameConstants::PlayerTag)) return;
    // The traffic tag is gone until the next Respawn gives it back.
    gameObject()->tag = GameConstants::Untagged;
    if (Engine::Animator* animator = _animator.Get()) animator->SetFloat(Steering(), 0.0f);
}

}  // namespace Tavrick::Game::Levels
