#pragma once

#include <vector>

#include "engine/core/Record.h"
#include "framework/contracts/RewardData.h"

namespace Tavrick::Items {

/// What one or more drop-table openings gave: currencies and items, each summed per kind.
struct DropTableRewardData {
    std::vector<Currency::CurrencyReward> CurrencyRewards;
    std::vector<Currency::ItemReward> ItemRewards;

    /// Adds `other` into this summary: a currency by its exact `currencyId` text, an item by its
    /// `ItemID` and `ItemGroup`; unmatched rewards are appended in their order. Sums saturate at
    /// the 32-bit range.
    void Merge(const DropTableRewardData& other);

    TAVRICK_RECORD(CurrencyRewards, ItemRewards)
};

/// a + b in 64 bits, clamped into the 32-bit range.
int SaturatingAdd(int a, int b);

}  // namespace Tavrick::Items
