#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

/// One hit of a ray or sphere cast.
struct RaycastHit {
    /// Where the ray (or the swept sphere) touches the collider, in world space.
    Vector3 point;
    /// Surface normal of the collider at `point`.
    Vector3 normal;
    /// From the query's origin along its direction to the hit (to the sphere's centre for a
    /// sphere cast).
    float distance = 0;
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;

    /// The body's transform when the collider has one, else the collider's.
    Transform* transform() const;
    /// The collider's object.
    GameObject* gameObject() const;
};

/// The physics facility: a Bullet world stepped once per fixed step of the engine (after the
/// behaviours' FixedUpdate), followed by the contact and trigger callbacks of that step, then
/// the particle collisions. Queries see the transforms as they are now.
class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    /// Rays and casts reach at most this far, also when asked for an infinite distance.
    static constexpr float MaxQueryDistance = 10000.0f;

    /// (0, -9.81, 0) until set; an engine reset restores it.
    static Vector3 gravity();
    static void SetGravity(Vector3 gravity);
    /// Whether queries report triggers unless they say otherwise; true until set.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    /// The collision matrix: colliders on two ignored layers neither touch nor report. All
    /// pairs collide until set; an engine reset restores that.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    /// The nearest collider on `layerMask` along the ray within `maxDistance`. A ray that
    /// starts inside a collider does not report that collider.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every collider along the ray, nearest first; one hit per collider.
    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// As RaycastAll, into `results` (cleared first, its capacity kept): a caller that keeps the
    /// buffer queries every frame without allocating. The number of hits.
    static int RaycastAll(const Ray& ray, std::vector<RaycastHit>& results, float maxDistance = Mathf::Infinity,
                          int layerMask = DefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Sweeps a sphere of `radius` along the ray; the nearest collider it meets. Colliders the
    /// sphere already overlaps where it starts are not reported.
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                           int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// Moves the simulation's bodies and colliders to where their transforms were put. Queries
    /// and steps do this themselves.
    static void SyncTransforms();
};

}  // namespace Engine
