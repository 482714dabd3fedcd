/*
 * Starts confetti runs and counts the bursts as children of the confetti object while time is
 * stepped, first with a prefab that has particles and then with one that has none.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/levels/flow/ConfettiCheck.h"
#include "tests/framework/ServiceFixture.h"

namespace {

class ConfettiCheckTest : public ServiceFixture {
protected:
    Tavrick::ConfettiCheck* Make(const char* prefab, int bursts) {
        auto* confetti = Engine::GameObject::Create("Confetti")->AddComponent<Tavrick::ConfettiCheck>();
        confetti->_confettiPrefab = Engine::Resources::TryLoad<Engine::Prefab>(prefab);
        confetti->_maxParticles = bursts;
        // Equal bounds take the chance out of the horizontal position.
        confetti->_minRandomHorizontalRange = confetti->_maxRandomHorizontalRange = 0.5f;
        return confetti;
    }
};

TEST_F(ConfettiCheckTest, BurstsFollowOneAnotherAndATemplateWithoutParticlesStopsTheRun) {
    Engine::Resources::RegisterPrefab("Test/Burst", [](Engine::GameObject& root) {
        root.AddComponent<Engine::ParticleSystem>();
    });
    Engine::Resources::RegisterPrefab("Test/Empty", [](Engine::GameObject&) {});
    Engine::GameObject* camera = Engine::GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<Engine::Camera>();

    Tavrick::ConfettiCheck* confetti = Make("Test/Burst", 3);
    confetti->StartConffeti();
    // The first burst exists as soon as the call returns; the later ones need time, one within
    // each 0.4 s here.
    EXPECT_EQ(confetti->transform()->childCount(), 1);
    StepSeconds(0.4);
    EXPECT_EQ(confetti->transform()->childCount(), 2);
    StepSeconds(0.4);
    EXPECT_EQ(confetti->transform()->childCount(), 3);
    // A new run clears the old bursts first.
    confetti->CheckConfetti();
    StepFrames(2);
    // One child and not four: the three earlier bursts are gone and only the first of the new run
    // has appeared.
    EXPECT_EQ(confetti->transform()->childCount(), 1);

    Tavrick::ConfettiCheck* broken = Make("Test/Empty", 3);
    broken->CheckConfetti();
    StepSeconds(1.0);
    // Three bursts were asked for but a single error is logged, so the run ends at the first
    // failure.
    EXPECT_EQ(logs.Count(Engine::LogType::Error, "ConfettiController: fxprefab must contain ParticleSystem component!"), 1);
}

}  // namespace
