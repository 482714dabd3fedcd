/*
 * Gives the rewards of numbered progress steps and remembers only the highest step taken. `Load`
 * reads the configuration and the saved step; the getters combine the two to tell the state of a
 * step and the span to the next one. `TakeStepReward` pays currencies, then items, then records
 * the step, saves and raises `RewardsTaked`. Because one number stands for all takes, steps have
 * to be taken in ascending order.
 */
#include "economy/bonus/ProgressRewardsManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "framework/contracts/DropTableRewardData.h"
#include "framework/contracts/ItemModel.h"

namespace Tavrick::Bonus {

void ProgressRewardsManager::Load() {
    Engine::Debug::Log("ProgressRewardsManager: Load", this);
    LoadServiceConfig();
    if (Saves::ISaveService* saves = _saveManager.Get()) saves->RegisterAndLoad(SaveKey, _saveVO);
    ServiceLoadingComplete();
}

const ProgressRewards* ProgressRewardsManager::getStepRewards(int stepId) const {
    if (!Config()) return nullptr;
    for (const ProgressRewards& step : Config()->RewardsSteps)
        if (step.StepId == stepId) return &step;
    return nullptr;
}

ProgressRewardsManager::STEP_REWARD_STATE ProgressRewardsManager::getStepState(int stepId) const {
    if (!getStepRewards(stepId)) return STEP_REWARD_STATE::None;
    // One saved number covers every lower step: with `LastTakeStep` 5, step 3 reads as collected
    // and step 7 as available. Available means only configured and not taken; the player's
    // progress is not compared here.
    return _saveVO->LastTakeStep >= stepId ? STEP_REWARD_STATE::Collected : STEP_REWARD_STATE::Available;
}

StepRewardProgress ProgressRewardsManager::getStepRewardsProgress(int stepId) const {
    StepRewardProgress progress;
    progress.currentStep = stepId;
    if (!Config()) return progress;
    const std::vector<ProgressRewards>& steps = Config()->RewardsSteps;
    for (size_t i = 0; i < steps.size(); ++i) {
        // Relies on the steps being listed in ascending order. With steps 5, 10 and 20, a `stepId`
        // of 10 gives next 20 and last 10, while 3 gives next 5 and last 0.
        if (steps[i].StepId <= stepId) continue;
        progress.nextStep = steps[i].StepId;
        progress.lastStep = i == 0 ? 0 : steps[i - 1].StepId;
        return progress;
    }
    // No later step exists, so `nextStep` and `lastStep` keep their defaults.
    return progress;
}

void ProgressRewardsManager::TakeStepReward(int stepId) {
    Engine::Debug::Log("ProgressRewardsManager: TakeBonus " + std::to_string(stepId), this);
    // Also refuses a lower step than the one last taken, even if that one was skipped.
    if (_saveVO->LastTakeStep >= stepId) {
        Engine::Debug::Log("ProgressRewardsManager: rewards already received, step " + std::to_string(stepId), this);
        return;
    }
    const ProgressRewards* found = getStepRewards(stepId);
    if (!found) {
        Engine::Debug::Log("ProgressRewardsManager: no rewards at step " + std::to_string(stepId), this);
        return;
    }
    // A copy: a listener of the wallet may replace the configuration.
    const ProgressRewards step = *found;
    // The step number as text accompanies each currency grant and names the step in the error
    // lines.
    const std::string itemId = std::to_string(stepId);
    if (Currency::ICurrencyManager* wallet = _currencyManager.Get()) {
        for (const Currency::CurrencyReward& reward : step.Rewards)
            wallet->AddCurrency(reward.CurrencyType(), reward.count, REASON::ProgressRewards, itemId, PLACE::Progress);
    } else if (!step.Rewards.empty()) {
        Engine::Debug::LogError("ProgressRewardsManager: no currency manager; the currencies of step " + itemId +
                                    " are not given",
                                this);
    }
    for (const Currency::ItemReward& reward : step.ItemRewards) {
        Items::IItemsService* items = _itemsService.Get();
        Items::ItemModel* item = items ? items->GetItem(reward.ItemID, reward.ItemGroup) : nullptr;
        if (!item) {
            Engine::Debug::LogError("ProgressRewardsManager: Failed to add item " + reward.ItemID + " " +
                                        reward.ItemGroup + " of step " + itemId,
                                    this);
            // An item that cannot be found is logged and skipped, so the remaining items are still
            // given.
            continue;
        }
        item->SetCount(Items::SaturatingAdd(item->Count(), reward.Count));
    }
    // Set before the save and the event, so the save holds the new step and listeners that ask
    // `getStepState` get collected.
    _saveVO->LastTakeStep = stepId;
    if (Saves::ISaveService* saves = _saveManager.Get()) saves->Save(false);
    RewardsTaked.Invoke();
}

}  // namespace Tavrick::Bonus
