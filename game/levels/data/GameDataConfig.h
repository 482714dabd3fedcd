#pragma once

#include <vector>

#include "framework/services/ServiceConfig.h"
#include "game/levels/data/PromoOpenData.h"
#include "game/levels/data/UpgradeModel.h"
#include "game/levels/progression/LevelRemoteData.h"

namespace Tavrick {

/// The game's remotely tunable data ("ServiceConfigs/GameDataService"): level order, rewards,
/// the promotion calendar, truck speed factors and upgrades. Every read, from the asset or the
/// remote overlay, ends with the entries' own after-read steps.
class GameDataConfig : public ServiceConfig {
public:
    int cycleMultiplerForGameAnalyticDesignEventSend = 20;
    int openPromoMetaGameLevel = 0;
    int defaultLevelCompleteCoinsReward = 50;
    int defaultLevelCompleteMultiplierReward = 2;
    int weekIsOverRewardMultiplier = 3;
    float BaseSpeedMultipler = 0;
    float BaseBonusSpeedMultipler = 0;
    bool useTestLevels = true;
    bool useRoulette = true;
    std::vector<PromoOpenData> promoList;
    std::vector<UpgradeModel> Upgrades;
    std::vector<LevelRemoteData> levels;

    TAVRICK_ASSET_RECORD(ServiceConfig, cycleMultiplerForGameAnalyticDesignEventSend, openPromoMetaGameLevel,
                         defaultLevelCompleteCoinsReward, defaultLevelCompleteMultiplierReward,
                         weekIsOverRewardMultiplier, BaseSpeedMultipler, BaseBonusSpeedMultipler, useTestLevels,
                         useRoulette, promoList, Upgrades, levels)

    /// Bounds of the reward values, kept at every read: a base reward times a multiplier, plus a
    /// roulette card, stays far inside a 32-bit balance.
    static constexpr int MaxCoinsReward = 100000;
    static constexpr int MaxRewardMultiplier = 100;

    /// The entries' after-read steps (kinds and orders parsed, reward values brought into
    /// their bounds with a warning).
    void OnAfterDeserialize();
};

}  // namespace Tavrick
