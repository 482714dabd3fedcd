#pragma once

#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "framework/config/EnumNames.h"
#include "framework/contracts/RewardData.h"
#include "platform/Purchasing.h"

namespace Tavrick {

/// One entry of the purchase catalogue, shared by the shop, the product widgets and the
/// promotions.
struct ProductConfig {
    /// Billing period of a subscription; the member name is also the localisation key of its
    /// display name.
    enum class SubscriptionPeriod : int {
        None = 0,
        Week = 1,
        Month = 2,
        Month2 = 3,
        Month3 = 4,
        Month6 = 5,
        Year = 6,
    };

    /// The store's product id; the key of every lookup.
    std::string productId;
    Platform::ProductType productType = Platform::ProductType::Consumable;
    /// Fallback price in US dollars, shown while the store has no price.
    float priceManualUSD = 0.0f;
    std::vector<Currency::CurrencyReward> currencies;
    std::vector<Currency::ItemReward> items;
    SubscriptionPeriod subscriptionPeriod = SubscriptionPeriod::None;
    int subscriptionTrialDays = 0;
    /// Another entry whose price the buy button shows as the old price (empty: none).
    std::string productIdOldPrice;
    /// Percentage of the buy button's bonus label (0 or less: no label).
    int currenciesMoreBonus = 0;
    /// Free text for scene widgets.
    std::string customGoods;

    TAVRICK_RECORD(productId, productType, priceManualUSD, currencies, items, subscriptionPeriod,
                   subscriptionTrialDays, productIdOldPrice, currenciesMoreBonus, customGoods)
};

}  // namespace Tavrick

template <>
struct Tavrick::EnumTraits<Tavrick::ProductConfig::SubscriptionPeriod> {
    static constexpr std::string_view name = "SubscriptionPeriod";
    using P = Tavrick::ProductConfig::SubscriptionPeriod;
    static constexpr EnumMember<P> members[] = {
        {P::None, "None"},     {P::Week, "Week"},     {P::Month, "Month"}, {P::Month2, "Month2"},
        {P::Month3, "Month3"}, {P::Month6, "Month6"}, {P::Year, "Year"},
    };
};
