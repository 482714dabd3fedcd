/*
 * Turns a finger or mouse drag into hose movement and water. Update reads the pointer while the
 * pump is active: a press records the starting point and starts the spray, holding aims the hands,
 * and a release stops the water. The press, release and activation paths set _isMouseDown first
 * and then call CheckWaterIfActive, which brings the particles and the capsule in line with it.
 */
#include "game/levels/fire/FirePumpController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/data/GameConstants.h"
#include "game/levels/settings/CheatsHelper.h"
#include "game/levels/settings/IVibrationService.h"
#include "game/levels/upgrades/UpgradeObject.h"

namespace Tavrick::Game::Levels::FireQuench {

void FirePumpController::Awake() {
    _isMouseDown = false;
    // The last button with the hose id wins, as the scene lists them.
    for (UpgradeObject* button : Engine::FindObjectsOfType<UpgradeObject>(true))
        if (button->Id == UpgradeId) Upgrade = button;
    CheckWaterIfActive();
}

void FirePumpController::Activate() {
    _isActive = true;
    _isMouseDown = false;
    CheckWaterIfActive();
}

// The press flag is dropped too, because Update stops reading input once the pump is inactive and
// would miss the release.
void FirePumpController::Deactivate() {
    _isActive = false;
    _isMouseDown = false;
    CheckWaterIfActive();
}

void FirePumpController::CheckWaterIfActive() {
    if (Engine::ParticleSystem* water = _waterParticle.Get()) {
        if (_isMouseDown) {
            // The cone angle is read anew whenever the water is switched on, so a changed upgrade
            // value takes effect at the next press.
            if (UpgradeObject* upgrade = Upgrade.Get()) water->shape.angle = upgrade->GetValue();
            water->Play(true);
        } else {
            water->Stop(true);
        }
    }
    if (Engine::GameObject* capsule = _waterCapsule.Get()) capsule->SetActive(_isMouseDown);
}

void FirePumpController::Press(Engine::Vector2 position) {
    _mouseStartPosition = position;
    // The rotation at the press is kept for the whole drag; Aim works from it and not from the
    // last frame's pose.
    if (Engine::Transform* hands = handsDummy.Get()) _handsStartRotation = hands->localRotation();
    _isMouseDown = true;
    CheckWaterIfActive();
}

void FirePumpController::Release() {
    _isMouseDown = false;
    CheckWaterIfActive();
}

void FirePumpController::Update() {
    if (!_isActive) return;
    Engine::Vector2 position;
    if (Engine::Input::touchSupported()) {
        if (Engine::Input::touchCount() == 0) return;
        Engine::Touch touch = Engine::Input::GetTouch(0);
        position = touch.position;
        // A cancelled touch is neither: the water runs on until a later touch ends.
        if (touch.phase == Engine::TouchPhase::Began) Press(position);
        else if (touch.phase == Engine::TouchPhase::Ended) Release();
    } else {
        Engine::Vector3 pointer = Engine::Input::mousePosition();
        position = {pointer.x, pointer.y};
        if (Engine::Input::GetMouseButtonDown(0)) Press(position);
        else if (Engine::Input::GetMouseButtonUp(0)) Release();
    }
    // Also runs in the frame of the press, with a drag of zero, but not in the frame of the
    // release, as Release has cleared the flag by then.
    if (_isMouseDown) Aim(position, Engine::Time::deltaTime);
}

void FirePumpController::Aim(Engine::Vector2 position, float dt) {
    const GameConstants& constants = GameConstants::Instance();
    const Engine::Vector2 d = position - _mouseStartPosition;
    const float s = constants.firePumpLookSpeed;
    // Vertical drag becomes pitch and horizontal drag yaw. With a speed of 0.1 and an unrotated
    // start, a drag of (100, 50) gives pitch -5 and yaw 10. The start rotation turns this vector;
    // it is not added to the angles.
    const Engine::Vector3 v = _handsStartRotation * Engine::Vector3(-d.y * s, d.x * s, 0.0f);
    const float vertical = constants.FirePumpVerticalAngle();
    const float horizontal = constants.FirePumpHorizontalAngle();
    // std::clamp needs its lower bound not above the upper one, so neither configured angle may be
    // negative.
    const float pitch = std::clamp(v.x, -vertical, vertical);
    const float yaw = std::clamp(v.y, -horizontal, horizontal);
    if (Engine::Transform* hands = handsDummy.Get()) hands->SetLocalEulerAngles({pitch, yaw, 0.0f});

    _tapticTime += dt;
    // The time adds up while spraying and carries over between presses, so short bursts together
    // also reach the next haptic tick.
    if (_tapticTime >= CheatsHelper::FirePumpTapticDelay) {
        if (auto* haptics = ServiceLocator::Get<IVibrationService>(true)) haptics->Selection();
        _tapticTime = 0.0f;
    }
}

}  // namespace Tavrick::Game::Levels::FireQuench
