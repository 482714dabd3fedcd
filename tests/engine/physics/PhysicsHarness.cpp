/*
 * Builds the physics scenes and records what happens in them. The box helpers stack on one
 * another: a trigger or a dynamic box starts as a static box, and a kinematic box or a vehicle
 * starts as a dynamic one. Recorders funnel their callbacks through the Note overloads into a list
 * of their own and, through Write, into the harness's shared log.
 */
#include "PhysicsHarness.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {

int CallbackRecorder::Count(std::string_view line) const {
    return static_cast<int>(std::count(own.begin(), own.end(), line));
}

void CallbackRecorder::Note(const char* what, const Collision& c) {
    // Stays are stored here too, whatever logStays says, so a search by name has to take the first
    // match to get the enter.
    collisions.push_back(c);
    // A stay is still added to the recorder's own list, so Count can see it; only the shared log
    // is spared.
    if (std::string_view(what) == "CollisionStay" && !logStays) {
        own.push_back(std::string(what) + " " + c.name);
        return;
    }
    Write(std::string(what) + " " + c.name);
}

void CallbackRecorder::Note(const char* what, Collider& other) {
    if (std::string_view(what) == "TriggerStay" && !logStays) {
        own.push_back(std::string(what) + " " + other.gameObject()->name);
        return;
    }
    Write(std::string(what) + " " + other.gameObject()->name);
}

void CallbackRecorder::Write(const std::string& line) {
    own.push_back(line);
    // Without a shared log, as when the component is added by hand and not through Record, lines
    // are kept only in own.
    if (log) log->push_back(gameObject()->name + ": " + line);
}

GameObject* PhysicsHarness::StaticBox(const std::string& name, Vector3 center, Vector3 size, int layer) {
    auto* go = GameObject::Create(name);
    go->layer = layer;
    go->transform()->SetPosition(center);
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
}

GameObject* PhysicsHarness::Trigger(const std::string& name, Vector3 center, Vector3 size, int layer) {
    GameObject* go = StaticBox(name, center, size, layer);
    go->GetComponent<BoxCollider>()->SetIsTrigger(true);
    return go;
}

Rigidbody* PhysicsHarness::DynamicBox(const std::string& name, Vector3 center, Vector3 size, float mass,
                                      int layer) {
    GameObject* go = StaticBox(name, center, size, layer);
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetMass(mass);
    return rb;
}

Rigidbody* PhysicsHarness::Ball(const std::string& name, Vector3 center, float radius, float mass,
                                int layer) {
    auto* go = GameObject::Create(name);
    go->layer = layer;
    go->transform()->SetPosition(center);
    go->AddComponent<SphereCollider>()->SetRadius(radius);
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetMass(mass);
    return rb;
}

Rigidbody* PhysicsHarness::KinematicBox(const std::string& name, Vector3 center, Vector3 size, int layer) {
    Rigidbody* rb = DynamicBox(name, center, size, 1, layer);
    rb->SetIsKinematic(true);
    return rb;
}

ArcadeVehicleController* PhysicsHarness::Vehicle(const std::string& name, Vector3 position, int layer) {
    // The position is the point on the ground under the truck; half the height of 1.5 lifts the
    // box's centre by 0.75.
    Rigidbody* rb = DynamicBox(name, position + Vector3(0, 0.75f, 0), {2, 1.5f, 4}, 1000, layer);
    // Low centre of mass and no tipping: an arcade truck stays on its wheels.
    rb->SetCenterOfMass({0, -0.5f, 0});
    rb->SetConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
    auto* v = rb->gameObject()->AddComponent<ArcadeVehicleController>();
    v->StartEngine();
    return v;
}

GameObject* PhysicsHarness::Ground(int layer) {
    return StaticBox("Ground", {0, -0.5f, 0}, {200, 1, 200}, layer);
}

CallbackRecorder* PhysicsHarness::Record(GameObject* go) {
    auto* r = go->AddComponent<CallbackRecorder>();
    // Every recorder made here writes to the same vector, which is what makes line order
    // comparable between objects.
    r->log = &log;
    return r;
}

}  // namespace Engine
