#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/EventData.h"

namespace Engine {
class Renderer;
}

namespace Tavrick::Game::Levels {

class CameraController;

/// The gear handle in the cab: the player drags it down its track from Parking to Drive.
/// Reaching Drive locks the gear until `SetParking`, and half a second of unscaled time later
/// raises `OnGearChanged`, unless the camera changed state or was reset meanwhile.
class FireTruckGearsController : public Engine::Behaviour,
                                 public Engine::IPointerDownHandler,
                                 public Engine::IPointerUpHandler,
                                 public Engine::IDragHandler {
public:
    static constexpr const char* HandleTag = "GearHandle";
    static constexpr double GearChangedDelay = 0.5;

    Engine::Event<> OnGearChanged;
    float _dragSpeed = 0.5f;
    /// Offset between a gear marker and the handle's resting x.
    float _gearShiftValue = 0;
    Engine::Ref<Engine::GameObject> _gearsTutorUI;
    Engine::Ref<Engine::Renderer> _gearsRenderer;
    Engine::Ref<Engine::Renderer> _driveGear;
    Engine::Ref<Engine::Renderer> _parkingGear;
    /// Optional.
    Engine::Ref<Engine::Renderer> _neutralGear;
    Engine::Ref<Engine::Transform> _gearsHandle;
    /// Set by the truck.
    Engine::Ref<CameraController> camera;

    void SetParking();
    void HighlightGears();
    void DisableHighlight();
    bool IsGearChanged() const { return _gearChanged; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;

    void Awake() override;

private:
    void Paint(Engine::Renderer* marker, bool on);
    float MarkerX(const Engine::Ref<Engine::Renderer>& marker) const;
    Engine::Task<void> RaiseGearChanged(uint32_t generation);

    bool _startDrag = false;
    bool _gearChanged = false;
    Engine::Vector3 _dragPos;
    Engine::RoutineHandle _pendingGearChanged;
};

}  // namespace Tavrick::Game::Levels
