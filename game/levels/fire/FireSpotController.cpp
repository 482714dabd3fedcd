/*
 * Models one burning spot whose power falls from 1 to 0 as water hits it. A particle collision
 * takes off one step of power and starts a short timer that blocks further steps until Update
 * clears it. SetFireAndSmokeSize passes the new power on to flames, smoke and the widget's bar.
 * Zero power raises OnFireQuenched at once, while OnFireSpotQuenched waits for the bar to run out.
 */
#include "game/levels/fire/FireSpotController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/levels/fire/FireSpotUI.h"

namespace Tavrick::Game::Levels::FireQuench {

void FireSpotController::Awake() {
    if (!_spotUI) _spotUI = GetComponentInChildren<FireSpotUI>(true);
    if (!fireParticleSystem)
        if (Engine::Transform* child = transform()->Find(DefaultFlamesChild))
            fireParticleSystem = child->gameObject()->GetComponent<Engine::ParticleSystem>();
}

void FireSpotController::Start() {
    // Read before the sizing call, which overwrites the radius.
    if (auto* flames = fireParticleSystem.Get()) _defaultRadius = flames->shape.radius;
    SetFireAndSmokeSize(1.0f);
}

FireSpotUI* FireSpotController::SpotUi() const { return _spotUI.Get(); }

void FireSpotController::SetColliderEnabled(bool enabled) {
    if (auto* collider = GetComponent<Engine::Collider>()) collider->SetEnabled(enabled);
}

// The order matters: the sizing call starts a bar tween with a callback, and ResetProgress then
// kills the tween and drops the callback, leaving a full bar with nothing pending.
void FireSpotController::ResetTimer() {
    isQuenched = false;
    _fireReducingTimerActive = false;
    _firePower = 1.0f;
    SetFireAndSmokeSize(1.0f);
    for (auto* ps : {fireParticleSystem.Get(), smokeParticleSystem_1.Get(), smokeParticleSystem_2.Get()})
        if (ps) ps->Play();
    if (FireSpotUI* ui = _spotUI.Get()) {
        ui->ResetProgress();
        ui->gameObject()->SetActive(false);
    }
    SetColliderEnabled(true);
}

void FireSpotController::Deactivate() {
    SetFireAndSmokeSize(0.0f);
    for (auto* ps : {fireParticleSystem.Get(), smokeParticleSystem_1.Get(), smokeParticleSystem_2.Get()})
        if (ps) ps->Stop();
}

void FireSpotController::SetFireAndSmokeSize(float p) {
    if (auto* flames = fireParticleSystem.Get()) {
        flames->shape.radius = p * _initFireShapeRadius * fireSize;
        flames->main.startSize = Engine::MinMaxCurve(fireSize * p * _initFireMinSize, p * _initFireMaxSize * fireSize);
    }
    if (auto* smoke = smokeParticleSystem_1.Get()) {
        smoke->shape.radius = p * _initSmokeShapeRadius * fireSize;
        smoke->main.startSize = _initSmokeSize * p * fireSize;
        smoke->main.startSpeed = fireSize * p * _initSmokeSpeed;
    }
    // The widget holds this callback until its bar is out or reset; the spot's end resets it,
    // so the callback never outlives the spot (and, this small, costs no allocation).
    if (FireSpotUI* ui = _spotUI.Get()) ui->SetProgress(p, [this] { OnFireSpotQuenched.Invoke(id); });
}

void FireSpotController::OnParticleCollision(Engine::GameObject&) {
    // Many particles can hit in one interval; the first one counts and the rest change nothing
    // until the timer ends.
    if (!_fireReducingTimerActive) {
        // Kept in single precision: with the defaults a spot takes six steps.
        const float step = 2.0f * _fireQuenchInterval / fireQuenchTime;
        // With the defaults a step is 0.2. Five steps leave a tiny positive rest through rounding,
        // and the sixth is cut off at 0.
        _firePower = std::max(0.0f, _firePower - step);
        SetFireAndSmokeSize(_firePower);
        _fireReducingTimerActive = true;
        _stepEndsAt = Engine::Time::time + static_cast<double>(_fireQuenchInterval);
        OnFireChanged.Invoke();
    }
    if (_firePower <= 0.0f && !isQuenched) {
        // Set before OnFireQuenched is raised, because the fire point's handler reads this flag on
        // its spots to decide whether all are out. It also keeps later collisions from raising the
        // event again.
        isQuenched = true;
        SetColliderEnabled(false);
        if (auto* flames = fireParticleSystem.Get()) flames->Stop();
        OnFireQuenched.Invoke();
    }
}

void FireSpotController::Update() {
    // The power step's timer, in scaled time; it stands still while the spot is inactive.
    if (_fireReducingTimerActive && Engine::Time::time >= _stepEndsAt) _fireReducingTimerActive = false;
}

void FireSpotController::OnDestroy() {
    if (FireSpotUI* ui = _spotUI.Get()) ui->ResetProgress();
}

}  // namespace Tavrick::Game::Levels::FireQuench
