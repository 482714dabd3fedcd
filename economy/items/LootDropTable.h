#pragma once

#include <cstdint>

#include "economy/items/GenericLootDropTable.h"
#include "engine/core/Component.h"

namespace Tavrick::Items {

/// A loot entry keyed by the caller's id.
struct LootDropItem : GenericLootDropItem {
    int id = 0;

    TAVRICK_RECORD_DERIVED(GenericLootDropItem, id)
};

class LootDropTableTemplate : public GenericLootDropTable<LootDropItem> {};

/// The weighted picker as a scene component, its entries keyed by id. Owners refill it:
/// `ClearDropTable`, `AddLootItem` for each entry, then `RecalculateWeights`.
class LootDropTable : public Engine::Behaviour {
public:
    /// Appends an entry; no validation.
    void AddLootItem(int id, float weight);
    /// Removes every entry (the weight cache stays: entries added later are never in it).
    void ClearDropTable();
    /// Gives back the weights of once-only draws, then validates.
    void RecalculateWeights();
    /// A once-only draw: the entry's id, or -1 (with a warning) when no positive weight is left.
    int DropItem();
    /// Sets every entry carrying the heaviest entry's id to weight 0 (not cached, so
    /// `RecalculateWeights` keeps it out) and returns that id; -1 for an empty list.
    int DropMaxDropItem();
    /// Takes the entry `id` out of the draw, as a draw of it would (only a refill brings it back).
    void TakeOut(int id);
    /// Id of the heaviest entry (the earliest on ties), or -1 for an empty list.
    int GetMaxDrop();
    /// Id of the lightest entry (the earliest on ties), or -1 for an empty list.
    int GetMinDrop();
    /// The id the last `DropItem` or `DropMaxDropItem` answered (0 before the first).
    int LastDroppedId() const { return _lastDroppedId; }
    const std::string& LastDropPercent() const { return _lootDropTable.LastDropPercent(); }
    void SetupSeed(int seed) { _lootDropTable.SetupSeed(seed); }

    LootDropTableTemplate& Table() { return _lootDropTable; }

private:
    LootDropTableTemplate _lootDropTable;
    int _lastDroppedId = 0;
};

}  // namespace Tavrick::Items
