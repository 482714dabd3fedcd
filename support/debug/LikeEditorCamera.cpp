/*
 * Turns mouse and keyboard input into camera motion in LateUpdate, while FixedUpdate picks the
 * object to orbit with a ray under the mouse. The steps share the _is flags, and since Orbit runs
 * last, MoveOrZoom and LookAround see the orbit state of the frame before. The view angles are
 * held twice, as _yaw/_pitch for LookAround and _y/_x for Orbit, and whichever of the two turns
 * the camera copies its result to the other pair. Nothing moves until Start has filled these
 * fields and set _started.
 */
#include "support/debug/LikeEditorCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Tavrick::Debuging {

namespace {

// Scales mouse movement to degrees: with the default speeds and a distance of 10, a Mouse X of 1
// turns 50 * 10 * 0.02 = 10 degrees and a Mouse Y of 1 tilts 100 * 0.02 = 2 degrees.
constexpr float kOrbitStep = 0.02f;

}  // namespace

void LikeEditorCamera::Start() {
    labelStyle = Engine::GUIStyle{};
    labelStyle.bold = true;
    _transform = transform();
    _camera = GetComponent<Engine::Camera>();
    _eulerAngles = transform()->eulerAngles();
    _x = _eulerAngles.y;
    _y = _eulerAngles.x;
    // Here _yaw holds the x angle and _pitch the y angle: a start at (30, 90, 0) gives _yaw 30,
    // _pitch 90, _x 90 and _y 30.
    _yaw = _eulerAngles.x;
    _pitch = _eulerAngles.y;
    // Needs _camera, set above, so that the first Pan compares two positions in the same
    // coordinates.
    _mouseLastPosition = MouseViewport();
    _started = true;
}

void LikeEditorCamera::OnEnable() {
    Engine::Ref<LikeEditorCamera> self = this;
    _gui = Engine::GUI::OnGUI().Subscribe([self] {
        if (auto* me = self.Get()) me->OnGUI();
    });
}

void LikeEditorCamera::OnDisable() { _gui = {}; }

void LikeEditorCamera::OnGUI() {
    if (!ShowGUIHelp) return;
    Engine::GUI::DrawLabel({10, 10, 400, 20}, "Zoom:Scroll MouseWheel.", labelStyle);
    Engine::GUI::DrawLabel({10, 30, 500, 20}, "Pan:Press and hold MouseWheel Button and Move.", labelStyle);
    Engine::GUI::DrawLabel({10, 50, 500, 20}, "Orbit:Press Left Alt and hold mouse left button.", labelStyle);
    Engine::GUI::DrawLabel({10, 70, 500, 20}, "Select orbit transform:Press F key in scene to select orbit center.",
                           labelStyle);
    Engine::GUI::DrawLabel({10, 90, 500, 20},
                           "Movement:Press WASD for move in directions, speed Up with Left Shift.", labelStyle);
}

Engine::Vector3 LikeEditorCamera::MouseViewport() const {
    const Engine::Vector3 mouse = Engine::Input::mousePosition();
    if (Engine::Camera* camera = _camera.Get()) return camera->ScreenToViewportPoint(mouse);
    return mouse;
}

void LikeEditorCamera::FixedUpdate() {
    // While the tint lasts, another pick would swap OrbitTarget under RestoreTint and could
    // remember red as the object's own colour.
    if (!_started || !Engine::Input::GetKeyDown(Engine::KeyCode::F) || _isOrbit || _isTinting) return;
    Engine::Camera* camera = _camera.Get();
    if (!camera) return;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(camera->ScreenPointToRay(Engine::Input::mousePosition()), hit, kSelectDistance))
        return;
    Engine::Collider* collider = hit.collider.Get();
    if (!collider) return;
    auto* renderer = collider->GetComponent<Engine::Renderer>();
    Engine::Material* material = renderer ? renderer->material() : nullptr;
    // The target must be set before the tint routine runs: it restores the target's colour.
    OrbitTarget = collider->transform();
    _distanceOrbit = hit.distance;
    if (material && material->HasProperty("_Color")) {
        const Engine::Color remembered = material->color();
        material->SetColor(Engine::Color::red());
        _isTinting = true;
        StartCoroutine(RestoreTint(remembered), "RestoreTint");
    }
}

