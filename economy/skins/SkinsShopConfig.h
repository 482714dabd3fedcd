#pragma once

#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "framework/contracts/RewardData.h"
#include "framework/services/ServiceConfig.h"

namespace Tavrick::Skins {

/// A sold or specially unlocked theme of the skins shop.
struct SkinsShopElementConfig {
    std::string SkinID;
    int GroupID = 0;
    /// A price when `currencyId` is set; with `UnlockByTotalValue` the balance to hold instead.
    Currency::CurrencyReward CurrencyPrice;
    /// Available while the wallet holds at least the price (VIP with `Vip`); nothing is spent.
    bool UnlockByTotalValue = false;
    /// Read by nothing.
    Currency::ItemReward UnlockByTotalItem;
    /// A custom logic object's name: it decides the status and the click.
    std::string CustomLogic;

    bool IsUnlockByPrice() const { return !CurrencyPrice.currencyId.empty(); }

    TAVRICK_RECORD(SkinID, GroupID, CurrencyPrice, UnlockByTotalValue, UnlockByTotalItem, CustomLogic)
};

/// The configuration of `SkinsShopService`.
class SkinsShopServiceConfig : public ServiceConfig {
public:
    std::vector<SkinsShopElementConfig> _skins;

    TAVRICK_ASSET_RECORD(ServiceConfig, _skins)
};

/// A progress step (a level number) that unlocks a theme.
struct SkinsProgressStep {
    int StepID = 0;
    std::string UnlockedSkinName;
    int UnlockedGroupID = 0;

    TAVRICK_RECORD(StepID, UnlockedSkinName, UnlockedGroupID)
};

/// The configuration of `SkinsProgressUnlocker`.
class SkinsProgressUnlockerConfig : public ServiceConfig {
public:
    std::vector<SkinsProgressStep> SkinsProgressSteps;

    TAVRICK_ASSET_RECORD(ServiceConfig, SkinsProgressSteps)
};

}  // namespace Tavrick::Skins
