/*
 * Turns the declared groups and items into runtime models and answers lookups on them.
 * `CreateItemModels` fills the ordered lists and their id indexes together, and the lookups go
 * through the indexes, giving null for an unknown id.
 */
#include "economy/items/MainItemsConfig.h"

#include "engine/core/Debug.h"
#include "engine/core/Json.h"

TAVRICK_ASSET_RECORD_JSON(Tavrick::Items::MainItemsConfig)

namespace Tavrick::Items {

ItemGroupModels* ItemModelsMap::FindGroup(const std::string& group) {
    auto it = GroupIndex.find(group);
    return it == GroupIndex.end() ? nullptr : &Groups[it->second];
}

ItemModel* ItemModelsMap::Find(const std::string& id, const std::string& group) {
    ItemGroupModels* models = FindGroup(group);
    if (!models) return nullptr;
    auto it = models->ById.find(id);
    return it == models->ById.end() ? nullptr : it->second;
}

size_t ItemModelsMap::ItemCount() const {
    size_t count = 0;
    for (const ItemGroupModels& group : Groups) count += group.Items.size();
    return count;
}

ItemModelsMap MainItemsConfig::CreateItemModels() const {
    ItemModelsMap map;
    for (const ItemsGroup& group : ItemGroups) {
        if (map.GroupIndex.count(group.Id)) {
            Engine::Debug::LogError("ItemsService: group " + group.Id + " is declared twice; the first one is kept");
            continue;
        }
        // The size before `emplace_back` is the new group's position: the first group gets 0, the
        // second 1. Refused duplicates add nothing, so positions stay dense.
        map.GroupIndex.emplace(group.Id, map.Groups.size());
        ItemGroupModels& models = map.Groups.emplace_back();
        models.Id = group.Id;
        for (const Item& item : group.Items) {
            if (models.ById.count(item._id)) {
                Engine::Debug::LogError("ItemsService: item " + item._id + " is declared twice in group " + group.Id +
                                        "; the first one is kept");
                continue;
            }
            // Each model lives on the heap, so the raw pointer in `ById` stays valid while `Items`
            // grows or the map is moved. The list owns the model; the index only points to it.
            models.Items.push_back(std::make_unique<ItemModel>(item, group.Id));
            models.ById.emplace(item._id, models.Items.back().get());
        }
    }
    return map;
}

int MainItemsConfig::GetStartItemCount(const std::string& id, const std::string& group) const {
    for (const ItemInfo& info : StartItems)
        if (info._id == id && info._group == group) return info._count;
    return 0;
}

}  // namespace Tavrick::Items
