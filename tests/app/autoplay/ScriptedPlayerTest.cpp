#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/autoplay/Screen.h"
#include "app/autoplay/ScriptedPlayer.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using Tavrick::Autoplay::ScriptedPlayer;

class ScriptedPlayerTest : public Engine::EngineTest {
protected:
    void SetUp() override {
        Engine::EngineTest::SetUp();
        Engine::Screen::width = 800;
        Engine::Screen::height = 600;
        canvas = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
        canvas->AddComponent<Engine::Canvas>();
    }
    Engine::GameObject* Panel(const char* name, Engine::Vector2 center, Engine::Vector2 size,
                              Engine::Transform* parent = nullptr) {
        Engine::GameObject* go =
            Engine::GameObject::Create<Engine::RectTransform>(name, parent ? parent : canvas->transform());
        auto* rect = static_cast<Engine::RectTransform*>(go->transform());
        rect->SetSizeDelta(size);
        rect->SetPosition({center.x, center.y, 0});
        return go;
    }
    /// A button with a label child; counts its clicks.
    Engine::Button* MakeButton(const char* name, const char* label, Engine::Vector2 center,
                               Engine::Transform* parent = nullptr) {
        Engine::GameObject* go = Panel(name, center, {200, 80}, parent);
        go->AddComponent<Engine::Image>();
        Engine::GameObject* text = Panel("Label", center, {180, 60}, go->transform());
        text->AddComponent<Engine::Text>()->SetText(label);
        auto* button = go->AddComponent<Engine::Button>();
        button->onClick.SubscribeForever([this, name] { clicks.push_back(name); });
        return button;
    }
    /// Frames with the player ticking before each, as the runner drives it.
    void Play(ScriptedPlayer& player, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            player.Tick();
            Step(1.0f / 60);
        }
    }

    Engine::GameObject* canvas = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(ScriptedPlayerTest, TapsTapToPlayThroughTheInputOnceItHasStoodAMoment) {
    MakeButton("TapToPlayUI", "TAP TO PLAY", {400, 300});
    Step();
    ASSERT_TRUE(Tavrick::Autoplay::FindButton("tap to play"));
    ScriptedPlayer player;
    Tavrick::Autoplay::AddStandardDrivers(player);
    Play(player, 0.3);
    EXPECT_TRUE(clicks.empty());
    Play(player, 0.5);
    EXPECT_EQ(clicks, (std::vector<std::string>{"TapToPlayUI"}));
    EXPECT_EQ(player.Actions(), (std::vector<std::string>{"tap TAP TO PLAY"}));
    Play(player, 2.0);
    EXPECT_EQ(clicks.size(), 1u) << "one tap per appearance";
}

TEST_F(ScriptedPlayerTest, SeesOnlyWhatIsShownAndOnTop) {
    Engine::GameObject* failed = Panel("LevelFailed", {400, 300}, {800, 600});
    Engine::Button* restart = MakeButton("RestartButton", "RESTART", {400, 200}, failed->transform());
    Engine::GameObject* inGame = Panel("InGame", {400, 300}, {800, 600});
    MakeButton("RestartButton", "RESTART", {100, 500}, inGame->transform());
    inGame->SetActive(false);
    Step();
    ASSERT_TRUE(Tavrick::Autoplay::FindButtonUnder("LevelFailed", "RESTART"));
    EXPECT_FALSE(Tavrick::Autoplay::FindButtonUnder("InGame", "RESTART"));

    // A panel over the button hides it from the player.
    Engine::GameObject* cover = Panel("Cover", {400, 200}, {400, 200});
    cover->AddComponent<Engine::Image>();
    Step();
    EXPECT_FALSE(Tavrick::Autoplay::FindButtonUnder("LevelFailed", "RESTART"));
    Engine::Destroy(cover);
    restart->SetInteractable(false);
    Step();
    EXPECT_FALSE(Tavrick::Autoplay::FindButton("RESTART"));
    restart->SetInteractable(true);

    ScriptedPlayer player;
    Tavrick::Autoplay::AddStandardDrivers(player);
    Play(player, 1.5);
    EXPECT_EQ(clicks, (std::vector<std::string>{"RestartButton"}));
}

}  // namespace

namespace {

TEST_F(ScriptedPlayerTest, ClosesAPopupReplacedByAnotherInTheSameFrame) {
    // Each close replaces the popup with the next one within the same frame, as a promotion
    // queue at start-up does: the close button never leaves the screen.
    int shown = 0;
    std::function<void()> showNext = [&] {
        ++shown;
        Engine::GameObject* popup = Panel(("Popup" + std::to_string(shown)).c_str(), {400, 300}, {600, 400});
        Engine::Button* close = MakeButton("CloseButton", "", {400, 300}, popup->transform());
        Engine::Ref<Engine::GameObject> self = popup;
        close->onClick.SubscribeForever([&, self] {
            if (shown < 3) showNext();
            if (self) Engine::Destroy(self.Get());
        });
    };
    showNext();
    Step();
    ScriptedPlayer player;
    player.AddDriver(Tavrick::Autoplay::MakePopupCloseDriver());
    Play(player, 6.0);
    EXPECT_EQ(clicks, (std::vector<std::string>{"CloseButton", "CloseButton", "CloseButton"}));
    EXPECT_FALSE(Tavrick::Autoplay::FindButton("CloseButton"));
}

}  // namespace
