/*
 * Checks the life of a particle system: playing, emitting by rate and by burst, pausing, stopping
 * and clearing. A test configures the modules, calls Play or activates the object, steps simulated
 * time and then counts particles. A plain Stop ends emission only, so particles go on until they
 * age out or are cleared, and lifetimes are chosen either to outlast a test or to end inside it.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // An emitter that does not start by itself.
    ParticleSystem* MakeSystem(const char* name = "Fx", Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main.playOnAwake = false;
        // The object is active when the component is added, so the system may have started before
        // playOnAwake was cleared. Stopping with a clear gives each test a still, empty system.
        ps->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
        return ps;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateWhilePlaying) {
    ParticleSystem* ps = MakeSystem();
    ps->emission.rateOverTime = 20.0f;
    ps->main.startLifetime = 10.0f;
    StepFrames(30);
    EXPECT_EQ(ps->particleCount(), 0);

    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->isEmitting());
    StepFrames(60);  // one second
    // 20 per second for 60 frames; the margin of 1 allows for rounding at the frame edges.
    EXPECT_NEAR(ps->particleCount(), 20, 1);

    ps->Stop();  // particles already out live on
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    int left = ps->particleCount();
    StepFrames(60);
    // No particle is older than about two seconds here and each lives 10, so the count must hold.
    EXPECT_EQ(ps->particleCount(), left);
    EXPECT_TRUE(ps->IsAlive());
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, OneShotCycleEndsWhenItsParticlesDie) {
    ParticleSystem* ps = MakeSystem();
    ps->main.loop = false;
    ps->main.duration = 0.5f;
    ps->main.startLifetime = 1.0f;
    ps->emission.rateOverTime = 0.0f;
    // The bursts are time and count pairs: the 30 born at 0 die at about 1.0 s and the 5 born at
    // 0.25 at about 1.25 s, both before the check at about 1.5 s.
    ps->emission.bursts = {{0.0f, 30}, {0.25f, 5}};
    ps->Play();
    Step();
    EXPECT_EQ(ps->particleCount(), 30);
    StepSeconds(0.5);
    EXPECT_EQ(ps->particleCount(), 35);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());  // the cycle ended, its particles still live
    StepSeconds(1.0);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->totalEmitted(), 35);

    ps->Play();  // a finished system plays a new cycle
    Step();
    EXPECT_EQ(ps->particleCount(), 30);
}

TEST_F(ParticleSystemTest, LoopingBurstsFireOncePerCycle) {
    for (bool longFrame : {false, true}) {
        SCOPED_TRACE(longFrame ? "one long frame" : "frame by frame");
        ParticleSystem* ps = MakeSystem();
        ps->main.duration = 1.0f;
        ps->main.startLifetime = 100.0f;
        ps->main.useUnscaledTime = true;  // unscaled frames are not capped, so one can span cycles
        ps->emission.rateOverTime = 0.0f;
        ps->emission.bursts = {{0.5f, 3}};
        ps->Play();
        if (longFrame) Step(3.2f);
        else StepSeconds(3.2);
        // With a cycle of 1 s the burst falls at 0.5, 1.5 and 2.5 s within 3.2 s: 3 * 3 = 9. A
        // long frame must count each cycle it spans, not just the last.
        EXPECT_EQ(ps->particleCount(), 9);
    }
}

TEST_F(ParticleSystemTest, WithChildrenReachesActiveDescendants) {
    ParticleSystem* root = MakeSystem("Root");
    ParticleSystem* child = MakeSystem("Child", root->transform());
    ParticleSystem* off = MakeSystem("Off", child->transform());
    off->gameObject()->SetActive(false);

    root->Play();
    EXPECT_TRUE(root->isPlaying());
    EXPECT_TRUE(child->isPlaying());
    EXPECT_FALSE(off->isPlaying());

    root->Play(false);
    root->Stop(false);
    EXPECT_FALSE(root->isPlaying());
    EXPECT_TRUE(child->isPlaying());
    // The root has already stopped, yet the call still passes on to the child.
    root->Stop();
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleSystemTest, PauseFreezesAndPlayResumes) {
    ParticleSystem* ps = MakeSystem();
    ps->main.startLifetime = 0.5f;
    ps->emission.rateOverTime = 10.0f;
    ps->Play();
    StepSeconds(0.3);
    ps->Pause();
    EXPECT_TRUE(ps->isPaused());
    float t = ps->time();
    int n = ps->particleCount();
    // The wait is far longer than the 0.5 s lifetime, so particles that went on ageing would be
    // gone.
    StepSeconds(2.0);
    EXPECT_EQ(ps->time(), t);
    EXPECT_EQ(ps->particleCount(), n);
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    Step();
    EXPECT_GT(ps->time(), t);
}

TEST_F(ParticleSystemTest, ScaledOrUnscaledTime) {
    ParticleSystem* scaled = MakeSystem("Scaled");
    ParticleSystem* unscaled = MakeSystem("Unscaled");
    unscaled->main.useUnscaledTime = true;
    for (ParticleSystem* ps : {scaled, unscaled}) {
        ps->emission.rateOverTime = 10.0f;
        ps->Play();
    }
    Time::timeScale = 0.0f;
    StepSeconds(1.0);
    EXPECT_EQ(scaled->particleCount(), 0);
    EXPECT_NEAR(unscaled->particleCount(), 10, 1);
}

TEST_F(ParticleSystemTest, PlaysOnActivationAndClearsOnDeactivation) {
    GameObject* go = GameObject::Create("Fx");
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->emission.rateOverTime = 50.0f;
    ps->main.maxParticles = 5;
    EXPECT_FALSE(ps->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    StepSeconds(1.0);
    EXPECT_EQ(ps->particleCount(), 5);  // capped
    // The cap applies to Emit as well as to the rate.
    ps->Emit(10);
    EXPECT_EQ(ps->particleCount(), 5);
    go->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

}  // namespace
}  // namespace Engine
