#pragma once

// A small window-free scene kit for checking the physics: static boxes, triggers, bodies, a
// vehicle, and recorders that write every physics callback into one shared log.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/ArcadeVehicleController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/EngineTest.h"

namespace Engine {

/// Writes each callback its object's behaviours get as "<object>: <Callback> <other>".
class CallbackRecorder : public Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    std::vector<std::string> own;       // this object's lines without the prefix
    std::vector<Collision> collisions;  // every collision callback's argument, in order

    int Count(std::string_view line) const;

    void OnCollisionEnter(const Collision& c) override { Note("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c); }
    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
    void OnParticleCollision(GameObject& other) override { Write("ParticleCollision " + other.name); }

    /// Leave stays out of the log (they come every step).
    bool logStays = false;

private:
    void Note(const char* what, const Collision& c);
    void Note(const char* what, Collider& other);
    void Write(const std::string& line);
};

class PhysicsHarness {
public:
    GameObject* StaticBox(const std::string& name, Vector3 center, Vector3 size, int layer = 0);
    GameObject* Trigger(const std::string& name, Vector3 center, Vector3 size, int layer = 0);
    Rigidbody* DynamicBox(const std::string& name, Vector3 center, Vector3 size, float mass = 1,
                          int layer = 0);
    Rigidbody* Ball(const std::string& name, Vector3 center, float radius, float mass = 1, int layer = 0);
    Rigidbody* KinematicBox(const std::string& name, Vector3 center, Vector3 size, int layer = 0);
    /// A 2 x 1.5 x 4 box truck facing +Z, resting on y = 0 (centre of the box at 0.75).
    ArcadeVehicleController* Vehicle(const std::string& name, Vector3 position, int layer = 0);
    /// A 200 x 1 x 200 floor whose top is y = 0.
    GameObject* Ground(int layer = 0);
    CallbackRecorder* Record(GameObject* go);
    CallbackRecorder* Record(Component* c) { return Record(c->gameObject()); }

    std::vector<std::string> log;
};

/// Each test gets a fresh engine and a harness; steps are physics steps of 0.02 s.
class PhysicsTest : public EngineTest {
protected:
    static constexpr float kFixed = 0.02f;
    void Steps(int n) { StepFrames(n, kFixed); }
    PhysicsHarness scene;
};

}  // namespace Engine
