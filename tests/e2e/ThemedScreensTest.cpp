// The active skin shows on the game's own windows and coins: the level's coin panel, the
// level-complete window and its reward coin, the chest room and the popups' windows; another
// skin shows at once and still after the game scene is loaded again.

#include <gtest/gtest.h>

#include <string>

#include "economy/metaroom/IGameMetaRoomService.h"
#include "economy/skins/SkinsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/contracts/IPopupsManager.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/complete/LevelCompleteScene.h"
#include "game/levels/complete/LevelCompleteUI.h"
#include "game/levels/states/CrossViewUI.h"
#include "tests/e2e/InProcessGame.h"
#include "tests/e2e/Reachability.h"
#include "ui/popups/Popup.h"

namespace {

using TavrickE2E::ChildAt;
using TavrickE2E::InProcessGame;

// Gives the channels as whole hundredths, without alpha. Adding 0.5 before the cast rounds to the
// nearest number, since the cast alone cuts off the fraction: 0.45 becomes 45.5 and then 45, even
// if the float lies slightly under 0.45.
std::string Rgb(Engine::Color c) {
    auto part = [](float v) { return std::to_string(static_cast<int>(v * 100 + 0.5f)); };
    return part(c.r) + "," + part(c.g) + "," + part(c.b);
}

// A missing object and an object without an Image both read "none", so a broken path turns up in
// the compared text instead of ending the test with a null access.
std::string ColourOf(Engine::GameObject* object) {
    auto* image = object ? object->GetComponent<Engine::Image>() : nullptr;
    return image ? Rgb(image->color()) : "none";
}

std::string SpriteOf(Engine::GameObject* object) {
    auto* image = object ? object->GetComponent<Engine::Image>() : nullptr;
    // An image that has no sprite assigned also gives "none".
    return image && image->sprite() ? image->sprite()->name : "none";
}

std::string FontOf(Engine::GameObject* object) {
    auto* text = object ? object->GetComponent<Engine::Text>() : nullptr;
    return text && text->font() ? text->font()->name : "none";
}

// The level's coin panel icon, in the interface over every level.
Engine::GameObject* CoinIcon() {
    auto* cross = Engine::FindObjectOfType<Tavrick::UI::States::CrossViewUI>(true);
    return ChildAt(cross ? cross->gameObject() : nullptr, "CurrencyPanel/Icon");
}

// Reduces the themed objects to one text, so a whole skin can be checked with a single comparison.
// Taking the text opens windows and closes them again, which lets a test call it repeatedly.
class ThemedScreensTest : public InProcessGame {
protected:
    // What the windows and coins of the game show, as one line per object.
    std::string Shown() {
        std::string out;
        Engine::GameObject* icon = CoinIcon();
        // The coin panel is read before any time is stepped, so its colour must already be right
        // when the call begins.
        out += "coin panel " + ColourOf(icon) + " view " + (ChildAt(icon, "CoinView") ? "1" : "0") + "\n";

        // The level-complete window as it shows at a win.
        auto* complete = Engine::FindObjectOfType<Tavrick::UI::States::LevelCompleteUI>(true);
        // If the window is not found, its line is left out and the comparison with the expected
        // text fails.
        if (complete) {
            complete->gameObject()->SetActive(true);
            // Time passes between activation and reading, so that the window's components can run
            // before their look is taken.
            StepSeconds(0.2);
            Engine::GameObject* inner = complete->InnerContent();
            out += "complete window " + ColourOf(ChildAt(inner, "Window")) + " " +
                   SpriteOf(ChildAt(inner, "Window")) + " title " +
                   FontOf(ChildAt(inner, "DefaultHeader/Title")) + " coin " +
                   ColourOf(ChildAt(inner, "AmountArea/CoinIcon")) + "\n";
            // Hidden again so that the window does not stay open over the game or affect the next
            // reading.
            complete->gameObject()->SetActive(false);
        }

        if (auto* prefab =
                Engine::Resources::TryLoad<Engine::Prefab>(Tavrick::Game::Levels::kChestRoomScreenTemplate)) {
            // A new instance is made from the template, so this line shows whether the skin
            // reaches objects created after it was chosen.
            Engine::GameObject* room = Engine::Instantiate(*prefab);
            StepSeconds(0.2);
            out += "chest room " + ColourOf(ChildAt(room, "Window")) + " " +
                   SpriteOf(ChildAt(room, "Window")) + "\n";
            // Destroyed at once, so that repeated calls do not pile up rooms in the scene.
            Engine::DestroyImmediate(room);
        }

        auto* popups = Tavrick::ServiceLocator::Get<Tavrick::IPopupsManager>(true);
        if (Tavrick::UI::Popup* popup =
                popups ? popups->ShowPopup(Tavrick::POPUP::Message, Tavrick::PopupShow::STACK,
                                           Tavrick::PopupData{})
                       : nullptr) {
            StepSeconds(0.2);
            Engine::GameObject* panel = ChildAt(popup->gameObject(), "Panel");
            out += "popup " + ColourOf(panel) + " " + SpriteOf(panel) + " title " +
                   FontOf(ChildAt(panel, "Title")) + "\n";
            // Closes the message popup and then steps time for the closing, so the next call
            // starts without it.
            popups->CloseAllPopups();
            StepSeconds(0.2);
        }
        return out;
    }
};

TEST_F(ThemedScreensTest, AnotherSkinShowsAtOnceAndAfterTheSceneLoadsAgain) {
    ASSERT_TRUE(StartUp());
    StepSeconds(1);
    // Popups opened during start-up are closed first, leaving the message popup from Shown() to be
    // opened on its own.
    if (auto* popups = Tavrick::ServiceLocator::Get<Tavrick::IPopupsManager>(true)) popups->CloseAllPopups();
    StepSeconds(0.2);
    // The starting look: the classic window sprite is drawn with a plain white tint, 100,100,100,
    // and the coins have the colour 1, 0.75, 0.1.
    EXPECT_EQ(Shown(),
              "coin panel 100,75,10 view 1\n"
              "complete window 100,100,100 Skins/Window/window_classic/Background.png title "
              "Skins/Window/window_classic/TitleFont coin 100,75,10\n"
              "chest room 100,100,100 Skins/Window/window_classic/Background.png\n"
              "popup 100,100,100 Skins/Window/window_classic/Background.png title "
              "Skins/Window/window_classic/TitleFont\n");

    auto* skins = Tavrick::ServiceLocator::Get<Tavrick::Skins::SkinsManager>(true);
    ASSERT_NE(skins, nullptr);
    // The window skin and the coin skin are set under different indexes, 0 and 1. Both must hold
    // together: the expected text has night windows with neon coins.
    skins->SetActiveSkin(std::string("window_night"), 0);
    skins->SetActiveSkin(std::string("coins_neon"), 1);
    const std::string night =
        "coin panel 20,100,80 view 1\n"
        "complete window 25,30,45 Skins/Window/window_night/Background.png title "
        "Skins/Window/window_night/TitleFont coin 20,100,80\n"
        "chest room 25,30,45 Skins/Window/window_night/Background.png\n"
        "popup 25,30,45 Skins/Window/window_night/Background.png title Skins/Window/window_night/TitleFont\n";
    // No time is stepped between the skin change and this call, so the coin panel line fails if
    // the change needs a later frame. The same text is expected again after the reload.
    EXPECT_EQ(Shown(), night);

    Engine::SceneManager::LoadScene(1);
    // Waits up to 100 steps of 0.1 seconds, 10 seconds in all, and stops as soon as the reloaded
    // interface has its coin icon.
    for (int i = 0; i < 100 && !CoinIcon(); ++i) StepSeconds(0.1);
    // Ends the test here with the object tree if the scene never came up, since the comparison
    // below would say less about the cause.
    ASSERT_NE(CoinIcon(), nullptr) << Engine::DumpHierarchy();
    StepSeconds(1);
    // The manager is looked up again instead of keeping a pointer from before the scene load.
    if (auto* popups = Tavrick::ServiceLocator::Get<Tavrick::IPopupsManager>(true)) popups->CloseAllPopups();
    StepSeconds(0.2);
    EXPECT_EQ(Shown(), night);
}

}  // namespace
