#pragma once

#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "framework/config/Constants.h"
#include "framework/contracts/RewardData.h"
#include "framework/services/ServiceConfig.h"

namespace Tavrick::Bonus {

/// One step of a road: reached when the progress balance is at least `StepId`.
struct TrophyRewards {
    int StepId = 0;
    /// The common track.
    std::vector<Currency::CurrencyReward> Rewards;
    /// The VIP track.
    std::vector<Currency::CurrencyReward> RewardsVip;

    TAVRICK_RECORD(StepId, Rewards, RewardsVip)
};

/// One month's road ("road_1" to "road_12"), steps in ascending order of `StepId`.
struct TrophyRoadConfig {
    std::string RoadId;
    std::vector<TrophyRewards> RewardsSteps;

    TAVRICK_RECORD(RoadId, RewardsSteps)
};

/// An extra reward that nothing grants yet.
struct ExtraTrophyRoadRewards {
    int StepId = 0;
    Currency::ItemReward ItemReward;

    TAVRICK_RECORD(StepId, ItemReward)
};

/// The configuration of `TrophyRoadRewardsManager`.
class TrophyRoadRewardsManagerConfig : public ServiceConfig {
public:
    CURRENCY ProgressCurrency = CURRENCY::Level;
    std::vector<Bonus::TrophyRoadConfig> TrophyRoadConfig;
    ExtraTrophyRoadRewards ExtraRewardsSteps;

    TAVRICK_ASSET_RECORD(ServiceConfig, ProgressCurrency, TrophyRoadConfig, ExtraRewardsSteps)
};

/// Which tracks of one step were taken.
struct TrophyRoadRewardData {
    bool IsCommonRewardTaked = false;
    bool IsVipRewardTaked = false;

    TAVRICK_RECORD(IsCommonRewardTaked, IsVipRewardTaked)
};

/// The save member "TrophyRoadProgress".
struct TrophyRoadRewardsSaveVO {
    int LastStepRewardTaken = 0;
    int LastVipStepRewardTaken = 0;
    /// The month (1 to 12) the record belongs to; 0 before the first season.
    int CurrentSeason = 0;
    /// One entry per step of the current road, in the road's order.
    std::vector<TrophyRoadRewardData> RewardsData;
    /// The year of `CurrentSeason`; 0 in records written before it was kept (counts as this year).
    int CurrentSeasonYear = 0;

    TAVRICK_RECORD(LastStepRewardTaken, LastVipStepRewardTaken, CurrentSeason, RewardsData, CurrentSeasonYear)
};

}  // namespace Tavrick::Bonus
