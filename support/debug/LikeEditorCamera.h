#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/GUI.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Tavrick::Debuging {

/// A free inspection camera driven like an editor's scene view: wheel zoom, middle-button pan,
/// WASD flight (faster with Left Shift), right-button look-around, Left Alt + left button orbit
/// around a target picked with F (the picked object flashes red for 0.2 s).
class LikeEditorCamera : public Engine::Behaviour {
public:
    static constexpr float kTintSeconds = 0.2f;
    static constexpr float kSelectDistance = 2147483648.0f;

    float ZoomFactor = 10;
    float MaxYOrbitLimit = 45;
    float OrbitXSpeed = 50;
    float OrbitYSpeed = 100;
    float LookAroundSpeed = 5;
    float MoveSpeed = 5;
    float PanSpeed = 10;
    float _distanceOrbit = 10;
    bool ShowGUIHelp = false;
    Engine::Ref<Engine::Transform> OrbitTarget;

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::Transform> _transform;
    bool _isTinting = false;
    bool _isOrbit = false;
    bool _isLook = false;
    bool _isMove = false;
    bool _isPan = false;
    Engine::Vector3 _movePos;
    Engine::Vector3 _mouseLastPosition;
    float _x = 0;
    float _y = 0;
    Engine::Vector3 _eulerAngles;
    float _yaw = 0;
    float _pitch = 0;
    Engine::Vector3 _orbitPoint;
    Engine::GUIStyle labelStyle;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void OnGUI();
    void Pan();
    void MoveOrZoom();
    void LookAround();
    void Orbit();
    Engine::Task<void> RestoreTint(Engine::Color remembered);
    Engine::Vector3 MouseViewport() const;

    bool _started = false;
    Engine::Subscription _gui;
};

}  // namespace Tavrick::Debuging
