/*
 * Walks a figure over linked waypoints, one leg at a time. `StartMove` gathers the points and sets
 * the move flag; `Update` then steps the figure and, on arrival, makes the next point the previous
 * one, draws a new one and tells listeners. Whether both ends of a leg share a level decides
 * speed, turning and animation, and whether idling is allowed.
 */
#include "economy/metaroom/cats/MoveByPoints.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"

MovePoint* MovePoint::GetNextRandom(const MovePoint* previous, int iteration) {
    if (Neiborgs.empty()) {
        Engine::Debug::LogError(gameObject()->name + " dont have heiborgs", this);
        return nullptr;
    }
    // Bounded: from the eleventh draw on any neighbour is taken.
    for (;; ++iteration) {
        MovePoint* draw = Neiborgs[Engine::Random::Range(0, static_cast<int>(Neiborgs.size()))].Get();
        // Counting from 0, draws 0 to 9 are filtered and the next is taken as it is, even null. A
        // point whose sole neighbour is `previous` thus sends the walker back after eleven draws.
        if (iteration > 9) return draw;
        if (draw && draw != previous && draw->gameObject()->activeInHierarchy()) return draw;
    }
}

namespace {

// Every waypoint at or below `t`, in hierarchy order, inactive ones included, into a list that
// keeps its room: collecting again at every walk start allocates nothing.
void CollectMovePoints(Engine::Transform* t, std::vector<MovePoint*>& out) {
    if (MovePoint* point = t->gameObject()->GetComponent<MovePoint>()) out.push_back(point);
    for (int i = 0; i < t->childCount(); ++i) CollectMovePoints(t->GetChild(i), out);
}

}  // namespace

void MoveByPoints::CollectPoints() {
    AllPoints.clear();
    CollectMovePoints(transform(), AllPoints);
}

void MoveByPoints::Start() { CollectPoints(); }

void MoveByPoints::Trigger(const std::string& name) {
    if (TargetAnim && !name.empty()) TargetAnim->SetTrigger(name);
}

// A missing end counts as the same level, so a first leg without a previous point uses the
// on-layer speed and can be stopped.
bool MoveByPoints::SameLevel() const {
    return !PrevPoint || !NextPoint || PrevPoint->VertLevel == NextPoint->VertLevel;
}

void MoveByPoints::StartMove(bool randomPoint) {
    CollectPoints();
    if (AllPoints.empty()) return;
    if (randomPoint) {
        NextPoint = AllPoints[Engine::Random::Range(0, static_cast<int>(AllPoints.size()))];
        if (Target) Target->transform()->SetPosition(NextPoint->transform()->position());
    }
    if (!NextPoint) return;
    IsCanMove = true;
    Trigger(OnLayerAnimation);
}

void MoveByPoints::GoToIdle() {
    if (!SameLevel()) return;
    IsCanMove = false;
    Trigger(IdleAnimation);
}

void MoveByPoints::Update() {
    if (!IsCanMove || !Target || !NextPoint) return;
    Engine::Transform* figure = Target->transform();
    if (Engine::Vector3::Distance(figure->position(), NextPoint->transform()->position()) < 0.01f) {
        MovePoint* former = PrevPoint.Get();
        PrevPoint = NextPoint;
        NextPoint = PrevPoint->GetNextRandom(former, 0);
        // Listeners run after both points have moved on, so a `GoToIdle` called from one is judged
        // by the leg ahead and refused when that leg changes level.
        PointArrivedAction.Invoke();
        if (!NextPoint) {
            // A dead end: the walker idles there instead of walking to no point.
            IsCanMove = false;
            Trigger(IdleAnimation);
            return;
        }
        Trigger(SameLevel() ? OnLayerAnimation : BetweenLayersAnimation);
        if (!IsCanMove) return;  // a listener let it idle
    }
    const bool sameLevel = SameLevel();
    const float dt = Engine::Time::deltaTime;
    // Taken from the start of the leg, not from the figure, so the heading stays steady as the
    // remaining distance shrinks.
    Engine::Vector3 from = PrevPoint ? PrevPoint->transform()->position() : figure->position();
    Engine::Vector3 wanted = NextPoint->transform()->position() - from;
    // Keeps the figure upright while it climbs or descends.
    if (!sameLevel) wanted.y = 0.0f;
    if (wanted.sqrMagnitude() > 1e-12f) {
        wanted = wanted.normalized();
        const float k = sameLevel ? 12.0f : 10.0f;
        // Closes a share of the gap each frame: 0.02 seconds at 12 gives 0.24.
        const Engine::Vector3 forward = Engine::Vector3::Lerp(figure->forward(), wanted, dt * k);
        if (forward.sqrMagnitude() > 1e-12f) figure->SetForward(forward);
    }
    const float speed = sameLevel ? SpeedOnLayer : SpeedBetweenLayers;
    figure->SetPosition(Engine::Vector3::MoveTowards(figure->position(), NextPoint->transform()->position(), dt * speed));
}
