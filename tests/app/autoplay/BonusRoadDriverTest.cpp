// The scripted player on each shipped bonus road, through input only: it drives through the coins
// to the finish, or, losing on purpose, into a barrier.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/BonusRoadDriver.h"
#include "app/autoplay/ScriptedPlayer.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/ui/Text.h"
#include "framework/services/MonoHelper.h"
#include "game/levels/truck/FireTruckControllerV2.h"
#include "game/levels/truck/TruckRegistration.h"
#include "game/sublevels/bonus/BonusLevel.h"
#include "game/sublevels/bonus/BonusLevelController.h"
#include "game/sublevels/bonus/BonusRegistration.h"
#include "game/sublevels/bonus/CoinsToCollect.h"
#include "tests/framework/ServiceFixture.h"
#include "tests/game/levels/LevelDoubles.h"

namespace {

using Tavrick::Sublevels::BonusLevelController;

class BonusGameData : public LevelsTest::OrderOnlyGameData {
public:
    float GetBaseBonusSpeed() const override { return 18; }
};

class BonusRoadDriverTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        Engine::Screen::width = 800;
        Engine::Screen::height = 600;
        Tavrick::MonoHelper::Initialize();
        Tavrick::ServiceLocator::Bind<Tavrick::IGameData>(&data);
        Tavrick::Game::Levels::RegisterTruck();
        Tavrick::Sublevels::RegisterBonusLevel();
        Engine::Instantiate(*Engine::Resources::Load<Engine::Prefab>("Truck/FireTruck"));
        // What the player reads the level number from.
        Engine::GameObject::Create("LevelLabel")->AddComponent<Engine::Text>()->SetText("LEVEL 1");
        level = Engine::Instantiate<BonusLevelController>(*Engine::Resources::Load<Engine::Prefab>("Sublevels/LevelBonus"));
        subs += level->OnLevelComplete().Subscribe([this] { result = "won"; });
        subs += level->OnLevelFailed().Subscribe([this] { result = "failed"; });
    }
    void TearDown() override {
        Engine::Input::Simulated().Reset();
        Tavrick::ServiceLocator::ResetForTests();
        ServiceFixture::TearDown();
    }
    /// One attempt at `road`, started as the tap would start it, played until it ends.
    void Drive(Tavrick::Autoplay::ScriptedPlayer& player, int road) {
        result.clear();
        level->SetSubLevel(road);
        level->FirstRun();
        Step(1.0f / 60);
        level->Activate();
        for (int frame = 0; frame < 60 * 90 && result.empty(); ++frame) {
            player.Tick();
            Step(1.0f / 60);
        }
    }

    BonusGameData data;
    BonusLevelController* level = nullptr;
    Engine::SubscriptionSet subs;
    std::string result;
};

TEST_F(BonusRoadDriverTest, CoinsStandUntilTheTruckDrivesIntoThem) {
    for (int road = 0; road < level->TotalSubLevels(); ++road) {
        level->SetSubLevel(road);
        level->FirstRun();
        StepFrames(30);
        for (auto* coin : level->CurrentRoad()->GetComponentsInChildren<Tavrick::Sublevels::CoinsToCollect>(true))
            EXPECT_TRUE(coin->gameObject()->activeSelf()) << "road " << road << " " << coin->gameObject()->name;
        level->Deactivate();
    }
}

TEST_F(BonusRoadDriverTest, EveryShippedRoadIsDrivenToTheFinishThroughMostOfItsCoins) {
    ASSERT_GE(level->TotalSubLevels(), 2);
    Tavrick::Autoplay::ScriptedPlayer player;
    player.AddDriver(Tavrick::Autoplay::MakeBonusRoadDriver(0));
    for (int road = 0; road < level->TotalSubLevels(); ++road) {
        Drive(player, road);
        EXPECT_EQ(result, "won") << "road " << road;
        int coins = 0, hidden = 0;
        for (auto* coin : level->CurrentRoad()->GetComponentsInChildren<Tavrick::Sublevels::CoinsToCollect>(true)) {
            coins += coin->Count;
            if (!coin->gameObject()->activeSelf()) hidden += coin->Count;
        }
        EXPECT_GE(hidden * 4, coins * 3) << "road " << road << ": " << hidden << " of " << coins;
        level->Deactivate();
    }
}

TEST_F(BonusRoadDriverTest, LosingOnPurposeItSteersIntoABarrier) {
    Tavrick::Autoplay::ScriptedPlayer player;
    player.AddDriver(Tavrick::Autoplay::MakeBonusRoadDriver(1));
    Drive(player, 0);
    EXPECT_EQ(result, "failed");
    level->Deactivate();
    // The level's second attempt is played to win.
    Drive(player, 0);
    EXPECT_EQ(result, "won");
}

}  // namespace
