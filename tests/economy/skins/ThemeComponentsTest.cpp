/*
 * Tests the components that put a theme's colour, image, font, material or prefab on a game
 * object. A component names a slot and a group; when it is enabled or a theme is activated, it
 * looks up the matching item and applies its colour, its preloaded asset or one loaded by address.
 * Loads finish on later frames, so tests step until nothing is pending, and some change the theme
 * or destroy the object in between. Cached results are written back into the shared configuration,
 * where the tests inspect them.
 */
#include <gtest/gtest.h>

#include "economy/skins/themes/ThemeComponents.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/economy/skins/SkinsFixture.h"

using namespace SkinsTest;
using Engine::LogType;
using namespace Tavrick::Skins;

namespace {

/// Group 0: "Tint" colour, "Icon" image, "Font" font, "View" template; themes "light", "dark".
/// Group 1: "Tint" colour; themes "classic", "gold".
std::unique_ptr<Config::SkinsManagerConfig> ComponentGroups() {
    // The order of the slots fixes the item indices used throughout: 0 is "Tint", 1 "Icon", 2
    // "Font" and 3 "View". Reordering them would break both the asset addresses and the Item
    // calls.
    auto config = std::make_unique<Config::SkinsManagerConfig>();
    Config::SkinsGroup window;
    window.Ids = {{"Tint", Config::SkinType::Color},
                  {"Icon", Config::SkinType::Image},
                  {"Font", Config::SkinType::Font},
                  {"View", Config::SkinType::Prefab}};
    window.Skins = {MakeTheme("light", false, 4, "t/"), MakeTheme("dark", false, 4, "t/")};
    // Gives "dark" a black tint, so that switching from "light" to "dark" produces a visible
    // change.
    window.Skins[1].themeItems[0].color = Engine::Color(0, 0, 0, 1);
    Config::SkinsGroup coins;
    coins.Ids = {{"Tint", Config::SkinType::Color}};
    coins.Skins = {MakeTheme("classic", false, 1), MakeTheme("gold", false, 1)};
    coins.Skins[0].themeItems[0].color = Engine::Color(1, 0.8f, 0, 1);
    config->_groups = {window, coins};
    return config;
}

class ThemeComponentsTest : public SkinsFixture {
protected:
    void SetUp() override {
        SkinsFixture::SetUp();
        for (const char* theme : {"light", "dark"}) {
            const std::string prefix = std::string("t/") + theme + "/";
            // The last part of an address is the slot index, so "t/dark/1" is the sprite for the
            // "Icon" slot of "dark". Slot 0 is a colour and needs no asset.
            Engine::Addressables::RegisterAsset(prefix + "1", std::make_unique<Engine::Sprite>());
            Engine::Addressables::RegisterAsset(prefix + "2", std::make_unique<Engine::Font>(theme));
            Engine::Addressables::RegisterPrefab(prefix + "3", [](Engine::GameObject&) {});
        }
        StartManager(ComponentGroups());
        // Reading both groups creates their records, so that tests can activate themes in them
        // right away.
        SkinsManager::GetActiveSkin(0);
        SkinsManager::GetActiveSkin(1);
    }
    void TearDown() override {
        Engine::Addressables::UnregisterAll();
        SkinsFixture::TearDown();
    }
    // The object is switched off while the component is added and filled in. Switching it on then
    // applies the theme with the slot, group and caching already set, not with their defaults.
    template <class C>
    C* Themed(Engine::GameObject* go, const std::string& slot, int group = 0, bool cache = false) {
        go->SetActive(false);
        C* c = go->AddComponent<C>();
        c->id = slot;
        c->_groupID = group;
        c->_cachePreloadedAssets = cache;
        go->SetActive(true);
        return c;
    }
    // Returns a reference into the loaded configuration, so a test can both inspect and change
    // what components will read. The indices are not checked.
    Config::ThemeItem& Item(int group, int theme, int slot) {
        return SkinsManager::LoadedConfig()->_groups[group].Skins[theme].themeItems[slot];
    }
};

TEST_F(ThemeComponentsTest, ColourReachesEveryTargetAndEachGroupShowsItsOwnTheme) {
    auto* label = Engine::GameObject::Create("Label");
    auto* text = label->AddComponent<Engine::Text>();
    auto* coinGo = Engine::GameObject::Create("Coin");
    auto* coinText = coinGo->AddComponent<Engine::Text>();
    auto* window = Themed<ThemeColorBehaviour>(label, "Tint", 0);
    Themed<ThemeColorBehaviour>(coinGo, "Tint", 1);
    EXPECT_EQ(window->_graphic.Get(), text) << "a UI text is both the graphic and the legacy text";
    EXPECT_EQ(window->_textComponent.Get(), text);
    EXPECT_EQ(coinText->color(), Engine::Color(1, 0.8f, 0, 1));

    // Only group 0 changes, but the activation re-applies every group, so the coin text must
    // receive its own group's colour again and not the black of "dark".
    manager->SetActiveSkin(std::string("dark"), 0);
    EXPECT_EQ(text->color(), Engine::Color(0, 0, 0, 1));
    EXPECT_EQ(coinText->color(), Engine::Color(1, 0.8f, 0, 1)) << "group 1 re-applied to its own theme";
}

TEST_F(ThemeComponentsTest, ImageLoadsOnceWithCachingAndCanSetTheOverrideSprite) {
    auto* go = Engine::GameObject::Create("Icon");
    auto* image = go->AddComponent<Engine::Image>();
    Engine::Sprite base;
    image->SetSprite(&base);
    // Set up by hand instead of through Themed, because _override also has to be set before the
    // component is enabled.
    go->SetActive(false);
    auto* themed = go->AddComponent<ThemeImageBehaviour>();
    themed->id = "Icon";
    themed->_override = true;
    themed->_cachePreloadedAssets = true;
    go->SetActive(true);
    EXPECT_EQ(Engine::Addressables::PendingCount(), 1) << "nothing cached yet: loads by address";
    ASSERT_TRUE(StepUntil([&] { return Engine::Addressables::PendingCount() == 0; }));
    // Group 0, theme "light", slot "Icon": with caching on, the loaded sprite is stored in the
    // shared item.
    Engine::Object* loaded = Item(0, 0, 1).PreloadAsset.Get();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(image->overrideSprite(), loaded);
    EXPECT_EQ(image->sprite(), &base) << "the base sprite stays";

    // Cleared first, so that finding the sprite again proves the activation applied it from the
    // cache.
    image->SetOverrideSprite(nullptr);
    SkinsManager::SetActiveSkin(0, 0);
    EXPECT_EQ(Engine::Addressables::PendingCount(), 0) << "a cached item needs no load";
    EXPECT_EQ(image->overrideSprite(), loaded);
}

TEST_F(ThemeComponentsTest, ForcedThemeIgnoresActivationsAndCachesIntoItsOwnItem) {
    auto* go = Engine::GameObject::Create("Icon");
    auto* image = go->AddComponent<Engine::Image>();
    auto* themed = Themed<ThemeImageBehaviour>(go, "Icon", 0, true);
    StepUntil([&] { return Engine::Addressables::PendingCount() == 0; });
    // Empties the active theme's cached icon, so that a load stored in the wrong item would show
    // up below.
    Item(0, 0, 1).PreloadAsset = nullptr;
    // Forces "dark" on this component alone; group 0 itself stays on "light". The load therefore
    // belongs to item 1 of theme 1.
    themed->OvverideSkin("dark");
    StepUntil([&] { return Engine::Addressables::PendingCount() == 0; });
    Engine::Object* dark = Item(0, 1, 1).PreloadAsset.Get();
    ASSERT_NE(dark, nullptr) << "the forced theme's item keeps what was loaded for it";
    EXPECT_EQ(Item(0, 0, 1).PreloadAsset.Get(), nullptr) << "never the active theme's";
    EXPECT_EQ(image->sprite(), dark);
    // Re-applies the active theme to every component. This one must keep its forced sprite, also
    // over the frames that follow.
    SkinsManager::SetActiveSkin(0, 0);
    StepFrames(3);
    EXPECT_EQ(image->sprite(), dark);

    Engine::LogCapture logs;
    themed->OvverideSkin("ruby");
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "theme=rubynot founded"));
}

