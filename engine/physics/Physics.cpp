/*
 * Static front for the PhysicsWorld singleton: it holds no state of its own and passes settings
 * and queries on. Queries take the same path: MakeFilter folds the layer mask and trigger choice
 * into a QueryFilter, and the world does the search. For rays, one world method serves both forms,
 * filling either a single hit or a list, with null passed for the one not wanted. The transform
 * lookups on hits and collisions live here as well, where the full Collider and Rigidbody types
 * are known.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

namespace {

// UseGlobal is resolved at the moment of the query, so a later change of the global setting
// affects later queries only. Ignore makes both tests false.
PhysicsWorld::QueryFilter MakeFilter(int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld::QueryFilter f;
    f.layerMask = layerMask;
    f.hitTriggers =
        triggers == QueryTriggerInteraction::Collide ||
        (triggers == QueryTriggerInteraction::UseGlobal && PhysicsWorld::Get().queriesHitTriggers);
    return f;
}

}  // namespace

// The body comes first, so a hit on a child collider of a compound object gives the transform of
// the whole. If the body has since been destroyed, the collider's own transform is the fallback.
Transform* RaycastHit::transform() const {
    if (Rigidbody* rb = rigidbody.Get()) return rb->transform();
    if (Collider* c = collider.Get()) return c->transform();
    return nullptr;
}

// Uses the collider alone, so this can be a different object from the one that transform() belongs
// to.
GameObject* RaycastHit::gameObject() const {
    Collider* c = collider.Get();
    return c ? c->gameObject() : nullptr;
}

// Same order as for a ray hit: body, then collider, then null.
Transform* Collision::transform() const {
    if (Rigidbody* rb = rigidbody.Get()) return rb->transform();
    if (Collider* c = collider.Get()) return c->transform();
    return nullptr;
}

Vector3 Physics::gravity() {
    return PhysicsWorld::Get().gravity();
}

void Physics::SetGravity(Vector3 gravity) {
    PhysicsWorld::Get().SetGravity(gravity);
}

bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Get().queriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool hit) {
    PhysicsWorld::Get().queriesHitTriggers = hit;
}

// The world stores which layers collide, the opposite of what is asked here, hence the negation;
// the getter below negates it back.
void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    PhysicsWorld::Get().SetLayersCollide(layerA, layerB, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    return !PhysicsWorld::Get().LayersCollide(layerA, layerB);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().Raycast(ray.origin, ray.direction, maxDistance,
                                       MakeFilter(layerMask, triggers), &hit, nullptr);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, MakeFilter(layerMask, triggers), &hit,
                                       nullptr);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // The world writes its hit into this local, which is dropped; the caller learns only whether
    // something was struck.
    RaycastHit hit;
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, MakeFilter(layerMask, triggers), &hit,
                                       nullptr);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    // Starts with no capacity on each call, so frequent callers do better with the overload that
    // takes a buffer.
    std::vector<RaycastHit> hits;
    PhysicsWorld::Get().Raycast(ray.origin, ray.direction, maxDistance, MakeFilter(layerMask, triggers),
                                nullptr, &hits);
    return hits;
}

int Physics::RaycastAll(const Ray& ray, std::vector<RaycastHit>& results, float maxDistance, int layerMask,
                        QueryTriggerInteraction triggers) {
    // Removes the hits of an earlier query, so the returned size counts this one only; clearing a
    // vector keeps its storage.
    results.clear();
    PhysicsWorld::Get().Raycast(ray.origin, ray.direction, maxDistance, MakeFilter(layerMask, triggers), nullptr,
                                &results);
    return static_cast<int>(results.size());
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
    // Splits the ray into origin and direction; the result matches the overload below for the same
    // values.
    return PhysicsWorld::Get().SphereCast(ray.origin, radius, ray.direction, maxDistance,
                                          MakeFilter(layerMask, triggers), hit);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().SphereCast(origin, radius, direction, maxDistance,
                                          MakeFilter(layerMask, triggers), hit);
}

void Physics::SyncTransforms() {
    PhysicsWorld::Get().SyncTransforms();
}

}  // namespace Engine
