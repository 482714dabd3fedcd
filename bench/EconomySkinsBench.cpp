// bench-libs: economy
// Theme figures: an activation re-applying 200 registered colour components, one themed image
// applying the sprite its theme item keeps, and a skins-shop list of 12 cells rebuilt.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/ServiceLoading.h"
#include "economy/skins/SkinsManager.h"
#include "economy/skins/SkinsShop.h"
#include "economy/skins/SkinsShopElement.h"
#include "economy/skins/SkinsShopService.h"
#include "economy/skins/themes/ThemeComponents.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/services/ServiceLocator.h"
#include "tests/economy/items/ItemsFakes.h"

namespace {

using namespace Tavrick::Skins;

/// Group 0 and group 1, each with the slots "ShopIcon" (image) and "Tint" (colour) and 12 themes.
std::unique_ptr<Config::SkinsManagerConfig> Groups() {
    auto config = std::make_unique<Config::SkinsManagerConfig>();
    for (int g = 0; g < 2; ++g) {
        Config::SkinsGroup group;
        // The order matters: a theme's items line up with these ids by index, so themeItems[0]
        // belongs to "ShopIcon" and themeItems[1] to "Tint".
        group.Ids = {{"ShopIcon", Config::SkinType::Image}, {"Tint", Config::SkinType::Color}};
        for (int t = 0; t < 12; ++t) {
            Config::Theme theme;
            theme.name = "theme" + std::to_string(t);
            // Only theme0 starts unlocked.
            theme.isLocked = t > 0;
            theme.themeItems.resize(2);
            // Red rises by 0.05 a theme, from 0 for theme0 to 0.55 for theme11, so a change of
            // theme is a real change of colour.
            theme.themeItems[1].color = Engine::Color(0.05f * static_cast<float>(t), 0.5f, 0.5f, 1.0f);
            group.Skins.push_back(theme);
        }
        config->_groups.push_back(group);
    }
    return config;
}

/// A fresh engine with a loaded skins manager over fake saves and a fake wallet.
struct World {
    ItemsTest::FakeWallet wallet;
    ItemsTest::FakeSaves saves;

