#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

class FireTrackController;
class WayPoint;

/// Drives the old truck from way point to way point (the points below this object, in
/// hierarchy order) and raises `OnArriveToTarget` once it passed the last.
class WayPointsController : public Engine::Behaviour {
public:
    Engine::Event<> OnArriveToTarget;
    /// Gathered when created.
    std::vector<Engine::Ref<WayPoint>> _wayPoints;
    Engine::Ref<FireTrackController> _fireTrack;
    float _lookToWapointSpeed = 1;
    float _moveSpeed = 1;
    float _detectNextWayPointRange = 1;
    Engine::RoutineHandle _moveBypathRoutine;

    /// Stops a running route and starts again from the first way point.
    void MoveByPath();
    /// Puts the truck on the first way point, facing along it.
    void ResetToStart();
    /// The authoring step: names the way points "waypoint_1", "waypoint_2", ...
    void RenameWayPoints();
    bool IsMoving() const { return _moveBypathRoutine.IsRunning(); }

    void Awake() override;

private:
    Engine::Task<void> Route();
};
