#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/bonus/TrophyRoadRewardsManagerConfig.h"
#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/saves/ISaveService.h"
#include "framework/services/InjectService.h"
#include "framework/services/ServiceWithConfig.h"

namespace Tavrick::Bonus {

class VipManager;

/// A monthly reward road with a common and a VIP track. Each calendar month of the local clock
/// is a season with its own road; a step is reached when the progress balance is at least its
/// id; steps are collected in order, one track at a time. Bound under its own class.
class TrophyRoadRewardsManager : public ServiceWithConfigOf<TrophyRoadRewardsManagerConfig> {
    TAVRICK_SERVICE_BIND(TrophyRoadRewardsManager)

public:
    static constexpr const char* SaveKey = "TrophyRoadProgress";

    enum class STEP_REWARD_STATE : int { Available = 0, Collected = 1, CanCollect = 2, NotReached = 3, None = 4 };

    void Load() override;

    /// "road_" + the current month; starts a new season first when the month (or year) changed.
    std::string GetCurrentRoadId();
    /// The current road's steps; empty when the month has no road.
    const std::vector<TrophyRewards>& GetRoadRewards();
    /// The current road's first step with that id, or null.
    const TrophyRewards* getStepRewards(int stepId);
    /// The first step whose id is at least `progress`; an empty step when none.
    TrophyRewards getNextStepRewards(int progress);
    /// The last step whose id is below `stepId`; an empty step when none.
    TrophyRewards getPreviousStepRewards(int stepId);
    STEP_REWARD_STATE getStepState(int stepId, bool isVip);
    /// The track's taken flag of the step; false for a step the road lacks.
    bool IsRewardTaked(int stepId, bool isVip);
    /// Grants one track of one step, only while that step reads `CanCollect` for the track.
    void TakeStepReward(int stepId, bool isVip);
    /// The position of the common track's last taken step in the road, or -1.
    int GetLastTakenStepIndex();
    /// The end of the season: midnight that starts the next month, local time.
    Engine::DateTime GetSeasonEndTime();
    /// The configured extra reward; nothing grants it.
    const ExtraTrophyRoadRewards& GetExtraReward() const;
    /// Steps of the current road that the progress balance reaches.
    int ReachedStepCount();
    const TrophyRoadRewardsSaveVO& SaveVO() const { return *_saveVO; }

    InjectService<Saves::ISaveService> _saveManager{this};
    InjectService<Currency::ICurrencyManager> _currencyManager{this};
    InjectService<VipManager> _vipManager{this};

    /// Raised after each take.
    Engine::Event<> RewardsTaked;

private:
    /// The current road, after the season check; null when the month has none (one error per season).
    const TrophyRoadConfig* CurrentRoad();
    void CheckSeason();
    int Progress() const;
    int LastTaken(bool isVip) const;
    void RequestSave();

    std::shared_ptr<TrophyRoadRewardsSaveVO> _saveVO = std::make_shared<TrophyRoadRewardsSaveVO>();
    bool _missingRoadLogged = false;
};

}  // namespace Tavrick::Bonus
