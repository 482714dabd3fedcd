/*
 * Turns the shipped theme configuration into addressable assets and sets up the skins services for
 * start-up. `RegisterSkins` registers the assets directly, while the three services are handed to
 * `AddLoaderChild` as callbacks that add one component to the child they receive. The addresses
 * come from the configuration asset, so a new theme item needs no change here as long as its slot
 * kind is handled.
 */
#include "economy/skins/SkinsRegistration.h"

#include <memory>

#include "economy/skins/SkinsManager.h"
#include "economy/skins/SkinsShopService.h"
#include "economy/skins/SkinsTemplates.h"
#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/startup/FrameworkScenes.h"

namespace Tavrick::Economy {

namespace {

/// The coin view a new player starts with.
constexpr const char* kDefaultThemeName = "coins_gold";

// Not a raycast target, so the image does not take pointer input meant for controls behind it.
void BuildThemeObject(Engine::GameObject& root) { root.AddComponent<Engine::Image>()->raycastTarget = false; }

/// Every asset the shipped themes name, as addressables, by the slot's kind.
void RegisterThemeAssets() {
    // Without the configuration no theme asset is registered, but the services still are.
    const auto* config = Engine::Resources::TryLoad<Skins::Config::SkinsManagerConfig>("ServiceConfigs/SkinsManager");
    if (!config) return;
    using Skins::Config::SkinType;
    // The slot index stops at the shorter of the two parallel lists: with three `Ids` and two
    // `themeItems`, slots 0 and 1 are visited.
    for (const Skins::Config::SkinsGroup& group : config->_groups)
        for (const Skins::Config::Theme& theme : group.Skins)
            for (size_t slot = 0; slot < group.Ids.size() && slot < theme.themeItems.size(); ++slot) {
                const std::string& address = theme.themeItems[slot].ResourcePath;
                // Themes may share an address. The first slot that names it registers the asset,
                // and that slot's kind decides the asset's type.
                if (address.empty() || Engine::Addressables::IsRegistered(address)) continue;
                switch (group.Ids[slot].skinType) {
                    // A colour lives in the item itself, so there is no asset to register even
                    // when an address is filled in.
                    case SkinType::Color: break;
                    case SkinType::Image:
                        Engine::Addressables::RegisterAsset(
                            address, std::make_unique<Engine::Sprite>(address, Engine::Rect{0, 0, 128, 128}));
                        break;
                    case SkinType::Prefab: Engine::Addressables::RegisterPrefab(address, BuildThemeObject); break;
                    case SkinType::Material: {
                        auto material = std::make_unique<Engine::Material>();
                        material->name = address;
                        Engine::Addressables::RegisterAsset(address, std::move(material));
                        break;
                    }
                    case SkinType::Font:
                        Engine::Addressables::RegisterAsset(address, std::make_unique<Engine::Font>(address));
                        break;
                }
            }
}

}  // namespace

void RegisterSkins() {
    RegisterThemeAssets();
    Skins::RegisterSkinsTemplates();
    // Chunk 2, after the wallet and `VipManager`.
    AddLoaderChild(2, "SkinsManager", [](Engine::GameObject& child) {
        // The name is assigned after `AddComponent` returns, so code that runs while the component
        // is being added still sees it empty.
        child.AddComponent<Skins::SkinsManager>()->defaultThemeName = kDefaultThemeName;
    });
    AddLoaderChild(2, "SkinsShopService",
                   [](Engine::GameObject& child) { child.AddComponent<Skins::SkinsShopService>(); });
    AddLoaderChild(2, "SkinsProgressUnlocker",
                   [](Engine::GameObject& child) { child.AddComponent<Skins::SkinsProgressUnlocker>(); });
}

}  // namespace Tavrick::Economy
