#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "game/levels/camera/CameraState.h"

namespace Tavrick::Game::Levels {

/// The truck camera: moves between the truck's fixed views by a snap or a per-frame approach,
/// and tells the truck when it is near a view (`OnStateTimeChanged`) and when it arrived
/// (`OnStateChanged`). One move runs at a time: a new state stops the running one.
class CameraController : public Engine::Behaviour {
public:
    Engine::Event<> OnStateChanged;
    Engine::Event<> OnStateTimeChanged;

    /// Approach rates per second (larger = faster).
    float _changeFirePointDuration = 2.0f;
    float _changeStateDuration = 1.0f;
    float _changeCabinStateDuration = 1.0f;

    /// Set by the truck before it moves the camera to the fire point.
    Engine::Ref<Engine::Transform> firePointSnapTarget;
    Engine::Ref<Engine::Transform> _backSnapTarget;
    Engine::Ref<Engine::Transform> _frontSnapTarget;
    Engine::Ref<Engine::Transform> _cabinSnapTarget;
    Engine::Ref<Engine::Transform> _gearsHandleBackTarget;

    CameraState State() const { return _state; }
    /// Changes the view; the current state again does nothing. `timeRaiseFactor` is a squared
    /// distance below which a blended move raises `OnStateTimeChanged` once (0: never).
    void ChangeState(CameraState state, bool blending, float timeRaiseFactor);
    /// Whether a blended move runs.
    bool IsBlending() const { return _blend.IsRunning(); }
    /// Counts state changes and resets, so that delayed reactions can tell they are stale.
    uint32_t Generation() const { return _generation; }
    /// Makes pending delayed reactions stale without moving the camera (a fresh attempt).
    void Invalidate() { ++_generation; }

    void Awake() override;
    void OnDisable() override;

private:
    Engine::Transform* TargetOf(CameraState state) const;
    float RateOf(CameraState state) const;
    void UpdateState(bool blending, float timeRaiseFactor);
    Engine::Task<void> Blend(Engine::Ref<Engine::Transform> target, float timeRaiseFactor);

    CameraState _state = CameraState::Start;
    Engine::RoutineHandle _blend;
    uint32_t _generation = 0;
};

/// The forward axis a step of `t` from `from` toward `to` gives, normalised; where the straight
/// blend would pass through zero (opposite axes) it turns through a perpendicular instead.
Engine::Vector3 BlendForward(Engine::Vector3 from, Engine::Vector3 to, float t);

}  // namespace Tavrick::Game::Levels
