/*
 * Drives a fire point built from a street layout with water hits, simulated touches and stepped
 * time, and checks its spots, their widgets, the pump and the events raised when fires go out.
 * Build makes the sublevel from text, activates it and keeps pointers to its fire controller and
 * pump. Tests either hand hits straight to a spot or press a finger and let the pump work. Delays,
 * tweens and touches take effect through the stepped frames, so a test has to step between acting
 * and checking.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ParticleCollisionModule.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/services/MonoHelper.h"
#include "game/levels/data/GameConstants.h"
#include "game/levels/fire/FireController.h"
#include "game/levels/fire/FirePumpController.h"
#include "game/levels/fire/FireSpotController.h"
#include "game/levels/fire/FireSpotUI.h"
#include "game/levels/main/MainLevel.h"
#include "game/levels/main/MainLevelBuilder.h"
#include "game/levels/main/MainLevelSettings.h"
#include "game/levels/settings/CheatsHelper.h"
#include "game/levels/upgrades/UpgradeObject.h"
#include "tests/game/levels/LevelsFixture.h"
#include "tests/game/levels/main/MainLevelFixture.h"

namespace Tavrick::Game::Levels::FireQuench {
namespace {

using Engine::GameObject;

// A fire point built from the short street's layout, its sublevel made active.
class FirePointTest : public LevelsTest::LevelsFixture {
protected:
    // The haptics service is bound and touch support switched on before the street is built, so
    // that its components start with both available.
    void SetUp() override {
        LevelsFixture::SetUp();
        MonoHelper::Initialize();
        CheatsHelper::ResetForTests();
        ServiceLocator::Bind<IVibrationService>(&haptics);
        sim.SetTouchSupported(true);
        Build(MainLevelTest::ShortStreet(3));
    }
    void TearDown() override {
        // The simulated input is one shared object, so a finger left down or a cancelled touch
        // would otherwise reach the next test.
        Engine::Input::Simulated().Reset();
        LevelsFixture::TearDown();
    }
    // May be called again within a test: sub, fire and pump are then replaced, and spots fetched
    // earlier belong to the former street. The assertion leaves before sub is dereferenced and
    // prints the log of the failed build.
    void Build(const std::string& layout) {
        sub = BuildMainSubLevelFromText(layout, "test", nullptr);
        ASSERT_NE(sub, nullptr) << logs.Dump();
        sub->gameObject()->SetActive(true);
        fire = sub->firePoint.Get();
        pump = fire->FirePump();
        // Gives the newly activated components one frame before a test uses them.
        Step();
    }
    // The index starts at zero while spot ids start at one, so Spot(2) is the spot with id 3.
    FireSpotController* Spot(int i) const { return fire->Spots()[static_cast<size_t>(i)].Get(); }
    GameObject& Water() const { return *pump->_waterParticle->gameObject(); }
    /// One hit per frame until the spot goes out; the number of power steps it took.
    int SprayUntilOut(FireSpotController* spot, float* seconds) {
        int steps = 0;
        float t = 0;
        // Counts changes of power, not hits. Most hits fall between two steps and change nothing.
        auto count = spot->OnFireChanged.Subscribe([&] { ++steps; });
        // The five-second limit ends the loop for a spot that does not go out; the caller then
        // notices from the step count or the time.
        while (!spot->isQuenched && t < 5) {
            spot->OnParticleCollision(Water());
            Step(0.02f);
            t += 0.02f;
        }
        if (seconds) *seconds = t;
        return steps;
    }

    MainLevelTest::CountingHaptics haptics;
    Engine::SimulatedInput& sim = Engine::Input::Simulated();
    // These pointers do not own anything: the objects belong to the scene, and Build sets them
    // anew.
    MainLevel* sub = nullptr;
    FireController* fire = nullptr;
    FirePumpController* pump = nullptr;
};

TEST_F(FirePointTest, SpotsAreNumberedFromOneAndBurnAtFullPower) {
    ASSERT_EQ(fire->Spots().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Spot(i)->id, i + 1);
        EXPECT_FLOAT_EQ(Spot(i)->_firePower, 1.0f);
        EXPECT_EQ(Spot(i)->fireParticleSystem->gameObject()->name, "Fireball_big_red");
        EXPECT_NE(Spot(i)->SpotUi(), nullptr);
    }
    // The pump handed out by the fire controller must be the one in the sublevel's own tree; the
    // argument true extends the search to inactive objects.
    EXPECT_EQ(pump, sub->GetComponentInChildren<FirePumpController>(true));
}

TEST_F(FirePointTest, ASpotTakesSixStepsInSinglePrecisionAboutOneSecondOfSpraying) {
    FireSpotController* spot = Spot(0);
    int quenched = 0;
    auto out = spot->OnFireQuenched.Subscribe([&] { ++quenched; });
    // The wait of 0.21 s is just longer than the interval between steps, so each of the five hits
    // takes its 0.2 of power.
    for (int step = 1; step <= 5; ++step) {
        spot->OnParticleCollision(Water());
        StepSeconds(0.21, 0.02f);
    }
    // Five steps of 0.2 leave a rounding remainder, not zero.
    EXPECT_GT(spot->_firePower, 0.0f);
    EXPECT_LT(spot->_firePower, 1e-6f);
    // The remainder is still above zero, so the spot burns on and a sixth step is needed.
    EXPECT_FALSE(spot->isQuenched);

    // Starts the spot over at full power. Without it one step would finish the tiny remainder and
    // the count below would be 1, not 6.
    spot->ResetTimer();
    float seconds = 0;
    EXPECT_EQ(SprayUntilOut(spot, &seconds), 6);
    // Each step waits out its interval, frame by frame.
    EXPECT_NEAR(seconds, 1.1f, 0.05f);
    EXPECT_EQ(spot->_firePower, 0.0f);
    // The handler has listened since the start of the test, so a total of one also shows that the
    // first five steps did not raise the event.
    EXPECT_EQ(quenched, 1);
    // A spot that is out stops taking part in collisions and its flames stop, while the smoke goes
    // on.
    EXPECT_FALSE(spot->GetComponent<Engine::Collider>()->enabled());
    EXPECT_TRUE(spot->fireParticleSystem->isStopped());
    EXPECT_FALSE(spot->smokeParticleSystem_1->isStopped());
}

TEST_F(FirePointTest, HitsDuringAPendingStepLoseNothingAndPowerNeverGoesBelowZero) {
    FireSpotController* spot = Spot(1);
    spot->OnParticleCollision(Water());
    spot->OnParticleCollision(Water());
    Step(0.1f);
    spot->OnParticleCollision(Water());
    // Three hits within 0.1 s make a single step: power goes from 1.0 to 0.8, not to 0.4.
    EXPECT_FLOAT_EQ(spot->_firePower, 0.8f);

    SprayUntilOut(spot, nullptr);
    int quenched = 0;
    // Subscribed after the spot is out, so any count here would be a second report of the same
    // fire.
    auto out = spot->OnFireQuenched.Subscribe([&] { ++quenched; });
    // Twenty more hits over one second, handed over directly because the spot's collider is
    // already disabled.
    for (int i = 0; i < 20; ++i) {
        spot->OnParticleCollision(Water());
        Step(0.05f);
    }
    EXPECT_EQ(spot->_firePower, 0.0f);
    EXPECT_EQ(quenched, 0);
}

TEST_F(FirePointTest, TheWidgetShowsCompletionAndReportsTheSpotOnlyWhenTheFlagIsSet) {
    // Spot ids start at one, so -1 cannot be mistaken for a reported spot.
    int reported = -1, raised = 0;
    auto sub1 = fire->OnFireSpontQuenchedEvent.Subscribe([&](int id) {
        reported = id;
        ++raised;
    });
    fire->ShowSpotsUI();
    SprayUntilOut(Spot(1), nullptr);
    StepSeconds(0.5);
    FireSpotUI* ui = Spot(1)->SpotUi();
    EXPECT_TRUE(ui->_completeIcon->gameObject()->activeSelf());
    // The flag is off unless set, so the first spot to go out shows its icon but raises no event.
    EXPECT_EQ(raised, 0);

    // Set when the widgets are already showing; it still counts for the next spot that goes out.
    fire->_sendFireSpotQuenchedEvent = true;
    SprayUntilOut(Spot(2), nullptr);
    StepSeconds(0.5);
    EXPECT_EQ(raised, 1);
    // Spot(2) is the third spot, and the event carries its id, not its index.
    EXPECT_EQ(reported, 3);

    // After the completion animation the frame stays shrunk until the spot is reset.
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(ui->_backProgress->transform()->localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(ui->_progress->fillAmount(), 1.0f);
    fire->ResetSpots();
    EXPECT_FLOAT_EQ(ui->_backProgress->transform()->localScale().x, 1.0f);
    EXPECT_FALSE(ui->gameObject()->activeSelf());
}

// A widget placed outside its spot outlives it: the spot's end stops the widget's bar, so the
// last step's completion never calls into the spot that is gone.
TEST_F(FirePointTest, ASpotDestroyedWhileItsBarFallsLeavesItsWidgetQuiet) {
    fire->ShowSpotsUI();
    FireSpotController* spot = Spot(0);
    FireSpotUI* ui = spot->SpotUi();
    // Detached first, because destroying the spot would otherwise take its child widget along.
    ui->transform()->SetParent(nullptr);
    for (int i = 0; i < 5; ++i) {
        spot->OnParticleCollision(Water());
        StepSeconds(0.21, 0.02f);
    }
    // Set below the 0.2 of one step, so the next hit is sure to be the last one whatever remainder
    // the five hits left.
    spot->_firePower = 0.1f;
    spot->OnParticleCollision(Water());  // the last step: the bar tweens to 0
    // Destroyed with no frame in between, while the bar is still on its way to 0; the second that
    // follows gives a bar still running the time to finish.
    Engine::Destroy(spot->gameObject());
    StepSeconds(1.0);
    EXPECT_FALSE(ui->_fireQuenched);
    EXPECT_FALSE(ui->_completeIcon->gameObject()->activeSelf());
    // With no parent left to take it down, the widget has to be destroyed by the test.
    Engine::Destroy(ui->gameObject());
    Step();
}

TEST_F(FirePointTest, CompletionIconsCycleAndAnEmptyListLeavesThemUnset) {
    struct Case {
        int icons;
        std::vector<int> expected;  // icon index per spot, -1 for none
    };
    // The spot's index wraps at the length of the list: with two icons the third spot gets 2 % 2 =
    // 0, and with one icon all three share index 0.
    for (const Case& c : {Case{2, {0, 1, 0}}, Case{1, {0, 0, 0}}, Case{0, {-1, -1, -1}}}) {
        MainLevelSettings settings;
        std::vector<std::unique_ptr<Engine::Sprite>> sprites;
        for (int i = 0; i < c.icons; ++i) {
            std::string path = "test/icon_" + std::to_string(i);
            Engine::Resources::Register(path, std::make_unique<Engine::Sprite>(path, Engine::Rect{0, 0, 8, 8}));
            settings._spotFireIcons.push_back(path);
        }
        // Clears the icons of the previous round, which could otherwise pass for a fresh
        // assignment or spoil the case with an empty list.
        for (int i = 0; i < 3; ++i) Spot(i)->SpotUi()->_completeIcon->SetSprite(nullptr);
        fire->Setup(&settings, nullptr);
        fire->ShowSpotsUI();
        for (int i = 0; i < 3; ++i) {
            Engine::Sprite* shown = Spot(i)->SpotUi()->_completeIcon->sprite();
            if (c.expected[static_cast<size_t>(i)] < 0) {
                EXPECT_EQ(shown, nullptr) << c.icons;
            } else {
                ASSERT_NE(shown, nullptr) << c.icons;
                EXPECT_EQ(shown->name, "test/icon_" + std::to_string(c.expected[static_cast<size_t>(i)])) << c.icons;
            }
            EXPECT_TRUE(Spot(i)->SpotUi()->gameObject()->activeSelf());
        }
        // The settings live for one round of the loop, so the controller is given null before they
        // go out of scope.
        fire->Setup(nullptr, nullptr);
        // The next case registers the same paths again, so they are freed here.
        for (int i = 0; i < c.icons; ++i) Engine::Resources::Unregister("test/icon_" + std::to_string(i));
    }
}

TEST_F(FirePointTest, ReleasingStopsTheWaterAtOnceAndACancelledTouchDoesNot) {
    pump->Activate();
    Engine::ParticleSystem* water = pump->_waterParticle.Get();
    sim.TouchDown(0, {400, 300});
    Step();
    EXPECT_TRUE(pump->_isMouseDown);
    EXPECT_TRUE(water->isEmitting());
    EXPECT_TRUE(pump->_waterCapsule->activeSelf());
    sim.TouchUp(0);
    Step();
    EXPECT_FALSE(water->isEmitting());
    EXPECT_FALSE(pump->_waterCapsule->activeSelf());

    sim.TouchDown(0, {400, 300});
    Step();
    // A cancelled touch does not count as a release: the water runs on for five more frames, until
    // another finger goes down and up.
    sim.TouchCancel(0);
    Step();
    StepFrames(5);
    EXPECT_TRUE(water->isEmitting());
    sim.TouchDown(1, {400, 300});
    Step();
    sim.TouchUp(1);
    Step();
    EXPECT_FALSE(water->isEmitting());
}

TEST_F(FirePointTest, TheAimFollowsTheDragWithinTheConstantsAnglesAndBuzzesEveryFiftyMilliseconds) {
    const GameConstants& k = GameConstants::Instance();
    pump->Activate();
    sim.TouchDown(0, {400, 300});
    Step(0.02f);
    // Cleared after the frame of the press, so the count covers the aiming frames below and
    // nothing before them.
    haptics.selections = 0;
    struct Case {
        Engine::Vector2 drag;
        float pitch, yaw;
    };
    // The hands turn 0.1 degree per unit of drag: 50 sideways gives a yaw of 5, and 100 along y
    // gives a pitch of -10. Drags of 5000 are cut to the limits from the constants. The drag is
    // measured from the press at (400, 300), so one case replaces the previous and does not add to
    // it.
    for (const Case& c : {Case{{50, 0}, 0, 5}, Case{{0, 100}, -10, 0}, Case{{5000, 0}, 0, k.FirePumpHorizontalAngle()},
                          Case{{0, -5000}, k.FirePumpVerticalAngle(), 0}}) {
        sim.TouchMove(0, {400 + c.drag.x, 300 + c.drag.y});
        Step(0.02f);
        Engine::Vector3 e = pump->handsDummy->localEulerAngles();
        // Euler angles come back between 0 and 360, so a pitch of -10 reads as 350 and has to be
        // turned into a signed angle.
        auto signedAngle = [](float a) { return a > 180 ? a - 360 : a; };
        EXPECT_NEAR(signedAngle(e.x), c.pitch, 0.01f) << c.drag.x << "," << c.drag.y;
        EXPECT_NEAR(signedAngle(e.y), c.yaw, 0.01f) << c.drag.x << "," << c.drag.y;
    }
    // These 26 frames and the four drags make 30. At 20 ms a frame the 50 ms are passed on the
    // third frame, at 60 ms, hence 10 buzzes in 600 ms and not 12.
    StepFrames(26, 0.02f);
    // 30 aiming frames of 20 ms: one selection haptic every third frame.
    EXPECT_EQ(haptics.selections, 10);
    sim.TouchUp(0);
    Step();
    // A new press without movement brings the hands back to rest.
    sim.TouchDown(0, {100, 100});
    Step();
    // For a rotation, w = 1 means no turn at all.
    EXPECT_NEAR(pump->handsDummy->localRotation().w, 1.0f, 1e-5f);
    sim.TouchUp(0);
}

TEST_F(FirePointTest, TheAllOutDelaySwitchesThePumpOffWhileTheFingerIsDown) {
    int out = 0;
    auto quenched = fire->OnFireQuenched.Subscribe([&] { ++out; });
    pump->Activate();
    sim.TouchDown(0, {400, 300});
    Step();
    for (int i = 0; i < 3; ++i) SprayUntilOut(Spot(i), nullptr);
    // The delay ends between the two checks: nothing has happened after 1.5 s, and the event has
    // come by 2.1 s. Until then the pump keeps spraying, although no spot burns.
    StepSeconds(1.5);
    EXPECT_EQ(out, 0);
    EXPECT_TRUE(pump->_waterParticle->isEmitting());
    StepSeconds(0.6);
    EXPECT_EQ(out, 1);
    EXPECT_FALSE(pump->_isActive);
    EXPECT_FALSE(pump->_isMouseDown);
    EXPECT_FALSE(pump->_waterParticle->isEmitting());
    // The finger still down changes nothing now.
    StepFrames(10);
    EXPECT_FALSE(pump->_waterParticle->isEmitting());
    sim.TouchUp(0);
}

TEST_F(FirePointTest, ResettingTheSpotsDuringTheAllOutDelayCancelsIt) {
    int out = 0;
    auto quenched = fire->OnFireQuenched.Subscribe([&] { ++out; });
    for (int i = 0; i < 3; ++i) SprayUntilOut(Spot(i), nullptr);
    // Well inside the delay, which the test above shows still running after 1.5 s.
    StepSeconds(1.0);
    fire->ResetSpots();
    // Long past the moment when the event would have come, so a delay that was merely postponed
    // would also be noticed.
    StepSeconds(3.0);
    EXPECT_EQ(out, 0);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Spot(i)->isQuenched);
}

TEST_F(FirePointTest, TheHoseSprayStrikesTheSpotItIsAimedAt) {
    // Through the engine: the pump's water system drives its collision module; aimed straight
    // ahead at the middle spot, the water puts that one out and leaves the others burning.
    sub->gameObject()->SetActive(false);
    // The street from SetUp has just been switched off, so the touch works the new pump alone.
    Build(MainLevelTest::ShortStreet(1));
    FireSpotController* spot = Spot(0);
    // A narrow cone keeps the water on the spot ahead. The collision module has to take over the
    // same angle, as checked below.
    pump->_waterParticle->shape.angle = 2.0f;
    auto* hits = pump->_waterParticle->GetComponent<Engine::ParticleCollisionModule>();
    pump->Activate();
    sim.TouchDown(0, {400, 300});
    StepFrames(2, 0.02f);
    EXPECT_TRUE(hits->isPlaying());
    EXPECT_FLOAT_EQ(hits->coneAngle, 2.0f);
    // Allows 400 frames of 0.02 s, which is 8 seconds, for water that strikes through the
    // collision module and not by direct calls.
    ASSERT_TRUE(StepUntil([&] { return spot->isQuenched; }, 400, 0.02f));
    sim.TouchUp(0);
    StepFrames(2, 0.02f);
    EXPECT_FALSE(hits->isPlaying());
}

TEST_F(FirePointTest, TheSprayConeIsTheLastHoseUpgradeButtonsValue) {
    // Buttons of the scene, inactive ones included; the last with the hose id wins.
    std::vector<UpgradeObject*> buttons;
    for (const char* id : {"FIRE HOSE", "SPEED", "FIRE HOSE"}) {
        GameObject* go = GameObject::Create(std::string("Upgrade ") + id);
        go->SetActive(false);
        buttons.push_back(go->AddComponent<UpgradeObject>());
        buttons.back()->Id = id;
    }
    sub->gameObject()->SetActive(false);
    // The pump from SetUp was built before the buttons existed, so a new street is needed for a
    // pump that can find them.
    Build(MainLevelTest::ShortStreet(1));
    EXPECT_EQ(pump->Upgrade.Get(), buttons[2]);
    // A starting angle that the press must overwrite with the value of the last hose button.
    pump->_waterParticle->shape.angle = 33;
    pump->Activate();
    sim.TouchDown(0, {400, 300});
    Step();
    EXPECT_FLOAT_EQ(pump->_waterParticle->shape.angle, buttons[2]->GetValue());
    sim.TouchUp(0);
}

}  // namespace
}  // namespace Tavrick::Game::Levels::FireQuench
