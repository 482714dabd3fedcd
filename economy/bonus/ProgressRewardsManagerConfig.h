#pragma once

#include <vector>

#include "engine/core/Record.h"
#include "framework/contracts/RewardData.h"
#include "framework/services/ServiceConfig.h"

namespace Tavrick::Bonus {

/// One step of the ladder: offered at the progress value `StepId`.
struct ProgressRewards {
    int StepId = 0;
    std::vector<Currency::CurrencyReward> Rewards;
    std::vector<Currency::ItemReward> ItemRewards;

    TAVRICK_RECORD(StepId, Rewards, ItemRewards)
};

/// The configuration of `ProgressRewardsManager`: steps in ascending order of `StepId`.
class ProgressRewardsManagerConfig : public ServiceConfig {
public:
    std::vector<ProgressRewards> RewardsSteps;

    TAVRICK_ASSET_RECORD(ServiceConfig, RewardsSteps)
};

/// The save member "ProgressRewards".
struct ProgressRewardsSaveVO {
    /// The step id of the last step taken.
    int LastTakeStep = 0;

    TAVRICK_RECORD(LastTakeStep)
};

/// Where a progress value stands between two steps.
struct StepRewardProgress {
    int lastStep = 0;
    int currentStep = 0;
    int nextStep = 0;

    TAVRICK_RECORD(lastStep, currentStep, nextStep)
};

}  // namespace Tavrick::Bonus
