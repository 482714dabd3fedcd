// bench-libs: engine_physics
// Physics figures: one engine frame holding one fixed step of the driving level's load
// (1 vehicle, 40 moving kinematic cars, 300 static boxes, 10 triggers, a water emitter, with
// their callbacks), and of a 30-link rope lying across 4 other objects.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/ArcadeVehicleController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ParticleCollisionModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rope.h"
#include "engine/physics/RopeLink.h"

namespace {

using namespace Engine;

// Builds two physics scenes from plain boxes, capsules and a rope, and times `Engine::Step` on
// each. Both scenes are stepped untimed first, so the loop measures a settled load and not the
// start. Every step advances by this one length, which makes the warm-up counts convertible to
// seconds. Each benchmark resets the engine before and after itself, so no object passes from one
// to the other.
constexpr float kStep = 0.02f;

// Counts callbacks so that delivering them is part of the measured work.
class Counter : public Behaviour {
public:
    long count = 0;
    void OnCollisionEnter(const Collision&) override { ++count; }
    void OnCollisionStay(const Collision&) override { ++count; }
    void OnCollisionExit(const Collision&) override { ++count; }
    void OnTriggerEnter(Collider&) override { ++count; }
    void OnTriggerStay(Collider&) override { ++count; }
    void OnTriggerExit(Collider&) override { ++count; }
    void OnParticleCollision(GameObject&) override { ++count; }
};

// A traffic car moved by its transform every frame, as the city movers do.
class CircleMover : public Behaviour {
public:
    Vector3 centre;
    float radius = 10, speed = 0.5f, angle = 0;
    void Update() override {
        angle += speed * Time::deltaTime;
        // With radius 10 and 0.5 radians a second a car travels 5 units a second. At angle 0 it
        // stands on the +x side of its centre, heads towards +z and has yaw 0, so the long z side
        // of its box lies along the path.
        Vector3 p = centre + Vector3(std::cos(angle), 0, std::sin(angle)) * radius;
        transform()->SetPositionAndRotation(p, Quaternion::Euler(0, -angle * Mathf::Rad2Deg, 0));
    }
};

// `at` is the centre of the box, so an object standing on the ground needs half its height as y.
// The object is returned so that callers can add components or a tag to it.
GameObject* Box(const std::string& name, Vector3 at, Vector3 size, bool trigger = false) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return go;
}

