/*
 * Takes the bonus level controller through whole runs and checks which road is driven, when a run
 * is won or lost, and what becomes of its coins. A coin is paid when its flight lands and stays
 * pending until the finish; a lost or abandoned run gives its total back in one removal, a won run
 * keeps it. FirstRun prepares a run, Activate starts it and Deactivate leaves it, and tests repeat
 * that cycle on one level to find state that leaks from run to run. Most outcomes are forced by
 * placing the truck or handing it a collision.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "game/levels/camera/CameraController.h"
#include "game/levels/progression/LevelsManager.h"
#include "tests/game/sublevels/bonus/BonusFixture.h"

namespace {

using namespace BonusTest;
using Tavrick::Sublevels::BonusLevel;
using Tavrick::Sublevels::CoinsToCollect;

// The whole take-back of a run that collected 5 + 5 + 1 + 1: one call with the sum, not one for
// each coin.
const WalletCall kTakeBack12{false, 12, REASON::Project, "bonus level fail", PLACE::Project};

class BonusLevelControllerTest : public BonusFixture {
protected:
    // Hands the truck a collision directly, so a run can be lost on the spot without driving into
    // anything.
    void Crash() {
        Engine::Collision hit;
        hit.name = "Barrier";
        hit.layer = 8;
        truck->OnCollisionEnter(hit);
    }
    void DriveTo(Engine::Vector3 at) {
        // The truck is put there in one go and does not pass what lies between, so coins on the
        // way stay uncollected. The frame that follows lets the level notice the new position.
        truck->transform()->SetPosition(at);
        Step(kFixed);
    }
};

TEST_F(BonusLevelControllerTest, AnswersTheLevelContractAsTheBonusKind) {
    MakeLevel({Road({1}), Road({1, 5})});
    EXPECT_FALSE(level->IsTemplateLevel());
    EXPECT_EQ(level->LevelType(), Tavrick::LevelType::Bonus);
    EXPECT_EQ(level->CurrentStage(), 0);
    EXPECT_EQ(level->TotalSubLevels(), 2);
    level->SetSubLevel(1);
    level->FirstRun();
    EXPECT_EQ(level->CurrentRoad(), level->_subLevels[1].Get());
    EXPECT_TRUE(level->CurrentRoad()->gameObject()->activeSelf());
    EXPECT_FALSE(level->_subLevels[0]->gameObject()->activeSelf());
    EXPECT_TRUE(overlay->tapToPlayUI->activeSelf());
    EXPECT_EQ(overlay->label->text(), "TAP TO PLAY");
    // The truck stands on the road's start, facing along it.
    EXPECT_LT((truck->transform()->position() - level->CurrentRoad()->StartPoint->position()).magnitude(), 1e-3f);
}

TEST_F(BonusLevelControllerTest, ARoadOutsideTheListIsLoggedAndWrapsRoundIt) {
    MakeLevel({Road({1}), Road({1})});
    // With two roads, 2 wraps to 0 and -1 wraps to 1. A plain % would leave -1 negative in C++ and
    // give no usable index.
    for (auto [index, driven] : {std::pair{2, 0}, std::pair{-1, 1}}) {
        level->SetSubLevel(index);
        level->FirstRun();
        // Reports the road really driven, not the number that was asked for.
        EXPECT_EQ(level->SubLevel(), driven);
        EXPECT_EQ(level->CurrentRoad(), level->_subLevels[static_cast<size_t>(driven)].Get());
        EXPECT_TRUE(logs.Has(Engine::LogType::Error, "BonusLevelController: road " + std::to_string(index) +
                                                         " is not one of 2; driving road " + std::to_string(driven)))
            << logs.Dump();
        level->Deactivate();
    }
}

TEST_F(BonusLevelControllerTest, ACoinOfFivePaysOnceAfterItsFlightAlsoOnTheThirdRun) {
    MakeLevel({Road({5})});
    // Two runs in which the coin is missed.
    for (int run = 0; run < 2; ++run) {
        StartRun();
        level->Deactivate();
    }
    // A coin that subscribed to the flight anew on each run without letting go of the old
    // subscription would pay three times here, 15 instead of 5.
    StartRun();
    CoinsToCollect* coin = Coins().front();
    coin->Collect(0);
    EXPECT_FALSE(coin->gameObject()->activeSelf());
    EXPECT_EQ(flight->started, std::vector<int>{5});
    EXPECT_TRUE(wallet.calls.empty());  // paid when its flight lands
    flight->Land();
    const std::vector<WalletCall> paid{{true, 5, REASON::Project, "collect bonus coin", PLACE::Progress}};
    EXPECT_EQ(wallet.calls, paid);
    EXPECT_EQ(level->CollectedCoins, 5);
    // A later landing of the same flight pays nothing more.
    flight->Land();
    EXPECT_EQ(wallet.calls, paid);
}

TEST_F(BonusLevelControllerTest, ACoinPickedUpAgainBeforeItsFlightLandedCountsOnce) {
    MakeLevel({Road({1, 1})});
    StartRun();
    std::vector<CoinsToCollect*> coins = Coins();
    coins[0]->Collect(2);  // not a truck layer
    EXPECT_TRUE(coins[0]->gameObject()->activeSelf());
    coins[0]->Collect(0);
    // The second coin joins the running flight; both count when it lands.
    coins[1]->Collect(0);
    // Still a single entry, because the flight turns down a start while it is in the air. Both
    // coins wait for its completion, so one landing pays 1 + 1.
    EXPECT_EQ(flight->started, std::vector<int>{1});
    flight->Land();
    EXPECT_EQ(wallet.Added(), 2);
    EXPECT_EQ(level->CollectedCoins, 2);
}

TEST_F(BonusLevelControllerTest, WithoutAFlightACoinCountsAtOnce) {
    MakeLevel({Road({3})});
    StartRun();
    // With no flight there is no landing to wait for, so the payment has to happen inside Collect
    // itself.
    Coins().front()->_flyUiElementEffect = nullptr;
    Coins().front()->Collect(0);
    EXPECT_EQ(wallet.Added(), 3);
    EXPECT_TRUE(logs.Has(Engine::LogType::Warning, "CoinsToCollect: no fly effect; the coin counts at once"));
}

// 12 coins in a run, then the run ends one way and the level is left or restarted.
TEST_F(BonusLevelControllerTest, TheRunsCoinsAreTakenBackOnceWhenItIsLostOrLeftAndKeptWhenWon) {
    enum class End { Crash, Restart, Finish, Complete, CrashWithoutCoins };
    struct Case {
        const char* what;
        End end;
        std::vector<WalletCall> removals;
        int balance;
        std::string text;
    };
    // A lost run makes its removal even with nothing collected, so this case expects a call over 0
    // and not an empty list.
    const WalletCall takeBack0{false, 0, REASON::Project, "bonus level fail", PLACE::Project};
    const std::vector<Case> cases = {
        {"crash", End::Crash, {kTakeBack12}, 0, "bonus coins 12 taken back"},
        {"restart in mid-run", End::Restart, {kTakeBack12}, 0, "bonus coins 12 taken back"},
        {"finish", End::Finish, {}, 12, "bonus coins +12 kept"},
        {"completed", End::Complete, {}, 12, "bonus coins +12 kept"},
        {"crash before any coin", End::CrashWithoutCoins, {takeBack0}, 0, "bonus coins 0 taken back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The level is null in the first round. Later the old one is destroyed at once and not at
        // the end of the frame, so it cannot answer the truck alongside the new level.
        if (level) Engine::DestroyImmediate(level->gameObject());
        events.clear();
        wallet.calls.clear();
        wallet.coins = 0;
        MakeLevel({Road({5, 5, 1, 1}, 60)});
        StartRun();
        if (c.end != End::CrashWithoutCoins) CollectAll();
        ASSERT_EQ(wallet.coins, c.end == End::CrashWithoutCoins ? 0 : 12);
        switch (c.end) {
            case End::Crash:
            case End::CrashWithoutCoins:
                Crash();
                EXPECT_EQ(events, std::vector<std::string>{"failed"});
                break;
            // Nothing is done here: leaving in the middle of the run is the ending under test, and
            // the Deactivate below brings it about.
            case End::Restart: break;
            case End::Finish:
                // Three metres past the finish at 60, which puts it straight behind a truck facing
                // along the road.
                DriveTo({0, 0, 63});
                EXPECT_EQ(events, std::vector<std::string>{"complete"});
                break;
            case End::Complete:
                level->CompleteLevel();
                EXPECT_EQ(events, std::vector<std::string>{"complete"});
                break;
        }
        // The restart (or the next level) ends the run and prepares a fresh one.
        level->Deactivate();
        // This second run is prepared and left without being started. It must not book another
        // removal, and since the whole list is compared below, one more would show.
        level->FirstRun();
        Step(kFixed);
        level->Deactivate();
        EXPECT_EQ(wallet.Removals(), c.removals);
        EXPECT_EQ(wallet.coins, c.balance);
        EXPECT_EQ(level->CollectedCoins, 0);
        // Still tells of the run that was driven; the one that was merely prepared does not
        // replace the text.
        EXPECT_EQ(level->LastRunText(), c.text);
    }
}

TEST_F(BonusLevelControllerTest, ACoinLandingAfterTheFinishIsKept) {
    MakeLevel({Road({1, 4}, 60)});
    StartRun();
    std::vector<CoinsToCollect*> coins = Coins();
    coins[0]->Collect(0);
    flight->Land();
    coins[1]->Collect(0);
    DriveTo({0, 0, 63});
    ASSERT_EQ(events, std::vector<std::string>{"complete"});
    // The run is already won when the second coin lands, yet its 4 are added to the 1 paid before,
    // which makes 5.
    flight->Land();
    level->Deactivate();
    EXPECT_EQ(wallet.coins, 5);
    EXPECT_TRUE(wallet.Removals().empty());
    EXPECT_EQ(level->LastKeptCoins(), 5);
}

TEST_F(BonusLevelControllerTest, ACoinLandingAfterALostRunOrUnderTheNextOverlayCountsForNothing) {
    MakeLevel({Road({1, 4}, 60)});
    StartRun();
    std::vector<CoinsToCollect*> coins = Coins();
    coins[0]->Collect(0);
    flight->Land();
    coins[1]->Collect(0);
    // At this moment the coin worth 1 has been paid and the coin worth 4 is still in the air.
    Crash();
    ASSERT_EQ(events, std::vector<std::string>{"failed"});
    EXPECT_EQ(wallet.coins, 0) << "the run's coin taken back";
    // The restart begins; the coin still in flight lands under the new run's overlay.
    level->Deactivate();
    level->FirstRun();
    Step(kFixed);
    flight->Land();
    EXPECT_EQ(wallet.coins, 0);
    // Added leaves removals out, so 1 proves that the 4 were never paid, not that they were paid
    // and taken back.
    EXPECT_EQ(wallet.Added(), 1) << "only the first coin was ever paid";
    EXPECT_EQ(level->CollectedCoins, 0);
}

TEST_F(BonusLevelControllerTest, TheRunsCoinsArePendingInTheSaveUntilTheFinishAndTakenBackAfterAStop) {
    // Created before the level, so a manager is there to hold the run's coins from the first
    // payment on.
    auto* manager = Engine::GameObject::Create("Levels")->AddComponent<Tavrick::Game::Levels::LevelsManager>();
    using Tavrick::Game::Levels::PendingProgress;
    MakeLevel({Road({5, 5, 1, 1}, 60)});
    StartRun();
    CollectAll();
    ASSERT_EQ(wallet.coins, 12);
    const auto* held = manager->Pending().Find(PendingProgress::BonusRun);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->coins, 12);

    // Stopped now, the next start settles the record it finds: the coins go back.
    PendingProgress next;
    // Copying the record plays the part of a save read at the next start. The manager keeps its
    // own, so the run can go on to the finish afterwards.
    next.Record() = manager->Pending().Record();
    EXPECT_EQ(next.Settle(&wallet), std::vector<std::string>{"bonus road run on level 0: 12 coins taken back"});
    EXPECT_EQ(wallet.coins, 0);
    // The settled entry is gone, so settling once more would not take the coins a second time.
    EXPECT_TRUE(next.Record().entries.empty());

    // A run that reaches the finish is confirmed: nothing is held any more.
    wallet.coins = 12;
    // The balance had to be refilled first because settling the copy emptied this same wallet.
    DriveTo({0, 0, 63});
    ASSERT_EQ(events, std::vector<std::string>{"complete"});
    EXPECT_EQ(manager->Pending().Find(PendingProgress::BonusRun), nullptr);
    EXPECT_EQ(wallet.coins, 12);
}

TEST_F(BonusLevelControllerTest, TheFinishCountsOnceItLiesMoreThan120DegreesBehind) {
    MakeLevel({Road({}, 60)});
    struct Case {
        float degrees;
        bool finished;
    };
    // 119 and 121 lie close on both sides of the limit without touching it, as rounding could tip
    // exactly 120 either way.
    for (const Case& c : std::vector<Case>{{90, false}, {119, false}, {121, true}, {180, true}}) {
        events.clear();
        level->FirstRun();
        // Activate is not called: the finish is checked as soon as the run is prepared.
        Step(kFixed);
        const float radians = c.degrees * 3.14159265f / 180.0f;
        const Engine::Vector3 from = truck->transform()->position();
        // Moves the finish around the truck at a constant 10 m, so the angle alone decides. With
        // the truck facing +z, 0 degrees is straight ahead, 90 gives (10, 0, 0) beside it and 180
        // gives (0, 0, -10) behind it.
        level->CurrentRoad()->FinishPoint->SetPosition(from + Engine::Vector3{std::sin(radians), 0, std::cos(radians)} * 10.0f);
        Step(kFixed);
        EXPECT_EQ(!events.empty(), c.finished) << c.degrees;
        level->Deactivate();
    }
}

TEST_F(BonusLevelControllerTest, TheRestartBlinkShowsAfterThreeRealSecondsStandingAlsoUnderTheOverlay) {
    MakeLevel({Road({}, 60)});
    level->FirstRun();
    // 2.9 and then 0.2 more seconds lie on both sides of the fixture's delay of 3, so a blink that
    // comes too early fails as well as one that stays away.
    StepSeconds(2.9, kFixed);
    EXPECT_FALSE(level->RestartBlinkObj->activeSelf());
    StepSeconds(0.2, kFixed);
    EXPECT_TRUE(level->RestartBlinkObj->activeSelf());
    EXPECT_TRUE(overlay->tapToPlayUI->activeSelf());
    // Moving again puts it out.
    level->Activate();
    ASSERT_TRUE(StepUntil([&] { return truck->_inputEnabled; }, 2000, kFixed));
    sim.TouchDown(0, {400, 200});
    EXPECT_TRUE(StepUntil([&] { return truck->CurrSpeed() > 0.1f; }, 500, kFixed));
    // One more frame for the level to see the speed the truck has just reached.
    Step(kFixed);
    sim.TouchUp(0);
    EXPECT_FALSE(level->RestartBlinkObj->activeSelf());
    // Zero means that no standstill is being timed.
    EXPECT_EQ(level->StuckStartTime, 0);
}

TEST_F(BonusLevelControllerTest, AfterACrashTheRestartedRunDrivesAgain) {
    // The wall at 15 m is hit by really driving into it, so this run goes through the physics and
    // not through the Crash helper.
    MakeLevel({Road({}, 80, 15)});
    StartRun();
    Tavrick::Game::Levels::CameraController* camera = truck->cameraController.Get();
    EXPECT_EQ(camera->State(), Tavrick::Game::Levels::CameraState::BackFireTruckBonus);
    sim.TouchDown(0, {400, 200});
    ASSERT_TRUE(StepUntil([&] { return !events.empty(); }, 3000, kFixed)) << truck->transform()->position().z;
    sim.TouchUp(0);
    EXPECT_EQ(events, std::vector<std::string>{"failed"});
    // The crash closes the input, and StartRun below waits for it to open again, so a restart that
    // left it closed would fail there.
    EXPECT_FALSE(truck->_inputEnabled);

    level->Deactivate();
    StartRun();
    EXPECT_LT(truck->transform()->position().z, 1.0f);
    sim.TouchDown(0, {400, 200});
    EXPECT_TRUE(StepUntil([&] { return truck->CurrSpeed() > 1.0f; }, 500, kFixed));
    sim.TouchUp(0);
}

// Replaces NextLevel without calling the base, so a request to go on is counted and no level is
// loaded.
class CountingLevelsManager : public Tavrick::Game::Levels::LevelsManager {
public:
    int next = 0;
    void NextLevel() override { ++next; }
};

TEST_F(BonusLevelControllerTest, HideAndShowBracketTheMetaRoomAndShowRestartsARunNotWon) {
    auto* levels = Engine::GameObject::Create("Levels")->AddComponent<CountingLevelsManager>();
    MakeLevel({Road({1}, 60)});
    StartRun();
    level->Hide();
    EXPECT_FALSE(level->gameObject()->activeSelf());
    EXPECT_FALSE(level->CurrentRoad()->gameObject()->activeSelf());
    EXPECT_TRUE(overlay->disableTapToPlay);
    EXPECT_FALSE(overlay->tapToPlayUI->activeSelf());
    EXPECT_FALSE(truck->cameraController->gameObject()->activeSelf());

    level->Show();
    // The run was neither won nor lost when it was hidden, so showing it again asks the manager
    // for a level exactly once.
    EXPECT_EQ(levels->next, 1);
    EXPECT_TRUE(level->gameObject()->activeSelf());
    EXPECT_TRUE(overlay->tapToPlayUI->activeSelf());
    EXPECT_TRUE(truck->cameraController->gameObject()->activeSelf());

    // Won, the level stays on its level-complete screen.
    level->CompleteLevel();
    level->Hide();
    level->Show();
    // Still 1 from the first Show: a won run does not ask again.
    EXPECT_EQ(levels->next, 1);
    EXPECT_FALSE(overlay->tapToPlayUI->activeSelf());
}

}  // namespace
