#include <gtest/gtest.h>

#include "app/autoplay/OverloadDriver.h"
#include "app/autoplay/ScriptedPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/game/sublevels/overload/OverloadFixture.h"

namespace {

using namespace SublevelsTest;

class OverloadDriverTest : public OverloadFixture {
protected:
    void SetUp() override {
        OverloadFixture::SetUp();
        {
            Engine::BuildScope scope;
            BuildOverloadTutorial(*Engine::GameObject::Create("TutorialController"));
        }
        // What the level panel shows over the yard.
        Engine::GameObject* canvas = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Engine::GameObject::Create<Engine::RectTransform>("LevelLabel", canvas->transform())
            ->AddComponent<Engine::Text>()
            ->SetText("LEVEL 2");
        level->OnLevelCompleteEvent.SubscribeForever([this] { ++won; });
        level->OnLevelFailedEvent.SubscribeForever([this] { ++failed; });
        settings->levels = {Sublevel(0.8f, {0.35f, 0.35f, 0.4f})};
    }
    bool PlayUntilEnd(Tavrick::Autoplay::ScriptedPlayer& player) {
        level->FirstRun();
        const int ended = won + failed;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            player.Tick();
            Step();
            if (won + failed > ended) return true;
        }
        return false;
    }
    int won = 0;
    int failed = 0;
};

TEST_F(OverloadDriverTest, StartsThePourAndStopsEachTruckJustBelowItsBrim) {
    Tavrick::Autoplay::ScriptedPlayer player;
    Tavrick::Autoplay::AddOverloadDrivers(player, 0);
    ASSERT_TRUE(PlayUntilEnd(player));
    EXPECT_EQ(won, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(player.Actions().front(), "tap HOLD TO POUR");
    for (int i = 0; i < 2; ++i) {
        EXPECT_GT(Truck(i).progressFill / Truck(i).maxFill, 0.9f) << i;
        EXPECT_FALSE(Truck(i).isOverLoaded) << i;
    }
}

TEST_F(OverloadDriverTest, OnALevelToLoseItHoldsPastTheBrimOnceAndWinsTheRestart) {
    Tavrick::Autoplay::ScriptedPlayer player;
    Tavrick::Autoplay::AddOverloadDrivers(player, 2);  // level 2 is one to lose
    ASSERT_TRUE(PlayUntilEnd(player));
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(Truck(0).isOverLoaded);
    EXPECT_EQ(level->FailureWord(), "overfilled");

    level->Deactivate();
    Step();
    ASSERT_TRUE(PlayUntilEnd(player));
    EXPECT_EQ(won, 1);
    EXPECT_EQ(failed, 1);
}

}  // namespace
