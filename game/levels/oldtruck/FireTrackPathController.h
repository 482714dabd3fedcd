#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace Engine {
class SmoothPath;
}

namespace Tavrick::Game::Levels {
class CameraController;
}

class FireTrackController;

/// Drives the old truck along a smooth path without steering by the player: once the camera
/// sits in the cab, each release of the finger (re)starts the run to the path's end.
class FireTrackPathController : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SmoothPath> _path;
    Engine::Ref<Tavrick::Game::Levels::CameraController> _camera;
    float _moveSpeed = 1;
    /// The truck on the same object, taken when created.
    Engine::Ref<FireTrackController> _fireTruck;
    /// Not consulted.
    float _moveDuration = 0;
    Engine::RoutineHandle _moveByPathRoutine;
    bool _lockInput = true;

    /// Stops a running run and starts a new one from the truck's place on the path.
    void MoveByPath();
    bool IsMoving() const { return _moveByPathRoutine.IsRunning(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    Engine::Task<void> TurnCameraToCabin();
    Engine::Task<void> MoveRoutine();

    Engine::SubscriptionSet _listeners;
};
