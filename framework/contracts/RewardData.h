#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "framework/config/Constants.h"

namespace Tavrick::Currency {

/// A price or a reward of one currency, named by the member's text (`currencyId`).
struct CurrencyReward {
    std::string currencyId;
    int count = 0;

    CurrencyReward() = default;
    CurrencyReward(std::string currencyId_, int count_) : currencyId(std::move(currencyId_)), count(count_) {}

    /// The currency `currencyId` names; none (with the converter's warning, at every read) when
    /// it names no member.
    std::optional<CURRENCY> CurrencyType() const;

    TAVRICK_RECORD(currencyId, count)

private:
    // Not part of the data: the converted id, kept with the text it came from.
    mutable std::optional<CURRENCY> _currencyType;
    mutable std::string _convertedId;
};

/// A reward of items.
struct ItemReward {
    std::string ItemGroup;
    std::string ItemID;
    int Count = 0;

    TAVRICK_RECORD(ItemGroup, ItemID, Count)
};

/// The contents of a product, a drop or a bonus step.
struct RewardData {
    std::vector<CurrencyReward> CurrencyRewards;
    std::vector<ItemReward> ItemRewards;

    TAVRICK_RECORD(CurrencyRewards, ItemRewards)
};

}  // namespace Tavrick::Currency
