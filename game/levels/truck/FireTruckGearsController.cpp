/*
 * Moves the gear handle along local x while it is dragged and paints the marker of the gear it is
 * at. A press on the handle starts from Parking, drags add to `_dragPos`, and coming close to
 * Drive locks the lever and starts the delayed event. `_gearChanged` is the lock: presses and
 * drags are ignored until SetParking clears it.
 */
#include "game/levels/truck/FireTruckGearsController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/levels/camera/CameraController.h"
#include "game/levels/data/GameConstants.h"

namespace Tavrick::Game::Levels {

namespace {
constexpr float kDriveReach = 0.05f;
constexpr float kNeutralReach = 0.02f;
}  // namespace

void FireTruckGearsController::Awake() {
    DisableHighlight();
    SetParking();
}

float FireTruckGearsController::MarkerX(const Engine::Ref<Engine::Renderer>& marker) const {
    Engine::Renderer* r = marker.Get();
    return r ? r->transform()->localPosition().x : 0.0f;
}

void FireTruckGearsController::Paint(Engine::Renderer* marker, bool on) {
    if (!marker) return;
    if (Engine::Material* m = marker->material())
        m->SetColor(GameConstants::ColorShaderProperty(), on ? Engine::Color::green() : Engine::Color::black());
}

void FireTruckGearsController::SetParking() {
    // Stopped first, so a gear change from before the reset cannot be raised afterwards.
    _pendingGearChanged.Stop();
    if (Engine::Transform* handle = _gearsHandle.Get()) {
        Engine::Vector3 p = handle->localPosition();
        p.x = MarkerX(_parkingGear) - _gearShiftValue;
        handle->SetLocalPosition(p);
        _dragPos = p;
    }
    _gearChanged = false;
    Paint(_parkingGear.Get(), true);
    Paint(_neutralGear.Get(), false);
    Paint(_driveGear.Get(), false);
}

void FireTruckGearsController::HighlightGears() {
    if (Engine::GameObject* hint = _gearsTutorUI.Get()) hint->SetActive(true);
}

void FireTruckGearsController::DisableHighlight() {
    if (Engine::GameObject* hint = _gearsTutorUI.Get())
        if (hint->activeSelf()) hint->SetActive(false);
}

void FireTruckGearsController::OnPointerDown(Engine::PointerEventData& eventData) {
    if (_gearChanged) return;
    DisableHighlight();
    if (Engine::Transform* handle = _gearsHandle.Get()) _dragPos = handle->localPosition();
    Engine::GameObject* under = eventData.pointerCurrentRaycast.gameObject.Get();
    if (under && under->CompareTag(HandleTag)) {
        _startDrag = true;
        // Every grab restarts from Parking, so Drive has to be reached in one drag.
        SetParking();
    }
}

void FireTruckGearsController::OnPointerUp(Engine::PointerEventData&) { _startDrag = false; }

void FireTruckGearsController::OnDrag(Engine::PointerEventData& eventData) {
    if (_gearChanged || !_startDrag) return;
    Engine::Transform* handle = _gearsHandle.Get();
    if (!handle) return;
    // Dragging down has a negative delta.y and so raises x: -10 at speed 0.5 and dt 0.02 adds 0.1.
    _dragPos.x = _dragPos.x - _dragSpeed * (eventData.delta.y * Engine::Time::deltaTime);

    const float drive = MarkerX(_driveGear);
    if (_dragPos.x >= drive - kDriveReach) {
        _gearChanged = true;
        Paint(_driveGear.Get(), true);
        Paint(_parkingGear.Get(), false);
        Paint(_neutralGear.Get(), false);
        Engine::Vector3 p = handle->localPosition();
        p.x = drive - _gearShiftValue;
        handle->SetLocalPosition(p);
        CameraController* cam = camera.Get();
        _pendingGearChanged.Stop();
        // Without a camera the generation is 0, and RaiseGearChanged then skips the comparison.
        _pendingGearChanged = StartCoroutine(RaiseGearChanged(cam ? cam->Generation() : 0), "RaiseGearChanged");
        return;
    }
    if (_neutralGear) Paint(_neutralGear.Get(), std::fabs(_dragPos.x - MarkerX(_neutralGear)) <= kNeutralReach);
    const float parking = MarkerX(_parkingGear);
    // Snaps back to the resting place, so the handle cannot be pulled out past the Parking end.
    if (_dragPos.x <= parking) {
        Paint(_parkingGear.Get(), true);
        Paint(_neutralGear.Get(), false);
        Engine::Vector3 p = handle->localPosition();
        _dragPos = {parking - _gearShiftValue, p.y, p.z};
    } else {
        Paint(_parkingGear.Get(), false);
    }
    handle->SetLocalPosition(_dragPos);
}

Engine::Task<void> FireTruckGearsController::RaiseGearChanged(uint32_t generation) {
    // Unscaled: the gear answers while the game's time scale is 0.
    co_await Engine::WaitForSecondsUnscaled(GearChangedDelay);
    // A camera move or reset since the lock means a fresh attempt: the old gear change is void.
    CameraController* cam = camera.Get();
    if (cam && cam->Generation() != generation) co_return;
    // SetParking normally stops this routine; the check also keeps an unlocked lever from
    // reporting a change.
    if (!_gearChanged) co_return;
    OnGearChanged.Invoke();
}

}  // namespace Tavrick::Game::Levels
