#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {
class ParticleSystem;
}

class UpgradeObject;

namespace Tavrick::Game::Levels::FireQuench {

/// The hose in the driver's hands at a fire point: drag to aim, hold to spray.
class FirePumpController : public Engine::Behaviour {
public:
    /// The id of the hose upgrade button whose value is the spray's cone angle.
    static constexpr const char* UpgradeId = "FIRE HOSE";

    /// The hands and hose that rotate to aim.
    Engine::Ref<Engine::Transform> handsDummy;
    Engine::Vector2 _mouseStartPosition;
    Engine::Quaternion _handsStartRotation;
    /// Spraying.
    bool _isMouseDown = false;
    /// The camera's view at the fire point.
    Engine::Ref<Engine::Transform> _cameraTargetPoint;
    Engine::Ref<Engine::ParticleSystem> _waterParticle;
    /// Shown while spraying.
    Engine::Ref<Engine::GameObject> _waterCapsule;
    float _tapticTime = 0.0f;
    Engine::Ref<UpgradeObject> Upgrade;
    /// Takes input.
    bool _isActive = false;

    Engine::Transform* CameraTargetPoint() const { return _cameraTargetPoint.Get(); }
    void Activate();
    void Deactivate();
    /// Starts or stops the water (with its child systems) to match the finger.
    void CheckWaterIfActive();

    void Awake() override;
    void Update() override;

private:
    void Press(Engine::Vector2 position);
    void Release();
    void Aim(Engine::Vector2 position, float dt);
};

}  // namespace Tavrick::Game::Levels::FireQuench
