/*
 * Forwards id-based calls to the generic weighted table and remembers the latest answer; after
 * entries are added, `RecalculateWeights` has to run so that the table is validated.
 */
#include "economy/items/LootDropTable.h"

namespace Tavrick::Items {

void LootDropTable::AddLootItem(int id, float weight) {
    LootDropItem item;
    item.id = id;
    item.probabilityWeight = weight;
    _lootDropTable.lootDropItems.push_back(item);
}

void LootDropTable::ClearDropTable() { _lootDropTable.lootDropItems.clear(); }

void LootDropTable::RecalculateWeights() {
    _lootDropTable.RestoreAndClearCachedWeights();
    _lootDropTable.ValidateTable();
}

int LootDropTable::DropItem() {
    LootDropItem* item = _lootDropTable.PickDropItemOnce();
    _lastDroppedId = item ? item->id : -1;
    return _lastDroppedId;
}

int LootDropTable::DropMaxDropItem() {
    // The heaviest id is read before `TakeOut` sets its weight to 0, since a lookup afterwards
    // could name another entry.
    const int id = GetMaxDrop();
    TakeOut(id);
    _lastDroppedId = id;
    return id;
}

// Walks the whole list without stopping, so entries sharing the id all drop to 0 before one
// validation.
void LootDropTable::TakeOut(int id) {
    for (LootDropItem& item : _lootDropTable.lootDropItems)
        if (item.id == id) {
            item.probabilityWeight = 0.0f;
            item._cacheKey = 0;  // out of the cache too: only a refill brings it back
        }
    _lootDropTable.ValidateTable();
}

int LootDropTable::GetMaxDrop() {
    const LootDropItem* item = _lootDropTable.GetMaxProbabilityItem();
    return item ? item->id : -1;
}

int LootDropTable::GetMinDrop() {
    const LootDropItem* item = _lootDropTable.GetMinProbabilityItem();
    return item ? item->id : -1;
}

}  // namespace Tavrick::Items