TEST_F(ThemeComponentsTest, FontGoesToTheLegacyTextFirstAndBothTargetsWhenPreloaded) {
    auto* both = Engine::GameObject::Create("Both");
    auto* text = both->AddComponent<Engine::Text>();
    auto* mesh = both->AddComponent<Engine::TextMesh>();
    auto* meshOnly = Engine::GameObject::Create("Mesh");
    auto* lone = meshOnly->AddComponent<Engine::TextMesh>();
    Themed<ThemeFontBehavior>(both, "Font");
    // Two objects cover both cases: one has a legacy text next to a text mesh, the other only the
    // text mesh.
    Themed<ThemeFontBehavior>(meshOnly, "Font");
    ASSERT_TRUE(StepUntil([&] { return Engine::Addressables::PendingCount() == 0; }));
    ASSERT_NE(text->font(), nullptr);
    EXPECT_EQ(text->font()->name, "light");
    EXPECT_EQ(mesh->font.Get(), nullptr) << "a loaded font goes to the legacy text only";
    ASSERT_NE(lone->font.Get(), nullptr) << "without a legacy text, the text mesh takes it";

    Engine::Font preloaded("preloaded");
    // With a preloaded asset in place, activating "dark" applies it without a load, which is why
    // no stepping is needed before the checks.
    Item(0, 1, 2).PreloadAsset = &preloaded;
    manager->SetActiveSkin(std::string("dark"), 0);
    EXPECT_EQ(text->font(), &preloaded);
    EXPECT_EQ(mesh->font.Get(), &preloaded) << "a preloaded font goes to both";
    // The font is a local, so the configuration must stop referring to it before the test ends.
    Item(0, 1, 2).PreloadAsset = nullptr;
}

