/*
 * Drives the truck from way point to way point. MoveByPath starts the Route coroutine, which puts
 * the truck on the first point, then each frame moves it forward and turns it towards the current
 * target, and raises OnArriveToTarget after the last one. The order of `_wayPoints` is the order
 * of the route.
 */
#include "game/levels/oldtruck/WayPointsController.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/levels/oldtruck/FireTrackController.h"
#include "game/levels/oldtruck/WayPoint.h"

void WayPointsController::Awake() {
    _wayPoints.clear();
    for (WayPoint* p : GetComponentsInChildren<WayPoint>(true)) _wayPoints.emplace_back(p);
}

void WayPointsController::RenameWayPoints() {
    // Numbers start at 1, so index 0 becomes "waypoint_1". A missing point is skipped but still
    // uses up its number.
    for (size_t i = 0; i < _wayPoints.size(); ++i)
        if (_wayPoints[i]) _wayPoints[i]->gameObject()->name = "waypoint_" + std::to_string(i + 1);
}

void WayPointsController::ResetToStart() {
    if (_wayPoints.empty() || !_wayPoints[0] || !_fireTrack) return;
    Engine::Transform* first = _wayPoints[0]->transform();
    Engine::Transform* truck = _fireTrack->transform();
    truck->SetPosition(first->position());
    truck->SetForward(first->forward());
}

void WayPointsController::MoveByPath() {
    // Ends an earlier run, so only one coroutine steers the truck.
    _moveBypathRoutine.Stop();
    if (_wayPoints.empty() || !_fireTrack) {
        Engine::Debug::LogWarning("WayPointsController " + gameObject()->name + ": no way points or truck",
                                  this);
        return;
    }
    _moveBypathRoutine = StartCoroutine(Route(), "MoveByPath");
}

Engine::Task<void> WayPointsController::Route() {
    ResetToStart();
    // ResetToStart deals with point 0, so the first one to aim for is 1.
    size_t target = 1;
    for (;;) {
        if (!_fireTrack) co_return;
        // Also reached when the remaining points were all skipped as removed.
        if (target >= _wayPoints.size()) {  // a route of one point: there already
            co_await Engine::NextFrame();
            OnArriveToTarget.Invoke();
            co_return;
        }
        Engine::Transform* truck = _fireTrack->transform();
        Engine::Transform* aim = _wayPoints[target] ? _wayPoints[target]->transform() : nullptr;
        if (!aim) {  // a point removed from the scene: skip it
            ++target;
            continue;
        }
        const float dt = Engine::Time::deltaTime;
        // The share of the remaining turn made in this frame: a speed of 2 at dt 0.02 gives 0.04,
        // or 4 percent.
        const float factor = dt * _lookToWapointSpeed;
        // Measured before the step, so arrival is judged by where the truck stood at the start of
        // the frame.
        const float d = Engine::Vector3::Distance(aim->position(), truck->position());
        // Moves along the truck's own heading, not straight at the point, so it follows a curve
        // while it turns.
        truck->SetPosition(truck->position() + truck->forward() * (_moveSpeed * dt));
        const Engine::Vector3 toAim = aim->position() - truck->position();
        // A vector of almost no length has no direction to look in. The limit is squared: 1e-8
        // means a distance of 0.0001.
        if (toAim.sqrMagnitude() > 1e-8f)
            truck->SetRotation(Engine::Quaternion::Slerp(truck->rotation(),
                                                         Engine::Quaternion::LookRotation(toAim), factor));
        if (Engine::Transform* wheel = _fireTrack->SteeringWheel()) {
            const float angle =
                Engine::Vector3::SignedAngle(truck->forward(), aim->forward(), Engine::Vector3::up());
            wheel->SetLocalRotation(Engine::Quaternion::LerpUnclamped(
                wheel->localRotation(), Engine::Quaternion::Euler(0, 0, angle), factor));
        }
        // The target advances only when the point is in range, because && skips the increment
        // otherwise. With three points, reaching index 2 makes it 3 and ends the route.
        if (d <= _detectNextWayPointRange && ++target >= _wayPoints.size()) {
            co_await Engine::NextFrame();
            OnArriveToTarget.Invoke();
            co_return;
        }
        co_await Engine::NextFrame();
    }
}