void BM_DrivingLevelFixedStep(benchmark::State& state) {
    Engine::Reset();
    // Centre -0.5 with height 1 puts the top face at y = 0, the level on which everything else
    // stands.
    Box("Ground", {0, -0.5f, 0}, {600, 1, 600})->AddComponent<Counter>();
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 15; ++j) {
            // Columns 0 to 9 stand at x = -20 to -200 and columns 10 to 19 at 20 to 200. The
            // nearest block faces are 16 from the middle, which leaves the truck's lane along z
            // free.
            float x = (i < 10 ? -20.0f - 20.0f * i : 20.0f + 20.0f * (i - 10));
            Box("Block", {x, 3, -150.0f + 20.0f * j}, {8, 6, 8});
        }
    for (int k = 0; k < 10; ++k)
        Box("Checkpoint", {0, 1.5f, 15.0f * k}, {10, 3, 1}, true)->AddComponent<Counter>();
    for (int c = 0; c < 40; ++c) {
        GameObject* car = Box("Car", {0, 0.75f, 0}, {2, 1.5f, 4});
        car->AddComponent<Rigidbody>()->SetIsKinematic(true);
        auto* mover = car->AddComponent<CircleMover>();
        // Even cars circle on the right and odd ones on the left, moving 20 further out after
        // every four. Car 5, for example, gets x = -(40 + 20) = -60 and z = -100 + 50 = -50. The
        // nearest circles reach x = 30, outside the truck's lane.
        mover->centre = {(c % 2 ? -1.0f : 1.0f) * (40.0f + 20.0f * (c / 4)), 0.75f,
                         -100.0f + 50.0f * (c % 4)};
        // A different starting angle for each car keeps them from circling in step.
        mover->angle = static_cast<float>(c);
        car->AddComponent<Counter>();
    }
    GameObject* truckGo = Box("Truck", {0, 0.75f, -10}, {2, 1.5f, 4});
    auto* rb = truckGo->AddComponent<Rigidbody>();
    rb->SetMass(1000);
    // The truck can still turn about y to steer, but cannot tip forward or roll over.
    rb->SetConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
    auto* truck = truckGo->AddComponent<ArcadeVehicleController>();
    truckGo->AddComponent<Counter>();
    truck->StartEngine();
    truck->SetGasInput(1);
    truck->SetMaxSpeed(40);
    auto* hose = GameObject::Create("Hose", truckGo->transform());
    // As a child of the truck the hose moves with it; 2 ahead of the centre is the front face of a
    // box 4 long.
    hose->transform()->SetLocalPosition({0, 1, 2});
    auto* water = hose->AddComponent<ParticleCollisionModule>();
    water->emissionRate = 50;
    water->range = 25;
    water->Play();
    hose->AddComponent<Counter>();

    int frame = 0;
    auto drive = [&] {
        truck->SetSteerInput(std::sin(frame * 0.05f) * 0.2f);
        // The last checkpoint is at z = 135, so the truck passes all ten before it is put back to
        // its start. Without this it would leave the built area in a long run.
        if (truckGo->transform()->position().z > 140) truckGo->transform()->SetPosition({0, 0.75f, -10});
        ++frame;
    };
    // 100 steps of 0.02 are 2 simulated seconds. `frame` is shared with the timed loop, so the
    // steering wave carries on without a jump.
    for (int i = 0; i < 100; ++i) {
        drive();
        Engine::Step(kStep);
    }
    for (auto _ : state) {
        drive();
        Engine::Step(kStep);
    }
    state.counters["callbacks/step"] = benchmark::Counter(
        static_cast<double>(truckGo->GetComponent<Counter>()->count), benchmark::Counter::kAvgIterations);
    Engine::Reset();
}
BENCHMARK(BM_DrivingLevelFixedStep)->Unit(benchmark::kMicrosecond);

void BM_RopeAcrossFourObjectsFixedStep(benchmark::State& state) {
    Engine::Reset();
    Box("Ground", {0, -0.5f, 0}, {100, 1, 100})->tag = "Ground";
    for (int i = 0; i < 4; ++i) {
        auto* other = GameObject::Create("OtherHose");
        other->tag = "RedRope";
        // The four capsules lie at z = -2.25, -0.75, 0.75 and 2.25, between the rope's ends at
        // -3.5 and 3.5. A height of 0.15, equal to their radius, rests them on the ground.
        other->transform()->SetPosition({0, 0.15f, -2.25f + 1.5f * i});
        other->transform()->SetEulerAngles({0, 0, 90});
        auto* capsule = other->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.15f);
        capsule->SetHeight(6);
    }
    auto* a = GameObject::Create("Hydrant");
    a->transform()->SetPosition({0, 0.6f, -3.5f});
    auto* b = GameObject::Create("Dragger");
    b->transform()->SetPosition({0, 0.6f, 3.5f});
    auto* hoseGo = GameObject::Create("Hose");
    hoseGo->tag = "GreenRope";
    auto* rope = hoseGo->AddComponent<Rope>();
    rope->nodes = {{7.5f, 30}};
    rope->Attach(RopeEnd::Start, a->transform());
    rope->Attach(RopeEnd::End, b->transform());
    rope->Rebuild();
    // Set after `Rebuild`, since the settings belong to the links and not to the rope. With the
    // ground, untagged objects and its own tag ignored, what remains for a link to touch is the
    // four "RedRope" capsules.
    for (RopeLink* link : rope->links()) {
        link->ignoredTags = {"Ground", "Untagged"};
        link->ignoreSameTag = true;
    }
    for (int i = 0; i < 150; ++i) Engine::Step(kStep);
    // Counted before the timed loop, after 150 steps (3 seconds) of settling, so the figure
    // describes the starting state and costs the measurement nothing.
    int touching = 0;
    for (RopeLink* link : rope->links()) touching += link->inContact() ? 1 : 0;
    for (auto _ : state) Engine::Step(kStep);
    state.counters["links touching"] = touching;
    Engine::Reset();
}
BENCHMARK(BM_RopeAcrossFourObjectsFixedStep)->Unit(benchmark::kMicrosecond);

}  // namespace
