#pragma once

#include <string>
#include <vector>

#include "engine/core/Record.h"

namespace Tavrick::Items {

/// One item's count in the save.
struct ItemDataVO {
    std::string itemId;
    std::string itemGroup;
    int ItemCount = 0;

    TAVRICK_RECORD(itemId, itemGroup, ItemCount)
};

/// The save member "items_data".
struct ItemSaveData {
    /// The first-start entry of every item has been made.
    bool startItemsInited = false;
    std::vector<ItemDataVO> items;

    TAVRICK_RECORD(startItemsInited, items)
};

}  // namespace Tavrick::Items
