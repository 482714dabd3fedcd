#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "economy/items/LootRandom.h"
#include "engine/core/Debug.h"
#include "engine/core/Record.h"

namespace Tavrick::Items {

/// One entry of a weighted loot table. Validation writes the percentage and the entry's
/// half-open interval [From, To) on the table's cumulative weight line.
struct GenericLootDropItem {
    float probabilityWeight = 0.0f;
    float ProbabilityPercent = 0.0f;
    float ProbabilityRangeFrom = 0.0f;
    float ProbabilityRangeTo = 0.0f;

    TAVRICK_RECORD(probabilityWeight, ProbabilityPercent, ProbabilityRangeFrom, ProbabilityRangeTo)

    /// Not data: the entry's identity for the weight cache (0 until a once-only pick took it), so
    /// an entry added after a clear never receives the weight of one that left.
    uint64_t _cacheKey = 0;
};

inline constexpr const char* kLootNegativeWeightLog =
    "You can't have negative weight on an item. Reseting item's weight to 0.";
inline constexpr const char* kLootNothingToPickLog =
    "Item couldn't be picked... Be sure that all of your active loot drop tables have assigned at least one item!";

/// A weighted random picker over an ordered list of entries (T derives from
/// `GenericLootDropItem`). Call `ValidateTable` after changing entries or weights; draws use
/// the ranges of the last validation.
template <class T>
class GenericLootDropTable {
public:
    std::vector<T> lootDropItems;

    /// Lays the entries end to end: a negative (or not-a-number) weight is reset to 0 and gets
    /// an empty range at its place; percentages are 0 when the total is 0. An empty list
    /// changes nothing.
    void ValidateTable() {
        if (lootDropItems.empty()) return;
        float sum = 0.0f;
        for (T& item : lootDropItems) {
            if (!(item.probabilityWeight >= 0.0f)) {
                Engine::Debug::Log(kLootNegativeWeightLog);
                item.probabilityWeight = 0.0f;
                item.ProbabilityRangeFrom = sum;
                item.ProbabilityRangeTo = sum;
                continue;
            }
            item.ProbabilityRangeFrom = sum;
            sum += item.probabilityWeight;
            item.ProbabilityRangeTo = sum;
        }
        probabilityTotalWeight = sum;
        for (T& item : lootDropItems)
            item.ProbabilityPercent = sum > 0.0f ? item.probabilityWeight / sum * 100.0f : 0.0f;
    }

    /// One weighted draw; null (with a warning) when no entry has a positive weight.
    T* PickLootDropItem() {
        if (lootDropItems.empty() || !(probabilityTotalWeight > 0.0f)) return NothingToPick();
        const float point = _random.Next() * probabilityTotalWeight;
        const float percent = point / probabilityTotalWeight * 100.0f;
        const int whole = std::isfinite(percent) ? static_cast<int>(std::clamp(std::floor(percent), 0.0f, 100.0f)) : 0;
        _lastDropPercent = std::to_string(whole) + "%";
        for (T& item : lootDropItems)
            if (item.ProbabilityRangeFrom <= point && point < item.ProbabilityRangeTo) return &item;
        // The point rounded up to the end of the line: the last entry with a non-empty range.
        for (auto it = lootDropItems.rbegin(); it != lootDropItems.rend(); ++it)
            if (it->ProbabilityRangeFrom < it->ProbabilityRangeTo) return &*it;
        return NothingToPick();
    }

    /// A draw whose entry then keeps weight 0 until `RestoreAndClearCachedWeights`.
    T* PickDropItemOnce() {
        T* item = PickLootDropItem();
        if (!item) return nullptr;
        if (item->_cacheKey == 0) item->_cacheKey = ++_nextCacheKey;
        const bool cached = std::any_of(_cachedWeghts.begin(), _cachedWeghts.end(),
                                        [&](const auto& entry) { return entry.first == item->_cacheKey; });
        if (!cached) _cachedWeghts.emplace_back(item->_cacheKey, item->probabilityWeight);
        item->probabilityWeight = 0.0f;
        ValidateTable();
        return item;
    }

    /// Gives the set-aside weights back to the entries still listed and empties the cache; does
    /// not validate.
    void RestoreAndClearCachedWeights() {
        if (!_cachedWeghts.empty()) {
            for (T& item : lootDropItems) {
                if (item._cacheKey == 0) continue;
                for (const auto& [key, weight] : _cachedWeghts)
                    if (key == item._cacheKey) {
                        item.probabilityWeight = weight;
                        break;
                    }
            }
        }
        _cachedWeghts.clear();
    }

    /// The entry with the smallest weight, the earliest on ties; null for an empty list.
    T* GetMinProbabilityItem() {
        T* best = nullptr;
        for (T& item : lootDropItems)
            if (!best || item.probabilityWeight < best->probabilityWeight) best = &item;
        return best;
    }
    /// The entry with the largest weight, the earliest on ties; null for an empty list.
    T* GetMaxProbabilityItem() {
        T* best = nullptr;
        for (T& item : lootDropItems)
            if (!best || item.probabilityWeight > best->probabilityWeight) best = &item;
        return best;
    }

    /// Replaces the generator by one seeded with `seed`.
    void SetupSeed(int seed) {
        Engine::Debug::Log("LootDropTable setup new seed" + std::to_string(seed));
        _random.Seed(static_cast<uint32_t>(seed));
    }

    /// Where the last draw fell on the line, as a whole percentage ("37%").
    const std::string& LastDropPercent() const { return _lastDropPercent; }
    float TotalWeight() const { return probabilityTotalWeight; }
    LootRandom& Random() { return _random; }

private:
    T* NothingToPick() {
        Engine::Debug::LogWarning(kLootNothingToPickLog);
        return nullptr;
    }

    std::string _lastDropPercent;
    std::vector<std::pair<uint64_t, float>> _cachedWeghts;
    float probabilityTotalWeight = 0.0f;
    LootRandom _random;
    uint64_t _nextCacheKey = 0;
};

}  // namespace Tavrick::Items