Engine::Task<void> LikeEditorCamera::RestoreTint(Engine::Color remembered) {
    co_await Engine::WaitForSeconds(kTintSeconds);
    if (Engine::Transform* target = OrbitTarget.Get())
        if (auto* renderer = target->GetComponent<Engine::Renderer>())
            if (Engine::Material* material = renderer->material()) material->SetColor(remembered);
    // Cleared even if the target is gone, or no further pick would be accepted.
    _isTinting = false;
}

void LikeEditorCamera::LateUpdate() {
    if (!_started) return;
    Pan();
    MoveOrZoom();
    LookAround();
    Orbit();
}

void LikeEditorCamera::Pan() {
    const Engine::Vector3 mouse = MouseViewport();
    const Engine::Vector3 moved = mouse - _mouseLastPosition;
    // Updated in frames without a pan too, so a new pan starts from the current position and does
    // not jump.
    _mouseLastPosition = mouse;
    _isPan = !_isMove && Engine::Input::GetMouseButton(2);
    if (!_isPan) return;
    transform()->Translate({-moved.x * PanSpeed, -moved.y * PanSpeed, 0});
}

void LikeEditorCamera::MoveOrZoom() {
    if (_isOrbit) return;
    const float scroll = Engine::Input::mouseScrollDelta().y;
    if (scroll != 0) transform()->Translate({0, 0, scroll * ZoomFactor});
    using Engine::Input;
    using Engine::KeyCode;
    // A later key of the four replaces an earlier one.
    const struct {
        KeyCode key;
        Engine::Vector3 movement;
    } keys[] = {{KeyCode::W, {0, 0, MoveSpeed}},
                {KeyCode::S, {0, 0, -MoveSpeed}},
                {KeyCode::A, {-MoveSpeed, 0, 0}},
                {KeyCode::D, {MoveSpeed, 0, 0}}};
    _isMove = false;
    for (const auto& k : keys)
        if (Input::GetKey(k.key)) {
            _movePos = k.movement;
            // Set even during a pan: this frame's move is skipped below, and the next Pan sees the
            // flag and gives way to the keys.
            _isMove = true;
        }
    if (!_isMove || _isPan) return;
    const float boost = Input::GetKey(KeyCode::LeftShift) ? 2.0f : 1.0f;
    // With MoveSpeed 5, Left Shift and a 0.02 s frame the step is 5 * 0.02 * 2 = 0.2 units.
    transform()->Translate(_movePos * (Engine::Time::deltaTime * boost));
}

void LikeEditorCamera::LookAround() {
    _isLook = !_isOrbit && Engine::Input::GetMouseButton(1);
    if (!_isLook) return;
    _yaw -= Engine::Input::GetAxis("Mouse Y") * LookAroundSpeed;
    _pitch += Engine::Input::GetAxis("Mouse X") * LookAroundSpeed;
    transform()->SetEulerAngles({_yaw, _pitch, 0});
    const Engine::Vector3 angles = transform()->eulerAngles();
    _x = angles.y;
    _y = angles.x;
}

void LikeEditorCamera::Orbit() {
    Engine::Transform* target = OrbitTarget.Get();
    _orbitPoint = target ? target->position() : Engine::Vector3{};
    _isOrbit = Engine::Input::GetKey(Engine::KeyCode::LeftAlt) && Engine::Input::GetMouseButton(0);
    if (!_isOrbit) return;
    _x += Engine::Input::GetAxis("Mouse X") * OrbitXSpeed * _distanceOrbit * kOrbitStep;
    _y -= Engine::Input::GetAxis("Mouse Y") * OrbitYSpeed * kOrbitStep;
    // Wrapping before the clamp keeps the direction: -370 becomes -10, where the clamp alone would
    // give -45 with the default limit.
    if (_y < -360) _y += 360;
    if (_y > 360) _y -= 360;
    _y = Engine::Mathf::Clamp(_y, -MaxYOrbitLimit, MaxYOrbitLimit);
    const Engine::Quaternion rotation = Engine::Quaternion::Euler(_y, _x, 0);
    transform()->SetPositionAndRotation(_orbitPoint + rotation * Engine::Vector3{0, 0, -_distanceOrbit}, rotation);
    _yaw = _y;
    _pitch = _x;
}

}  // namespace Tavrick::Debuging
