#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/contracts/ItemModel.h"
#include "framework/services/ServiceConfig.h"

namespace Tavrick::Items {

/// An item reference with a count.
struct ItemInfo {
    std::string _id;
    std::string _group;
    int _count = 0;

    const std::string& ID() const { return _id; }
    const std::string& Group() const { return _group; }
    int Count() const { return _count; }

    TAVRICK_RECORD(_id, _group, _count)
};

/// A named bundle of item references, for configuration.
struct ItemsPack {
    std::string _id;
    std::string _displayName;
    std::vector<ItemInfo> _items;

    const std::string& ID() const { return _id; }
    const std::string& DisplayName() const { return _displayName; }
    const std::vector<ItemInfo>& Items() const { return _items; }

    TAVRICK_RECORD(_id, _displayName, _items)
};

struct ItemsGroup {
    std::string Id;
    std::vector<Item> Items;

    TAVRICK_RECORD(Id, Items)
};

/// The runtime items of one group, in configuration order.
struct ItemGroupModels {
    std::string Id;
    std::vector<std::unique_ptr<ItemModel>> Items;
    std::unordered_map<std::string, ItemModel*> ById;
};

/// Every declared item by group, in configuration order, with lookups by id.
struct ItemModelsMap {
    std::vector<ItemGroupModels> Groups;
    std::unordered_map<std::string, size_t> GroupIndex;

    ItemGroupModels* FindGroup(const std::string& group);
    ItemModel* Find(const std::string& id, const std::string& group);
    size_t ItemCount() const;
};

/// The configuration of `ItemsService` ("ServiceConfigs/ItemsService").
class MainItemsConfig : public ServiceConfig {
public:
    std::vector<ItemInfo> StartItems;
    std::vector<ItemsGroup> ItemGroups;

    TAVRICK_ASSET_RECORD(ServiceConfig, StartItems, ItemGroups)

    /// One model per declared item; a repeated group id, or item id within a group, keeps the
    /// first declaration, with an error line.
    ItemModelsMap CreateItemModels() const;
    /// The count of the first start entry with that id and group, or 0.
    int GetStartItemCount(const std::string& id, const std::string& group) const;
};

}  // namespace Tavrick::Items
