/*
 * Places the items and drop table services in the start-up sequence and registers icon templates
 * for the configured items. The icon addresses come from temporary item models built from the
 * built-in configuration, so the templates follow the models' own address rule.
 */
#include "economy/items/ItemsRegistration.h"

#include <string>

#include "economy/items/DropTablesService.h"
#include "economy/items/ItemsService.h"
#include "economy/items/LootDropTable.h"
#include "economy/items/MainItemsConfig.h"
#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/contracts/ItemModel.h"
#include "framework/startup/FrameworkScenes.h"

namespace Tavrick::Economy {

namespace {

// With raycastTarget off the icon takes no pointer input, which is left to the elements around or
// behind it.
void BuildItemIcon(Engine::GameObject& root) { root.AddComponent<Engine::Image>()->raycastTarget = false; }

/// Icon templates of every item the built-in configuration declares, small and big, as
/// addressables and as built-in resources.
void RegisterItemIcons() {
    const auto* config = Engine::Resources::TryLoad<Items::MainItemsConfig>("ServiceConfigs/ItemsService");
    // Without a built-in configuration there are no icon templates, but the services are
    // registered all the same.
    if (!config) return;
    for (const Items::ItemsGroup& group : config->ItemGroups)
        for (const Items::Item& item : group.Items) {
            const Items::ItemModel model(item, group.Id);
            for (bool big : {false, true}) {
                const std::string address = model.GetIconAddress(big);
                Engine::Addressables::RegisterPrefab(address, BuildItemIcon);
                Engine::Resources::RegisterPrefab(address, BuildItemIcon);
            }
        }
}

}  // namespace

void RegisterItems() {
    // Chunk 2, after the save service chose its storage and after the wallet.
    AddLoaderChild(2, "ItemsService", [](Engine::GameObject& child) { child.AddComponent<Items::ItemsService>(); });
    // The loot table sits on the same child and is linked here, because the service refuses to
    // open a table without it.
    AddLoaderChild(2, "DropTablesService", [](Engine::GameObject& child) {
        auto* service = child.AddComponent<Items::DropTablesService>();
        service->_lootDropTable = child.AddComponent<Items::LootDropTable>();
    });
    RegisterItemIcons();
}

}  // namespace Tavrick::Economy