TEST_F(ThemeComponentsTest, OverlappingTemplatesKeepTheLastAndALateOneForADeadComponentIsReleased) {
    auto* holder = Engine::GameObject::Create("Holder");
    auto* themed = Themed<ThemePrefabBehaviour>(holder, "View");
    // Activated while the template of "light" is still loading, so two loads overlap and only the
    // later theme's object may remain.
    manager->SetActiveSkin(std::string("dark"), 0);
    ASSERT_TRUE(StepUntil([&] { return Engine::Addressables::PendingCount() == 0; }));
    StepFrames(2);
    ASSERT_EQ(holder->transform()->childCount(), 1);
    // The name comes from the last part of the address, "3", plus the suffix given to a clone.
    EXPECT_EQ(themed->instantiatedObj->name, "3(Clone)");
    EXPECT_EQ(holder->transform()->GetChild(0)->gameObject(), themed->instantiatedObj.Get());

    SkinsManager::SetActiveSkin(0, 0);
    // Destroys the component while the load just started is still pending, so the result arrives
    // with no owner to take it.
    Engine::DestroyImmediate(holder);
    StepFrames(4);
    EXPECT_EQ(Engine::Addressables::ActiveHandleCount(), 0) << "the late load is released";
    int clones = 0;
    // Counts clones among all game objects, because one left behind would no longer hang under the
    // destroyed holder.
    Engine::ForEachGameObject([&](Engine::GameObject& go) { clones += go.name == "3(Clone)"; });
    EXPECT_EQ(clones, 0);
}

TEST_F(ThemeComponentsTest, CreationAndLookupErrors) {
    Engine::LogCapture logs;
    Themed<ThemeImageBehaviour>(Engine::GameObject::Create("NoImage"), "Icon");
    Themed<ThemeSpriteRendererBehaviour>(Engine::GameObject::Create("NoRenderer"), "Icon");
    auto* textGo = Engine::GameObject::Create("TextOnly");
    textGo->AddComponent<Engine::TextMeshUI>();
    // Two separate errors are expected from this one component: its object has no renderer, and
    // group 0 has no slot "Mat".
    Themed<ThemeMaterialBehaviour>(textGo, "Mat");
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "[ThemeImageBehaviour] no UI image on NoImage"));
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "[ThemeSpriteRendererBehaviour] no sprite renderer on NoRenderer"));
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "no renderer on TextOnly"));
    EXPECT_TRUE(logs.Has(LogType::Error, "[ThemeBehaviour] Could not find theme id Mat, group0, gameObject: TextOnly"));
    logs.Clear();
    // The slot exists but is declared as an image, so a colour component must report the mismatch
    // and not read the item's colour.
    Themed<ThemeColorBehaviour>(Engine::GameObject::Create("Wrong"), "Icon");
    EXPECT_TRUE(logs.Has(LogType::Error,
                         "[ThemeBehaviour] The theme id \"Icon\" is set to type \"Image\" but we were expecting it to be \"Color\""));
}

}  // namespace
