// Confetti bursts and the cut-out shade.

#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "tests/ui/UiFixture.h"
#include "ui/effects/Confetti.h"
#include "ui/effects/CutOutGraphic.h"

using namespace UiTest;
using Engine::LogType;
using Tavrick::Effects::CircleAreaBaseConfettiController;

namespace {

class ConfettiTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        burst = std::make_unique<Engine::Prefab>("Burst", [](Engine::GameObject& root) { root.AddComponent<Engine::ParticleSystem>(); });
        bare = std::make_unique<Engine::Prefab>("Bare", [](Engine::GameObject&) {});
    }
    // The fields are set after AddComponent and read by the run, so a test can still change
    // radius, shuffle or threshold until it calls StartConfetti.
    template <class T>
    T* Controller(int bursts, Engine::Prefab* prefab) {
        auto* c = Engine::GameObject::Create("Confetti")->AddComponent<T>();
        c->_confettiPrefab = prefab;
        c->_maxParticles = bursts;
        return c;
    }
    // The controllers are given raw pointers to these prefabs, so the fixture has to own them
    // until the test body has ended.
    std::unique_ptr<Engine::Prefab> burst, bare;
};

// Five bursts cover the full 360 degrees in four steps of 90, so the last point falls on the
// first. Around the centre (400, 300) with radius 100, angle 0 gives (500, 300), -90 gives (400,
// 200), and -360 is back at (500, 300).
TEST_F(ConfettiTest, CircleBurstsGoClockwiseFromTheRight) {
    auto* c = Controller<CircleAreaBaseConfettiController>(5, burst.get());
    c->_radius = 100;
    c->StartConfetti();
    const auto& p = c->SphericalPositions();
    ASSERT_EQ(p.size(), 5u);
    const Engine::Vector2 expected[] = {{500, 300}, {400, 200}, {300, 300}, {400, 400}, {500, 300}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(p[static_cast<size_t>(i)].x, expected[i].x, 1e-3) << i;
        EXPECT_NEAR(p[static_cast<size_t>(i)].y, expected[i].y, 1e-3) << i;
    }
    EXPECT_EQ(c->gameObject()->Children().size(), 1u);  // one burst now, the others 0.35 s apart
    // The fifth burst is due after 4 x 0.35 = 1.4 s, so 2 s covers the whole run.
    StepSeconds(2);
    EXPECT_EQ(c->gameObject()->Children().size(), 5u);
    c->StartConfetti();  // a new run replaces the old bursts
    Step();
    EXPECT_EQ(c->gameObject()->Children().size(), 1u);
}

TEST_F(ConfettiTest, OneBurstAndUnreachableThresholdsAreSafe) {
    auto* single = Controller<CircleAreaBaseConfettiController>(1, burst.get());
    single->_radius = 100;
    single->StartConfetti();
    ASSERT_EQ(single->SphericalPositions().size(), 1u);
    EXPECT_NEAR(single->SphericalPositions()[0].y, 400, 1e-3);  // straight up
    auto* picky = Controller<CircleAreaBaseConfettiController>(4, burst.get());
    picky->_shufflePositions = true;
    picky->angleDegreeThreshoud = 400;  // no draw can differ by that much
    // The search for spread-out positions must give up at some point and accept what it has, or
    // this call would not return.
    picky->StartConfetti();
    EXPECT_EQ(picky->SphericalPositions().size(), 4u);
    picky->angleDegreeThreshoud = 15;
    // The angle is random, so fifty draws are checked; each must fall outside -10 to 20 degrees.
    for (int i = 0; i < 50; ++i) EXPECT_GT(std::fabs(picky->GetRandomAngle(5) - 5), 15);
}

TEST_F(ConfettiTest, ATemplateWithoutParticlesEndsTheRun) {
    auto* c = Controller<Tavrick::Effects::RandomSpawnBaseConfettiController>(3, bare.get());
    int started = 0;
    Engine::Subscription s = c->OnStartConfetti.Subscribe([&] { ++started; });
    c->StartConfetti();
    // The error is logged within StartConfetti itself, before any frame has run, and no start
    // event is raised for the burst that failed.
    EXPECT_TRUE(logs.Has(LogType::Error, "ConfettiController: fxprefab must contain ParticleSystem component!"));
    EXPECT_EQ(started, 0);
    auto* good = Controller<Tavrick::Effects::RandomSpawnBaseConfettiController>(3, burst.get());
    Engine::Subscription s2 = good->OnStartConfetti.Subscribe([&] { ++started; });
    good->StartConfetti();
    StepSeconds(1.5);
    // Both handlers add to the same counter. It was still 0 after the failed run, so the 3 comes
    // from the good controller, one event per burst.
    EXPECT_EQ(started, 3);
}

TEST_F(ConfettiTest, EdgeBurstsNeedAnActiveObject) {
    auto* c = Controller<Tavrick::Effects::EdgesConfettiController>(0, burst.get());
    int started = 0;
    Engine::Subscription s = c->OnStartConfetti.Subscribe([&] { ++started; });
    c->gameObject()->SetActive(false);
    // A start on an inactive object is dropped, not kept for later: after activation, one more
    // call gives one event, not two.
    c->StartConfetti();
    StepSeconds(1);
    EXPECT_EQ(started, 0);
    c->gameObject()->SetActive(true);
    c->StartConfetti();
    StepSeconds(1);
    EXPECT_EQ(started, 1);
    // One start event covers a pair of bursts, and the pair appears although _maxParticles is 0
    // here.
    EXPECT_EQ(c->gameObject()->Children().size(), 2u);
}

TEST_F(ConfettiTest, ShadeLetsTouchesThroughItsHoleOnly) {
    Tavrick::Components::CutOutGraphic* shade;
    Engine::GameObject* hole;
    {
        Engine::BuildScope build;
        Engine::GameObject* go = UiChildWith("Shade");
        hole = UiChildWith("Mask", go->transform());
        // Centred on (400, 300), the hole spans x 350 to 450 and y 275 to 325, so the probes at x
        // 451 and y 326 are one unit outside.
        RectOf(hole)->SetSizeDelta({100, 50});
        shade = go->AddComponent<Tavrick::Components::CutOutGraphic>();
    }
    Step();
    auto& events = Engine::EventSystem::current();
    EXPECT_FALSE(events.Raycast({400, 300}).isValid());          // the hole's centre
    EXPECT_EQ(events.Raycast({451, 300}).gameObject.Get(), shade->gameObject());  // just outside
    EXPECT_EQ(events.Raycast({400, 326}).gameObject.Get(), shade->gameObject());
    shade->Rebuild();
    EXPECT_EQ(shade->mesh().currentVertCount(), 12);
    // 24 indices make eight triangles, enough for four rectangles around the hole; with 12
    // vertices instead of 16, some corners are shared.
    EXPECT_EQ(shade->mesh().currentIndexCount(), 24);
    int rebuilds = shade->meshRebuildCount();
    Step();
    shade->Rebuild();
    EXPECT_EQ(shade->meshRebuildCount(), rebuilds);  // still hole: no rebuild
    // Moving the hole must refresh both the mesh, by exactly one rebuild, and the area that lets
    // touches through.
    RectOf(hole)->SetAnchoredPosition({10, 0});
    Step();
    shade->Rebuild();
    EXPECT_EQ(shade->meshRebuildCount(), rebuilds + 1);
    EXPECT_FALSE(events.Raycast({410, 300}).isValid());
}

}  // namespace
