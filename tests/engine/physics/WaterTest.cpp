/*
 * Sprays particles from a hose at box targets and counts the collision messages both sides
 * receive. Hose creates a stopped emitter and Target places a box at a chosen angle to its axis; a
 * test attaches recorders, calls Play, advances with Steps and reads the counts. A step lasts 0.02
 * s, so a rate of 50 means one particle per step, and many expected counts follow directly from
 * that. The last test puts particle systems in control of the emitter instead.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsHarness.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ParticleCollisionModule.h"
#include "engine/render/ParticleSystem.h"

namespace Engine {
namespace {

class WaterTest : public PhysicsTest {
protected:
    // Stays at the origin, spraying along +z, and emits nothing until Play is called or a particle
    // system beside it plays.
    ParticleCollisionModule* Hose(float rate, float cone) {
        auto* go = GameObject::Create("Hose");
        auto* water = go->AddComponent<ParticleCollisionModule>();
        water->emissionRate = rate;
        water->coneAngle = cone;
        water->range = 30;
        return water;
    }
    // A box whose centre sits `degrees` off the hose's axis, 10 units ahead.
    GameObject* Target(const std::string& name, float degrees, float size) {
        // For 8 degrees the centre lands at about x = 1.39, z = 9.90. The box is moved but not
        // turned, so its wide face stays square to the z axis.
        float a = degrees * Mathf::Deg2Rad;
        return scene.StaticBox(name, {10 * std::sin(a), 0, 10 * std::cos(a)}, {size, size, 0.5f});
    }
};

TEST_F(WaterTest, HitsArriveAtTheEmissionRateAndNameBothObjects) {
    ParticleCollisionModule* water = Hose(50, 10);
    GameObject* spot = Target("Spot", 0, 20);  // covers the whole cone
    CallbackRecorder* spotRec = scene.Record(spot);
    CallbackRecorder* hoseRec = scene.Record(water);
    water->Play();
    Steps(50);  // one second
    EXPECT_EQ(water->emittedCount(), 50);
    EXPECT_EQ(spotRec->Count("ParticleCollision Hose"), 50);
    EXPECT_EQ(hoseRec->Count("ParticleCollision Spot"), 50);

    // 12.5 per second is 0.25 per step, so a particle is due every fourth step: 100 steps add 25
    // to the 50 already counted. Rounding in each step would lose them all.
    water->emissionRate = 12.5f;  // fractional rates carry over between steps
    Steps(100);
    EXPECT_EQ(spotRec->Count("ParticleCollision Hose"), 75);
    water->Stop();
    Steps(50);
    EXPECT_EQ(spotRec->Count("ParticleCollision Hose"), 75);
}

TEST_F(WaterTest, OnlyObjectsInsideTheConeAreStruck) {
    ParticleCollisionModule* water = Hose(100, 15);
    // The box spans x = 4 to 6 at a depth of about 8.7, so its nearest edge is some 24 degrees off
    // axis: outside a cone of 15, within one of 40.
    CallbackRecorder* outside = scene.Record(Target("Outside", 30, 2));
    CallbackRecorder* inside = scene.Record(Target("Inside", 8, 2));
    water->Play();
    Steps(50);
    EXPECT_EQ(outside->Count("ParticleCollision Hose"), 0);
    int partial = inside->Count("ParticleCollision Hose");
    EXPECT_GT(partial, 0);
    // The box fills just part of the cone, so some of the 100 particles must miss it.
    EXPECT_LT(partial, 100);

    water->Stop();
    water->coneAngle = 40;  // a wider spray reaches it
    water->Play();
    Steps(50);
    EXPECT_GT(outside->Count("ParticleCollision Hose"), 0);
}

TEST_F(WaterTest, TriggersOwnCollidersAndMaskedLayersAreNotStruck) {
    ParticleCollisionModule* water = Hose(50, 5);
    // This box surrounds the point of emission, so without an exception for the hose's own
    // colliders it would catch every particle.
    water->gameObject()->AddComponent<BoxCollider>()->SetSize({2, 2, 2});  // the nozzle's own body
    scene.Trigger("Mist", {0, 0, 4}, {10, 10, 1});
    GameObject* glass = scene.StaticBox("Glass", {0, 0, 6}, {10, 10, 0.5f}, 9);
    CallbackRecorder* spot = scene.Record(Target("Spot", 0, 10));
    // Clears bit 9, the glass's layer, and leaves the other layers on.
    water->collidesWith = ~(1 << 9);
    water->Play();
    Steps(10);
    EXPECT_EQ(spot->Count("ParticleCollision Hose"), 10);
    water->collidesWith = ~0;
    Steps(10);
    // At z = 6 the glass stands in front of the spot at z = 10, so the count stays at the earlier
    // 10.
    EXPECT_EQ(spot->Count("ParticleCollision Hose"), 10);  // the glass now takes them
    (void)glass;
}

TEST_F(WaterTest, SameSeedSameHits) {
    auto run = [this](uint32_t seed) {
        ParticleCollisionModule* water = Hose(100, 20);
        // Set before Play so that the whole run draws from this seed.
        water->randomSeed = seed;
        CallbackRecorder* rec = scene.Record(Target("Spot", 10, 2));
        water->Play();
        Steps(50);
        int hits = rec->Count("ParticleCollision Hose");
        // Removed at once, so the second run does not meet the first run's hose or target. The
        // hits are read beforehand because the recorder goes with its target.
        DestroyImmediate(water->gameObject());
        DestroyImmediate(rec->gameObject());
        return hits;
    };
    int first = run(7);
    EXPECT_EQ(run(7), first);
}

TEST_F(WaterTest, AParticleSystemBesideItDrivesItsHitsAndItsCone) {
    // The hose of a game object is a particle system: playing it (or a parent that plays its
    // children) starts the hits, stopping stops them, and its cone half angle is the spray's.
    auto* parent = GameObject::Create("Hands");
    parent->AddComponent<ParticleSystem>()->Stop();
    ParticleCollisionModule* water = Hose(50, 10);
    water->transform()->SetParent(parent->transform(), false);
    auto* system = water->gameObject()->AddComponent<ParticleSystem>();
    // Both systems are stopped first, so the 25 steps below show that the hose does not start by
    // itself.
    system->Stop();
    // Differs from the 10 given to Hose, so a coneAngle of 40 later on can only have come from the
    // system.
    system->shape.angle = 40;
    CallbackRecorder* outside = scene.Record(Target("Outside", 30, 2));
    Steps(25);
    EXPECT_FALSE(water->isPlaying());

    // Played on the parent with children included, so the start has to travel down to the hose's
    // own system and from there to the spray.
    parent->GetComponent<ParticleSystem>()->Play(true);
    Steps(50);
    EXPECT_TRUE(water->isPlaying());
    EXPECT_FLOAT_EQ(water->coneAngle, 40);
    const int struck = outside->Count("ParticleCollision Hose");
    EXPECT_GT(struck, 0);

    parent->GetComponent<ParticleSystem>()->Stop(true);
    Steps(50);
    EXPECT_FALSE(water->isPlaying());
    EXPECT_EQ(outside->Count("ParticleCollision Hose"), struck);

    system->shape.angle = 5;  // a narrow spray misses it
    system->Play(false);
    Steps(50);
    EXPECT_EQ(outside->Count("ParticleCollision Hose"), struck);
    EXPECT_GT(water->emittedCount(), 0);
}

}  // namespace
}  // namespace Engine