    // Clears the engine, resources and locator first, then binds the fakes, and only then loads
    // the manager, so that it comes up with both already in place.
    World() {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Reset();
        Engine::Resources::UnloadAll();
        Tavrick::ServiceLocator::ResetForTests();
        Tavrick::ServiceLocator::Bind<Tavrick::Currency::ICurrencyManager>(&wallet);
        Tavrick::ServiceLocator::Bind<Tavrick::Saves::ISaveService>(&saves);
        Tavrick::Bench::LoadService<SkinsManager>("SkinsManager", Groups());
        // The results are dropped; each group is asked once here so that work done on a first
        // lookup isn't timed later.
        SkinsManager::GetActiveSkin(0);
        SkinsManager::GetActiveSkin(1);
    }
    // The destructor body runs before the members are destroyed, so the engine and the bindings
    // let go of the wallet and saves while these still exist.
    ~World() {
        Engine::Reset();
        Tavrick::ServiceLocator::ResetForTests();
    }
};

void BM_SetActiveSkinOver200ColourComponents(benchmark::State& state) {
    World world;
    std::vector<Engine::Image*> images;
    for (int i = 0; i < 200; ++i) {
        Engine::GameObject* go = Engine::GameObject::Create("Tinted");
        images.push_back(go->AddComponent<Engine::Image>());
        auto* tint = go->AddComponent<ThemeColorBehaviour>();
        tint->id = "Tint";
        // Even indexes join group 0 and odd ones group 1, the group the loop activates. The last
        // image, index 199, is in group 1, so the colour read in the loop is one the activation
        // concerns.
        tint->_groupID = i % 2;
    }
    // One frame before timing, so the new components get their start-up done and are ready for a
    // theme change.
    Engine::Step(0.02f);
    int index = 0;
    for (auto _ : state) {
        // Goes 1, 2, up to 11, then back to 0, so no activation repeats the theme already active.
        index = (index + 1) % 12;
        SkinsManager::SetActiveSkin(index, 1);
        benchmark::DoNotOptimize(images.back()->color());
    }
    // Compares the saved index with the last one requested, so a run whose activations were
    // refused is reported as an error instead of as a fast time.
    if (SkinsManager::SaveVO().GetGroup(1).ActiveSkinIndex != index) state.SkipWithError("the activation was not stored");
}
BENCHMARK(BM_SetActiveSkinOver200ColourComponents);

void BM_ThemedImageAppliesItsCachedSprite(benchmark::State& state) {
    World world;
    Engine::Sprite sprite("cached", Engine::Rect{0, 0, 64, 64});
    Config::ThemeItem* item = SkinsManager::GetSkinItem("ShopIcon", 1, "theme0");
    // The sprite is put into the theme item by hand, so there is one ready to apply without
    // loading an asset.
    item->PreloadAsset = &sprite;
    Engine::GameObject* go = Engine::GameObject::Create("Icon");
    auto* image = go->AddComponent<Engine::Image>();
    auto* themed = go->AddComponent<ThemeImageBehaviour>();
    themed->id = "ShopIcon";
    themed->_groupID = 1;
    themed->_cachePreloadedAssets = true;
    Engine::Step(0.02f);
    for (auto _ : state) {
        themed->SetTheme();
        benchmark::DoNotOptimize(image->sprite());
    }
    // Compares addresses, not contents: the image must show this very sprite.
    if (image->sprite() != &sprite) state.SkipWithError("the cached sprite was not shown");
}
BENCHMARK(BM_ThemedImageAppliesItsCachedSprite);

void BM_SkinsShopRebuildOf12Cells(benchmark::State& state) {
    World world;
    auto entries = std::make_unique<SkinsShopServiceConfig>();
    for (int t = 0; t < 12; ++t) {
        SkinsShopElementConfig entry;
        // Ids follow the theme names made in Groups, and the group is 1, so each entry refers to
        // an existing theme.
        entry.SkinID = "theme" + std::to_string(t);
        entry.GroupID = 1;
        // Prices are 1, 101, 201 and so on to 1101; the added 1 keeps the first from being zero.
        entry.CurrencyPrice = {"Coins", 100 * t + 1};
        entries->_skins.push_back(entry);
    }
    Tavrick::Bench::LoadService<SkinsShopService>("SkinsShopService", std::move(entries));
    Tavrick::Bench::LoadService<SkinsProgressUnlocker>("SkinsProgressUnlocker", std::make_unique<SkinsProgressUnlockerConfig>());
    Engine::Prefab cell("Cell", [](Engine::GameObject& root) {
        root.AddComponent<Engine::Image>();
        auto* element = root.AddComponent<SkinsShopElement>();
        // Builds one child object per status, so a cell has something to switch to for active,
        // unlocked and locked-by-currency themes.
        for (auto status : {SkinsShopElement::STATUS::Active, SkinsShopElement::STATUS::Unlocked,
                            SkinsShopElement::STATUS::LockedCurrency}) {
            Engine::GameObject* go = Engine::GameObject::Create("Status", root.transform());
            element->_statusObjects.push_back({status, go, Engine::Color::white()});
        }
    });
    Engine::GameObject* content = Engine::GameObject::Create("Content");
    Engine::GameObject* go = Engine::GameObject::Create("Shop");
    // Kept inactive while the container and prefab are assigned, so the shop doesn't come to life
    // with those fields unset.
    go->SetActive(false);
    auto* shop = go->AddComponent<SkinsShop>();
    shop->_contentContainer = content->transform();
    shop->_contentItemPrefab = &cell;
    go->SetActive(true);
    for (auto _ : state) {
        shop->RefreshUI();
        state.PauseTiming();
        Engine::Step(0.02f);  // the old cells go at the end of the frame
        state.ResumeTiming();
    }
    // More than 12 children would mean that cells of an earlier rebuild were left behind, fewer
    // that entries were skipped.
    if (content->transform()->childCount() != 12) state.SkipWithError("not 12 cells");
}
BENCHMARK(BM_SkinsShopRebuildOf12Cells);

}  // namespace
