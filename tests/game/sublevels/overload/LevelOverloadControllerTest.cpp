/*
 * Plays overload attempts from start to result and checks the level, tank, truck, hints and
 * progress panel together. A press pours water from the tank into the current truck; a release, an
 * empty tank or a burst ends the turn, after which the next truck comes or the attempt is won or
 * lost. Amounts follow from frame lengths, so the tests choose hold times that land just before or
 * after a threshold. Events arrive some frames after the state changes, which is why the tests
 * wait for them by stepping. A second fixture adds the tutorial overlay, which holds back the
 * start of play.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/PositionConstraint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/data/GameConstants.h"
#include "game/levels/hints/TutorialController.h"
#include "tests/game/sublevels/overload/OverloadFixture.h"
#include "ui/helpers/UiPrefabs.h"

namespace {

using namespace SublevelsTest;
using Pattern = Platform::Haptics::Pattern;

// Counts the level's results over the whole test. The counters are not reset between attempts, so
// a test that plays several times reads the sum.
class LevelOverloadTest : public OverloadFixture {
protected:
    void SetUp() override {
        OverloadFixture::SetUp();
        level->OnLevelCompleteEvent.SubscribeForever([this] { ++won; });
        level->OnLevelFailedEvent.SubscribeForever([this] { ++failed; });
    }
    /// Waits for the end of a turn's hint and drive-out: the next truck's turn or the end.
    bool WaitForNextTurnOrEnd() {
        // Returns at once if a result has already come or a turn is still open. The turn must
        // therefore be closed before the call, which is why a release is followed by a step unless
        // the tank or a burst has ended the turn.
        return StepUntil([&] { return won + failed > 0 || level->IsTurnOpen(); }, 1200);
    }
    int won = 0;
    int failed = 0;
};

TEST_F(LevelOverloadTest, TheTankStartsAtOneAndAHalfOfItsAuthoredFillAtMostFull) {
    struct Case {
        float authored;
        float start;
    };
    // 0.8 * 1.5 would be 1.2 and is capped at 1; 0.4 * 1.5 gives 0.6 and stays as it is.
    for (const Case& c : std::vector<Case>{{0.8f, 1.0f}, {0.4f, 0.6f}}) {
        SCOPED_TRACE(c.authored);
        Play(Sublevel(c.authored, {1.0f}));
        EXPECT_FLOAT_EQ(tank->CurrentMaxFill(), c.start);
        EXPECT_FLOAT_EQ(tank->CurrentWaterAmount(), c.start);
        EXPECT_FLOAT_EQ(tank->_water->localScale().z, c.start);
        level->Deactivate();
    }
}

TEST_F(LevelOverloadTest, AFifthOfATankLastsSixSecondsOfPouring) {
    // The tank starts at 0.6 and loses 0.1 a second, so it runs dry at 6 s, between the two
    // checks. The truck holds 1 and ends only 0.6 full: emptying the tank wins, not filling the
    // truck.
    Play(Sublevel(0.4f, {1.0f}));
    Press();
    StepSeconds(5.9);
    EXPECT_FALSE(tank->IsEmpty());
    StepSeconds(0.2);
    EXPECT_TRUE(tank->IsEmpty());
    EXPECT_FALSE(level->IsTurnOpen());  // the empty tank ended the turn under the finger
    Release();
    ASSERT_TRUE(WaitForNextTurnOrEnd());
    EXPECT_EQ(won, 1);
    EXPECT_EQ(level->_levelState, LevelState::LevelComplete);
}

TEST_F(LevelOverloadTest, JustBelowTheBrimIsFullAndPerfectJustAboveBursts) {
    // A full tank of 1 pours 0.1 a second: a truck of 0.5 is full after 5 s.
    Play(Sublevel(0.8f, {0.5f, 0.6f}));
    // 4.995 s pours 0.4995 into 0.5. That is still short of the capacity, yet it counts as full.
    PourFor(4.995f);
    EXPECT_NEAR(Truck(0).progressFill, 0.4995f, 1e-5f);
    EXPECT_TRUE(Truck(0).isFull);
    EXPECT_FALSE(Truck(0).isOverLoaded);
    EXPECT_TRUE(logs.Has(Engine::LogType::Log, "Truck is Full"));
    EXPECT_TRUE(Shown(Hints()->_prefectLabel));
    EXPECT_EQ(Count(Pattern::Success), 1);

    level->Deactivate();
    Play(Sublevel(0.8f, {0.5f, 0.6f}));
    // 5.005 s pours 0.5005, just past 0.5. Hold() keeps the finger down, so the checks below see
    // the burst itself and not an effect of the release.
    Hold(5.005f);
    EXPECT_TRUE(Truck(0).isOverLoaded);
    EXPECT_FALSE(level->IsTurnOpen());  // at once, under the finger
    EXPECT_EQ(level->_levelState, LevelState::LevelFailed);
    EXPECT_TRUE(Shown(Hints()->_overloadLabel));
    EXPECT_FALSE(TruckObject()->_bodyBackSide->isKinematic());
    EXPECT_EQ(Count(Pattern::Failure), 1);
    Release();
    // The state is already LevelFailed above, but the event comes later and has to be waited for.
    EXPECT_TRUE(StepUntil([&] { return failed > 0; }));
    EXPECT_EQ(won, 0);
}

TEST_F(LevelOverloadTest, TheHintFollowsTheShareOfTheTruckThatWasFilled) {
    // Shares that add up exactly: a frame of 1/64 s pours 1/512 of a full tank into a truck of 5/8.
    settings->fillSpeed = 0.125f;
    struct Case {
        int frames;  // ratio = frames / 320
        bool perfect;
    };
    // 256 frames are exactly 0.8 of the truck and already earn the perfect hint; 253 frames, about
    // 0.79, do not. 64 frames, 0.2, show that even a small share gets the almost-there hint.
    for (const Case& c : std::vector<Case>{{253, false}, {256, true}, {64, false}}) {
        SCOPED_TRACE(c.frames);
        Play(Sublevel(0.8f, {0.625f, 0.6f}));
        HoldFrames(c.frames, 1.0f / 64);
        Release();
        Step();
        EXPECT_FLOAT_EQ(Truck(0).progressFill / Truck(0).maxFill, static_cast<float>(c.frames) / 320.0f);
        EXPECT_EQ(Shown(Hints()->_prefectLabel), c.perfect);
        EXPECT_EQ(Shown(Hints()->_almostThereLabel), !c.perfect);
        EXPECT_FALSE(Shown(Hints()->_overloadLabel));
        // Releasing early on a truck that is not the last is no failure: the next one comes.
        ASSERT_TRUE(WaitForNextTurnOrEnd());
        // The index points past the truck that was just called up, so 2 means that the second one
        // is under the tank.
        EXPECT_EQ(level->_nextTruckIndex, 2);
        EXPECT_EQ(failed, 0);
        level->Deactivate();
    }
}

TEST_F(LevelOverloadTest, TheLastTruckLeavingWaterFailsWithoutAHintOrItsTick) {
    // Both trucks together hold 0.6 of a full tank of 1, so this attempt cannot be won. Each pour
    // of 0.29 fills about 0.97 of a truck, which would earn the perfect hint on any truck but the
    // last.
    Play(Sublevel(0.8f, {0.3f, 0.3f}));
    PourFor(2.9f);
    ASSERT_TRUE(WaitForNextTurnOrEnd());
    PourFor(2.9f);
    EXPECT_FALSE(Shown(Hints()->_prefectLabel));
    EXPECT_FALSE(Shown(Hints()->_almostThereLabel));
    ASSERT_TRUE(WaitForNextTurnOrEnd());
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(won, 0);
    EXPECT_EQ(level->_levelState, LevelState::LevelFailed);
    EXPECT_EQ(level->FailureWord(), "water left");
    const auto& cars = Panel()->_cars;
    // The trucks take the last slots of the panel, so with two of them the first is at size - 2.
    const size_t first = cars.size() - 2;
    EXPECT_EQ(cars[first].check->color(), Engine::Color::white());       // the first truck ticked
    EXPECT_EQ(cars[first + 1].check->color(), Panel()->_disabledColor);  // the last not
}

TEST_F(LevelOverloadTest, ATankEmptiedOnTheSecondOfFourTrucksWinsAtOnce) {
    Play(Sublevel(0.4f, {0.5f, 0.6f, 0.3f, 0.3f}));
    PourFor(2.9f);  // 0.29 of a tank of 0.6
    ASSERT_TRUE(WaitForNextTurnOrEnd());
    // The first truck took 0.29 of 0.6, so about 0.31 remains for a truck of 0.6. It cannot burst,
    // and the tank runs dry during this turn.
    Press();
    ASSERT_TRUE(StepUntil([&] { return tank->IsEmpty(); }));
    Release();
    EXPECT_TRUE(Shown(Hints()->_prefectLabel) || Shown(Hints()->_almostThereLabel));
    ASSERT_TRUE(WaitForNextTurnOrEnd());
    EXPECT_EQ(won, 1);
    EXPECT_EQ(failed, 0);
    // Still 2: the third and fourth trucks are not called up once the tank is empty, and the third
    // truck's tick below stays in the disabled colour.
    EXPECT_EQ(level->_nextTruckIndex, 2);
    const auto& cars = Panel()->_cars;
    EXPECT_EQ(cars[cars.size() - 3].check->color(), Engine::Color::white());  // the second of four
    EXPECT_EQ(cars[cars.size() - 2].check->color(), Panel()->_disabledColor);
}

TEST_F(LevelOverloadTest, TheLightHapticPlaysEveryOneAndAHalfSecondsOfAPressAndRestartsEachTurn) {
    Play(Sublevel(0.8f, {0.5f, 0.5f}));
    Press();
    StepSeconds(1.45);
    EXPECT_EQ(Count(Pattern::Selection), 0);
    // 1.55 s in total, 0.05 s past the first tick. If that rest were carried into the next turn,
    // 1.45 s more would already make up 1.5, so the check there shows a fresh count.
    StepSeconds(0.1);
    EXPECT_EQ(Count(Pattern::Selection), 1);
    Release();
    Step();
    ASSERT_TRUE(WaitForNextTurnOrEnd());
    Press();
    StepSeconds(1.45);
    EXPECT_EQ(Count(Pattern::Selection), 1);  // counted afresh for this turn
    StepSeconds(0.1);
    EXPECT_EQ(Count(Pattern::Selection), 2);
}

TEST_F(LevelOverloadTest, ABlowUpFailsOnceASecondOfRealTimeLaterEvenWhenTheTankEmptiesWithIt) {
    // Long frames of 0.3 s pour 0.03 each: the one that passes 0.995 also empties the tank.
    Play(Sublevel(0.8f, {0.995f}));
    // 33 frames pour 0.99, still below 0.995. The 34th has only 0.01 left to pour, which brings
    // the truck to 1 and the tank to 0 in the same frame. The burst must win over the empty tank,
    // so no success is felt or reported.
    HoldFrames(34, 0.3f);
    EXPECT_TRUE(tank->IsEmpty());
    EXPECT_TRUE(Truck(0).isOverLoaded);
    EXPECT_EQ(Count(Pattern::Success), 0);
    Release();
    StepSeconds(0.9);
    EXPECT_EQ(failed, 0);
    StepSeconds(0.2);
    EXPECT_EQ(failed, 1);
    // Further frames must not raise the failure again or turn the empty tank into a late win.
    StepSeconds(3);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(won, 0);
    EXPECT_EQ(level->FailureWord(), "overfilled");
    // The parts fly apart in their own frames and the water drops out.
    H2OFireTruck* truck = TruckObject();
    EXPECT_FALSE(truck->_bodyFrontSide->isKinematic());
    EXPECT_FALSE(truck->_bodyForwardSide->isKinematic());
    EXPECT_FLOAT_EQ(truck->WaterArea()->transform()->localScale().z, 0.0f);
    EXPECT_TRUE(truck->_waterBlowUpEffect->gameObject()->activeSelf());
}

TEST_F(LevelOverloadTest, AReleaseOverTheInterfaceStillEndsThePour) {
    // A button of the game's interface in one corner.
    Engine::GameObject* canvas = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    Engine::GameObject* button = Tavrick::UI::UiChild("Button", canvas->transform(), {200, 200});
    button->transform()->SetPosition({100, 100, 0});
    button->AddComponent<Engine::Image>();
    Play(Sublevel(0.8f, {0.5f, 0.6f}));
    // The press starts away from the button, so it pours; the pointer is then moved onto the
    // button while held. The assertion below makes sure that the release really happens over the
    // interface.
    Press({540, 900});
    StepSeconds(1.0);
    Engine::Input::Simulated().SetMousePosition({100, 100, 0});
    Step();
    ASSERT_TRUE(Engine::EventSystem::current().IsPointerOverGameObject());
    Release();
    Step();
    EXPECT_FALSE(level->_isPressed);
    EXPECT_FALSE(level->IsTurnOpen());
    EXPECT_FALSE(tank->_waterStream->gameObject()->activeSelf());
    // 1 s pours only 0.1 into a truck of 0.5, so the release alone ended this turn. An unchanged
    // tank a second later shows that the pour did not go on.
    const float kept = tank->CurrentWaterAmount();
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(tank->CurrentWaterAmount(), kept);
}

TEST_F(LevelOverloadTest, TheSplashFollowsTheTruckAndTheSidesGlowNearTheBrim) {
    Play(Sublevel(0.8f, {0.5f, 0.6f}));
    H2OFireTruck* truck = TruckObject();
    Engine::Material* sides = truck->_bortRenderer->sharedMaterial();
    Engine::Material* body = truck->_defaultBackBody->sharedMaterial();
    EXPECT_EQ(body->GetColor(Tavrick::GameConstants::BaseColorToonShaderProperty()), Engine::Color::white());
    const int emission = Tavrick::GameConstants::EmissionColorShaderProperty();
    const Engine::Color start = settings->waterTruckData.truckSidesBlowupStartColor;
    const Engine::Color burst = settings->waterTruckData.truckSidesBlowupColor;

    // The finger stays down after this, so the steps below continue the same pour.
    Hold(3.0f);  // 0.6 of the truck: below the glow
    EXPECT_EQ(sides->GetColor(emission), start);
    Engine::PositionConstraint* splash = tank->_dropWaterEffect.Get();
    EXPECT_TRUE(splash->gameObject()->activeSelf());
    EXPECT_EQ(splash->transform()->position(), truck->constraintTarget->position());
    for (int i = 0; i < 50; ++i)
        Step(0.0165f);  // 0.765: a third of the way from the glow's start to the brim
    // The 50 steps add 0.0825 to 0.3, and 0.3825 / 0.5 is 0.765. The glow runs from 0.65 to 1 of
    // the capacity, so the share is 0.115 / 0.35, about 0.33.
    EXPECT_EQ(sides->GetColor(emission), Engine::Color::Lerp(start, burst, (0.765f - 0.65f) / 0.35f));
    Release();
    Step();
    EXPECT_FALSE(splash->gameObject()->activeSelf());
}

TEST_F(LevelOverloadTest, ASublevelOutsideTheListIsLoggedAndWrapsRoundIt) {
    settings->levels = {Sublevel(0.8f, {0.5f, 0.5f}), Sublevel(0.4f, {0.3f})};
    level->SetSubLevel(7);
    level->FirstRun();
    // 7 modulo the two listed sublevels is 1. The single truck confirms that the second entry was
    // really loaded.
    EXPECT_EQ(level->SubLevel(), 1);
    EXPECT_EQ(level->_currentSubLevel.subLevels.size(), 1u);
    EXPECT_TRUE(logs.Has(Engine::LogType::Warning,
                         "LevelOverloadController: sublevel 7 outside 0..1, sublevel 1 played"));
    EXPECT_EQ(level->TotalSubLevels(), 2);
}

TEST_F(LevelOverloadTest, ARestartBringsAFreshTruckAndForgetsTheLastAttempt) {
    Play(Sublevel(0.8f, {0.5f, 0.6f}));
    Hold(5.2f);  // bursts; its failure is due in a second
    Release();
    // The id is kept instead of the pointer, because the old truck is gone by the time of the
    // comparison and a new one could get the same address.
    const int oldTruck = TruckObject()->gameObject()->GetInstanceID();
    level->Deactivate();
    Step();
    EXPECT_EQ(level->_levelState, LevelState::LevelEnd);
    Play(Sublevel(0.8f, {0.5f, 0.6f}));
    // Longer than the second after which the burst of the first attempt would have reported its
    // failure.
    StepSeconds(2.0);
    EXPECT_EQ(failed, 0);  // the ended attempt's failure never comes
    EXPECT_NE(TruckObject()->gameObject()->GetInstanceID(), oldTruck);
    EXPECT_EQ(level->_holder->childCount(), 2);  // one truck and one interface
    EXPECT_FLOAT_EQ(Truck(0).progressFill, 0.0f);
    EXPECT_TRUE(TruckObject()->_bodyBackSide->isKinematic());
}

TEST_F(LevelOverloadTest, HiddenWhenTheOpeningMoveEndsItStartsWhenShownAgain) {
    settings->levels = {Sublevel(0.8f, {0.5f, 0.6f})};
    level->FirstRun();
    StepSeconds(0.3);
    level->Hide();  // the meta room opens during the camera move
    StepSeconds(2.0);
    EXPECT_FALSE(level->IsPlayStarted());
    // No frame is stepped between Show() and the check: the start that was held back happens
    // inside the call.
    level->Show();
    EXPECT_TRUE(level->IsPlayStarted());
    WaitForTurn();
    PourFor(1.0f);
    EXPECT_NEAR(Truck(0).progressFill, 0.1f, 1e-3f);
}

// ---- the start overlay of the tutorial controller ----

class OverloadStartOverlayTest : public LevelOverloadTest {
protected:
    void SetUp() override {
        LevelOverloadTest::SetUp();
        Engine::BuildScope scope;
        BuildOverloadTutorial(*Engine::GameObject::Create("TutorialController"));
    }
    Tavrick::Game::Levels::TutorialController* Tutorial() {
        return Tavrick::ServiceLocator::Get<Tavrick::Game::Levels::TutorialController>(true);
    }
    Engine::Button* Control() {
        return Tutorial()->_overloadTapToPlayTutorial->GetComponent<Engine::Button>();
    }
};

TEST_F(OverloadStartOverlayTest, ANewlyShownOverlayStartsPlayFromItsControlOnce) {
    settings->levels = {Sublevel(0.8f, {0.5f, 0.6f})};
    level->FirstRun();
    ASSERT_TRUE(StepUntil([&] { return Tutorial()->IsOverloadTutorVisible(); }));
    StepSeconds(2.0);
    EXPECT_FALSE(level->IsPlayStarted());  // waits for the player
    ASSERT_NE(Control(), nullptr);

    // A press on the overlay does not pour; its release is the overlay's click.
    Press();
    StepSeconds(0.5);
    EXPECT_FALSE(level->_isPressed);
    Release();
    Step();
    EXPECT_TRUE(level->IsPlayStarted());
    EXPECT_FALSE(Tutorial()->IsOverloadTutorVisible());
    EXPECT_EQ(Tutorial()->_overloadTutorShowCount, 1);
    // The start time is kept because a second start would set it anew; comparing it later exposes
    // a restart that no flag would show.
    const double started = level->_ActivateTime;

    // The meta room over the level and back: play is not started again, no overlay comes.
    StepSeconds(0.3);
    level->Hide();
    Step();
    level->Show();
    Step();
    // Called directly, as a late second click would do it, although the overlay is already hidden.
    // It must leave the running attempt alone.
    level->OnStartOverlayClicked();
    EXPECT_EQ(level->_ActivateTime, started);
    EXPECT_FALSE(Tutorial()->IsOverloadTutorVisible());
    WaitForTurn();
    PourFor(1.0f);
    EXPECT_NEAR(Truck(0).progressFill, 0.1f, 1e-4f);
}

TEST_F(OverloadStartOverlayTest, AReleaseUnderTheOverlayEndsThePour) {
    settings->levels = {Sublevel(0.8f, {0.5f, 0.6f})};
    level->FirstRun();
    ASSERT_TRUE(StepUntil([&] { return Tutorial()->IsOverloadTutorVisible(); }));
    // Clicks the control without a pointer press, so no press from the start can mix with the pour
    // tested below.
    ASSERT_TRUE(Engine::EventSystem::Click(Control()));
    WaitForTurn();
    Press();
    StepSeconds(1.0);
    ASSERT_TRUE(level->_isPressed);
    Tutorial()->ShowOverloadTutorial(false);  // the overlay comes up under the finger
    // One frame with the overlay up and the finger still down, so the release is handled under a
    // visible overlay.
    Step();
    Release();
    Step();
    EXPECT_FALSE(level->_isPressed);
    EXPECT_FALSE(level->IsTurnOpen());
    EXPECT_FALSE(tank->_waterStream->gameObject()->activeSelf());
}

}  // namespace
