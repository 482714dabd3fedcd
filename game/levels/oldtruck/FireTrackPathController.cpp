/*
 * Carries the truck along a smooth path by moving its transform directly. The camera reaching the
 * cabin unlocks the input, a mouse release then starts MoveRoutine, and that coroutine steps the
 * truck, snaps it to the path and turns the steering wheel until the path's end.
 */
#include "game/levels/oldtruck/FireTrackPathController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SmoothPath.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/levels/camera/CameraController.h"
#include "game/levels/oldtruck/FireTrackController.h"

using Tavrick::Game::Levels::CameraState;

void FireTrackPathController::Awake() {
    _fireTruck = GetComponent<FireTrackController>();
}

void FireTrackPathController::OnEnable() {
    if (_camera)
        _listeners += _camera->OnStateChanged.Subscribe([this] {
            if (_camera->State() == CameraState::Cabin) _lockInput = false;
        });
}

void FireTrackPathController::OnDisable() {
    _listeners.Clear();
}

void FireTrackPathController::Start() {
    StartCoroutine(TurnCameraToCabin(), "TurnCameraToCabin");
}

Engine::Task<void> FireTrackPathController::TurnCameraToCabin() {
    co_await Engine::NextFrame();
    if (_camera) _camera->ChangeState(CameraState::Cabin, true, 0);
}

void FireTrackPathController::Update() {
    if (!_lockInput && Engine::Input::GetMouseButtonUp(0)) MoveByPath();
}

void FireTrackPathController::MoveByPath() {
    // Stopped first so that two runs never move the truck at once. With no path, the old run still
    // ends here.
    _moveByPathRoutine.Stop();
    if (!_path) {
        Engine::Debug::LogWarning("FireTrackPathController " + gameObject()->name + ": no path to follow",
                                  this);
        return;
    }
    _moveByPathRoutine = StartCoroutine(MoveRoutine(), "MoveByPath");
}

Engine::Task<void> FireTrackPathController::MoveRoutine() {
    Engine::Transform* truck = transform();
    // The run lasts while this is below 1. A missing path yields 1, so the loop is skipped.
    float t = _path ? _path->FindClosestTime(truck->position()) : 1.0f;
    while (t < 1) {
        if (!_path) co_return;
        const Engine::Vector3 forward = truck->forward();
        // The speed counts squared: a `_moveSpeed` of 3 steps by 9 * deltaTime.
        truck->SetPosition(truck->position() + forward * (_moveSpeed * _moveSpeed * Engine::Time::deltaTime));
        // A straight step leaves the path in a bend; this brings the truck back to the nearest
        // point on it.
        const Engine::Vector3 onPath = _path->FindClosestPoint(truck->position());
        truck->SetPosition(onPath);
        const float distance = _path->FindClosestDistance(onPath);
        truck->SetRotation(_path->EvaluateRotationAtDistance(distance));
        t = _path->FindClosestTime(onPath);
        co_await Engine::NextFrame();

        // Checked again after the wait, since the path can go away between frames.
        if (!_path) co_return;
        // Compares the heading from before the step with the path's direction at the new place, so
        // a straight stretch gives 0.
        const float steer = Engine::Vector3::SignedAngle(
            forward, _path->EvaluateDirectionAtDistance(distance), Engine::Vector3::up());
        if (_fireTruck) _fireTruck->RotateWheel(steer);
        co_await Engine::NextFrame();
    }
}
