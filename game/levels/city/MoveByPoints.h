#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"

namespace Engine {
class Animator;
}

namespace Tavrick::Mover {

class BaseMovePoint;

/// A city mover: drives a body along a graph of way points, planning a few points ahead,
/// slows to a stop while its obstacle ray sees something ahead and, when it may reverse,
/// turns back (or restarts its segment) a while after the first sighting. Speeds change by
/// fixed steps per frame. Configured entirely by scene values.
class MoveByPoints : public Engine::Behaviour {
public:
    static constexpr int MaxInitAttempts = 10;
    static constexpr int MaxStartPlaceAttempts = 10;

    float MoveSpeed = 1;
    /// Lower and upper factor of the random cruising speed.
    Engine::Vector2 SpeedVariation{1, 1};
    /// Gained per frame while free, lost per frame while blocked.
    float AccselerateSpeed = 0.1f;
    float BrakeSpeed = 0.2f;
    /// The moving body.
    Engine::Ref<Engine::Transform> MoveTarget;
    /// Required: a pivot that follows the body and looks at the next point.
    Engine::Ref<Engine::Transform> TargRotation;
    float AngleChangeSpeed = 1;
    bool CanReverseMove = false;
    bool StartOnWay = true;
    bool MoveOnlyForward = true;
    /// Left empty: every active point below the mover.
    std::vector<Engine::Ref<BaseMovePoint>> AllPoints;
    /// The planned path: entry 0 the point last passed, entry 1 the point approached.
    std::vector<Engine::Ref<BaseMovePoint>> PatrolWay;
    Engine::Ref<Engine::Animator> MoveAnimation;
    std::string MoveAnimName;
    std::string MoveSpeedAnimName = "MoveSpeed";
    std::string CrashAnimName;
    Engine::Ref<Engine::GameObject> CrashEffect;
    /// Real seconds between obstacle rays, their length and what they see.
    float ObstaclesCheckDelay = 2;
    float ObstacleCheckDistance = 5;
    Engine::LayerMask ObstaclesLayers;
    bool IsActive = true;
    /// Real seconds after the first obstacle sighting before the mover tries to turn back.
    float DelayBeforeRewerse = 1;
    /// Radius (and reach) of the start-place check.
    float CheckInstantiateDistance = 4;
    float LastObstacleCheckTime = 0;
    int InitCounter = 0;
    int MaxPathPoints = 4;
    float FindNextPointTreshold = 2;
    float MoveToAnimMultipler = 1;
    bool HaveObstacle = false;
    /// The cruising speed.
    float LastMoveSpeed = 0;
    /// Real time of the first obstacle sighting; 0: none.
    float StuckTime = 0;
    float ActualMoveSpeed = 0;
    /// Stops the mover; nothing sets it.
    bool Crashed = false;

    /// Starts (or continues) the path at `AllPoints[index]`. `setPos` places the body on the
    /// first segment. Ten failures in a row to find a next point destroy the mover.
    void SetFirstPoints(bool setPos, int index);
    /// Plans the path ahead up to `MaxPathPoints`; a dead end stops the planning.
    void UpdatePath();
    /// Reversing movers only: turns back or restarts the current segment, on a coin toss.
    void Reverse();
    /// Index in `AllPoints`, -1 when absent.
    int GetPtIdx(const BaseMovePoint* point) const;

    void Start() override;
    void Update() override;

private:
    bool StartPlaceBlocked() const;
    void PlaceOnFirstSegment(Engine::Vector3 next);
    void CheckObstacles();
    void SetAnimFloat(const std::string& parameter, float value);

    /// Set when a required reference was missing at start: the mover never moves.
    bool _broken = false;
};

}  // namespace Tavrick::Mover
