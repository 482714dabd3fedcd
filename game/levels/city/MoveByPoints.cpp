/*
 * Moves a body along a chain of way points in `PatrolWay`. `Start` draws a cruising speed and a
 * first point, `SetFirstPoints` seeds the chain, and `UpdatePath` extends it from its tail. Each
 * frame `Update` drops the head on arrival, moves the body along its own forward axis, casts the
 * obstacle ray when due, and then speeds up or brakes. `Reverse` rebuilds the chain once the mover
 * has been stuck for too long. Movement needs two entries in the chain; when an arrival leaves
 * one, `Update` seeds the path again from that point in the same frame.
 */
#include "game/levels/city/MoveByPoints.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "game/levels/city/BaseMovePoint.h"

namespace Tavrick::Mover {

namespace {
// An empty reference yields the zero vector, so callers can read a position without testing the
// point first.
Engine::Vector3 PositionOf(const Engine::Ref<BaseMovePoint>& p) {
    return p ? p->transform()->position() : Engine::Vector3::zero();
}
// The obstacle and stuck delays are measured on this real-time clock, while the movement in
// `Update` uses the frame's `deltaTime`.
float Now() {
    return static_cast<float>(Engine::Time::realtimeSinceStartup);
}
}  // namespace

// Null is answered before the search, so it cannot match an empty entry of the list.
int MoveByPoints::GetPtIdx(const BaseMovePoint* point) const {
    if (!point) return -1;
    for (size_t i = 0; i < AllPoints.size(); ++i)
        if (AllPoints[i].Get() == point) return static_cast<int>(i);
    return -1;
}

void MoveByPoints::Start() {
    // Without the body or its pivot every frame would fail; say so once and stay idle.
    if (!MoveTarget || !TargRotation) {
        Engine::Debug::LogError("MoveByPoints " + gameObject()->name + ": " +
                                    (!MoveTarget ? "MoveTarget" : "TargRotation") +
                                    " is not set, the mover stays idle",
                                this);
        _broken = true;
        return;
    }
    // With `MoveSpeed` 10 and a variation of (0.8, 1.2) the speed falls between 8 and 12. Both
    // fields get the same value, so the mover sets off at cruising speed instead of accelerating
    // to it.
    ActualMoveSpeed = LastMoveSpeed =
        Engine::Random::Range(MoveSpeed * SpeedVariation.x, MoveSpeed * SpeedVariation.y);
    if (AllPoints.empty())
        for (BaseMovePoint* p : GetComponentsInChildren<BaseMovePoint>()) AllPoints.emplace_back(p);
    // The path never grows past this, so a running mover does not allocate.
    PatrolWay.reserve(static_cast<size_t>(std::max(MaxPathPoints, 2)) + 2);
    if (AllPoints.empty()) return;
    // This call places the body; `Reverse` and `Update` pass false because the body is already on
    // its way.
    SetFirstPoints(true, Engine::Random::Range(0, static_cast<int>(AllPoints.size())));
}

void MoveByPoints::SetFirstPoints(bool setPos, int index) {
    if (index < 0 || index >= static_cast<int>(AllPoints.size())) return;
    BaseMovePoint* p = AllPoints[static_cast<size_t>(index)].Get();
    if (!p) return;
    // In the calls from `Reverse` and `Update` the path already ends in `p`, so `from` is `p`
    // itself and the code below appends just the next point.
    const BaseMovePoint* from = PatrolWay.empty() ? p : PatrolWay.back().Get();

    BaseMovePoint* next = nullptr;
    for (;;) {
        // `CanReverseMove` is tested first: a mover that may reverse takes a random next point
        // whatever `MoveOnlyForward` says.
        next = CanReverseMove    ? p->GetRandomNextPoint(from)
               : MoveOnlyForward ? p->GetNextPoint(from)
                                 : p->GetPrevPoint(from);
        if (next) break;
        // The return matters as much as the destruction, since the code below reads `next` without
        // a test.
        if (++InitCounter >= MaxInitAttempts) {
            Engine::Destroy(gameObject());
            return;
        }
    }
    InitCounter = 0;

    if (setPos) {
        PatrolWay.emplace_back(p);
        if (StartOnWay) {
            PlaceOnFirstSegment(next->transform()->position());
            // Ten checks and up to eleven placements: the spot drawn after the tenth blocked check
            // is kept without another test.
            for (int i = 0; i < MaxStartPlaceAttempts && StartPlaceBlocked(); ++i)
                PlaceOnFirstSegment(next->transform()->position());
        } else {
            MoveTarget->SetPosition(PositionOf(PatrolWay[0]));
        }
    }
    PatrolWay.emplace_back(next);
    // Turns the body at once, without easing, because `Update` moves it along its own forward
    // axis.
    MoveTarget->LookAt(PositionOf(PatrolWay[1]));
    UpdatePath();
}

void MoveByPoints::PlaceOnFirstSegment(Engine::Vector3 next) {
    const Engine::Vector3 first = PositionOf(PatrolWay[0]);
    // A draw of 0.25 between (0, 0, 0) and (40, 0, 0) puts the body at (10, 0, 0).
    MoveTarget->SetPosition(first + (next - first) * Engine::Random::Range(0.0f, 1.0f));
}

bool MoveByPoints::StartPlaceBlocked() const {
    Engine::RaycastHit hit;
    return Engine::Physics::SphereCast(MoveTarget->position(), CheckInstantiateDistance,
                                       transform()->forward(), hit, CheckInstantiateDistance,
                                       ObstaclesLayers);
}

void MoveByPoints::UpdatePath() {
    // The loop reads the entry before the last, hence the minimum of two. Arriving at the end of a
    // dead end leads here with one entry left; after the message `Update` seeds the path again.
    if (PatrolWay.size() < 2) {
        Engine::Debug::LogError("partol way count <2", this);
        return;
    }
    // With a limit of 4, dropping the head of A, B, C, D leaves three entries, and one pass adds
    // the fourth.
    while (static_cast<int>(PatrolWay.size()) < MaxPathPoints) {
        BaseMovePoint* last = PatrolWay.back().Get();
        if (!last) break;
        BaseMovePoint* q = last->GetRandomNextPoint(PatrolWay[PatrolWay.size() - 2].Get());
        if (!q) break;
        PatrolWay.emplace_back(q);
    }
}

// On a path A, B, C, D the body is between A and B. Turning back gives B, A and a new point after
// A; restarting the segment gives A, B and a new point after B.
void MoveByPoints::Reverse() {
    if (!CanReverseMove || PatrolWay.size() < 2) return;
    // Copies, because `clear` empties the list they come from.
    const Engine::Ref<BaseMovePoint> first = PatrolWay[0], second = PatrolWay[1];
    PatrolWay.clear();
    const bool turnBack = Engine::Random::value() > 0.5f;
    PatrolWay.push_back(turnBack ? second : first);
    const Engine::Ref<BaseMovePoint>& from = turnBack ? first : second;
    const int index = GetPtIdx(from.Get());
    if (index >= 0) {
        PatrolWay.push_back(from);
        SetFirstPoints(false, index);
    }
    // Clears the waiting time and lets the next ray go out without waiting for the previous one's
    // delay. `HaveObstacle` keeps its value until that ray.
    StuckTime = 0;
    LastObstacleCheckTime = 0;
}

void MoveByPoints::CheckObstacles() {
    const float now = Now();
    // Between two rays `HaveObstacle` keeps the last answer, so the mover goes on braking or
    // driving by it.
    if (now - LastObstacleCheckTime <= ObstaclesCheckDelay) return;
    LastObstacleCheckTime = now;
    Engine::RaycastHit hit;
    const Engine::Vector3 origin = TargRotation->position() + Engine::Vector3::up() * 0.5f;
    if (Engine::Physics::Raycast(origin, TargRotation->forward(), hit, ObstacleCheckDistance,
                                 ObstaclesLayers)) {
        HaveObstacle = true;
        // Later sightings leave the first time in place; otherwise each ray would push the turning
        // back further away.
        if (StuckTime == 0) StuckTime = now;
    } else {
        HaveObstacle = false;
    }
}

void MoveByPoints::SetAnimFloat(const std::string& parameter, float value) {
    if (MoveAnimation && !parameter.empty()) MoveAnimation->SetFloat(parameter, value);
}

void MoveByPoints::Update() {
    if (_broken) return;
    if (!Crashed && IsActive && PatrolWay.size() >= 2) {
        Engine::Transform* body = MoveTarget.Get();
        Engine::Transform* pivot = TargRotation.Get();
        // The body or its pivot may be destroyed by the scene while the mover lives.
        if (!body || !pivot) {
            Engine::Debug::LogError(
                "MoveByPoints " + gameObject()->name + ": the body is gone, the mover stays idle", this);
            _broken = true;
            return;
        }
        const float dt = Engine::Time::deltaTime;
        // On arrival the reached point becomes entry 0 and the one after it the new target.
        if (Engine::Vector3::Distance(body->position(), PositionOf(PatrolWay[1])) < FindNextPointTreshold) {
            PatrolWay.erase(PatrolWay.begin());
            UpdatePath();
        }
        if (PatrolWay.size() >= 2) {
            // The pivot faces the target exactly, while the body drives along its own forward axis
            // and is eased toward the pivot's rotation below. The body therefore takes a corner as
            // a curve.
            pivot->LookAt(PositionOf(PatrolWay[1]));
            body->SetPosition(body->position() + body->forward() * (ActualMoveSpeed * dt));
            pivot->SetPosition(body->position());

            CheckObstacles();
            if (StuckTime > 0 && Now() - StuckTime > DelayBeforeRewerse) Reverse();

            if (!HaveObstacle) {
                body->SetRotation(Engine::Quaternion::LerpUnclamped(body->rotation(), pivot->rotation(),
                                                                    AngleChangeSpeed * dt));
                // Capped at the cruising speed also on the step that crosses it.
                ActualMoveSpeed = ActualMoveSpeed < LastMoveSpeed
                                      ? std::min(ActualMoveSpeed + AccselerateSpeed, LastMoveSpeed)
                                      : LastMoveSpeed;
                SetAnimFloat(MoveAnimName, MoveToAnimMultipler * ActualMoveSpeed);
            } else {
                // From speed 1 with a brake of 0.2 the body stops in about five frames, and the
                // test below holds the speed at zero.
                if (ActualMoveSpeed > 0) ActualMoveSpeed -= BrakeSpeed;
                if (ActualMoveSpeed <= 0) {
                    ActualMoveSpeed = 0;
                    SetAnimFloat(MoveAnimName, 0);
                }
            }
        } else if (PatrolWay.size() == 1) {
            const int index = GetPtIdx(PatrolWay[0].Get());
            if (index >= 0) SetFirstPoints(false, index);
        }
    }
    SetAnimFloat(MoveSpeedAnimName, ActualMoveSpeed);
}

}  // namespace Tavrick::Mover
