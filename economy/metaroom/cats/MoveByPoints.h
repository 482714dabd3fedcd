#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine

/// A waypoint of a walk graph, on one height level.
class MovePoint : public Engine::Behaviour {
public:
    int VertLevel = 0;
    /// The points reachable from this one.
    std::vector<Engine::Ref<MovePoint>> Neiborgs;

    /// A random neighbour other than `previous` and active in the scene; from the eleventh
    /// draw on any neighbour. Null (with an error line) for a point without neighbours.
    MovePoint* GetNextRandom(const MovePoint* previous, int iteration);
};

/// Walks a figure along a graph of waypoints: a random neighbour at every waypoint, its own
/// speed and animation on one level and between levels, and idling on request.
class MoveByPoints : public Engine::Behaviour {
public:
    /// Raised each time the figure reaches a waypoint.
    Engine::Event<> PointArrivedAction;
    std::vector<MovePoint*> AllPoints;
    Engine::Ref<Engine::GameObject> Target;
    Engine::Ref<Engine::Animator> TargetAnim;
    std::string OnLayerAnimation;
    std::string BetweenLayersAnimation;
    std::string IdleAnimation;
    float SpeedOnLayer = 1.0f;
    float SpeedBetweenLayers = 1.0f;
    bool IsCanMove = false;
    Engine::Ref<MovePoint> PrevPoint;
    Engine::Ref<MovePoint> NextPoint;

    /// Starts walking; with `randomPoint` from a random waypoint, else on towards the next one.
    /// A walker without waypoints does nothing.
    void StartMove(bool randomPoint);
    /// Idles, unless the figure is between two levels.
    void GoToIdle();

protected:
    void Start() override;
    void Update() override;

private:
    void CollectPoints();
    void Trigger(const std::string& name);
    bool SameLevel() const;
};
