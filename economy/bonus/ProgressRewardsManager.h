#pragma once

#include <memory>

#include "economy/bonus/ProgressRewardsManagerConfig.h"
#include "engine/core/Event.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/contracts/IItemsService.h"
#include "framework/saves/ISaveService.h"
#include "framework/services/InjectService.h"
#include "framework/services/ServiceWithConfig.h"

namespace Tavrick::Bonus {

/// A ladder of one-time rewards keyed by a progress value. The caller decides when a step is
/// due; taking a step closes every lower one. Bound under its own class.
class ProgressRewardsManager : public ServiceWithConfigOf<ProgressRewardsManagerConfig> {
    TAVRICK_SERVICE_BIND(ProgressRewardsManager)

public:
    static constexpr const char* SaveKey = "ProgressRewards";

    enum class STEP_REWARD_STATE : int { Available = 0, Collected = 1, None = 2 };

    void Load() override;

    /// The first step with that id, or null.
    const ProgressRewards* getStepRewards(int stepId) const;
    STEP_REWARD_STATE getStepState(int stepId) const;
    /// The steps around a progress value, for a progress bar.
    StepRewardProgress getStepRewardsProgress(int stepId) const;
    /// Grants the step's currencies and items once, closing every lower step.
    void TakeStepReward(int stepId);
    int LastTakeStep() const { return _saveVO->LastTakeStep; }

    InjectService<Saves::ISaveService> _saveManager{this};
    InjectService<Currency::ICurrencyManager> _currencyManager{this};
    /// Item rewards go to the items service, as drop tables give them.
    InjectService<Items::IItemsService> _itemsService{this};

    /// Raised after each successful take.
    Engine::Event<> RewardsTaked;

private:
    std::shared_ptr<ProgressRewardsSaveVO> _saveVO = std::make_shared<ProgressRewardsSaveVO>();
};

}  // namespace Tavrick::Bonus
