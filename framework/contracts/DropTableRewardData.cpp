/*
 * Folds one reward summary into another, adding counts where the kind is already listed.
 */
#include "framework/contracts/DropTableRewardData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Tavrick::Items {

int SaturatingAdd(int a, int b) {
    // Widening one operand makes the addition 64-bit, so 2147483647 + 1 reaches the clamp as
    // 2147483648 and returns 2147483647.
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void DropTableRewardData::Merge(const DropTableRewardData& other) {
    for (const Currency::CurrencyReward& reward : other.CurrencyRewards) {
        // Searches the list as it grows, so repeats inside `other` are summed too: 5 and 3 of one
        // currency merged into an empty list leave one entry of 8.
        auto it = std::find_if(CurrencyRewards.begin(), CurrencyRewards.end(),
                               [&](const Currency::CurrencyReward& r) { return r.currencyId == reward.currencyId; });
        if (it != CurrencyRewards.end()) it->count = SaturatingAdd(it->count, reward.count);
        else CurrencyRewards.push_back(reward);
    }
    for (const Currency::ItemReward& reward : other.ItemRewards) {
        auto it = std::find_if(ItemRewards.begin(), ItemRewards.end(), [&](const Currency::ItemReward& r) {
            // The same `ItemID` in another group stays a separate entry.
            return r.ItemID == reward.ItemID && r.ItemGroup == reward.ItemGroup;
        });
        if (it != ItemRewards.end()) it->Count = SaturatingAdd(it->Count, reward.Count);
        else ItemRewards.push_back(reward);
    }
}

}  // namespace Tavrick::Items
