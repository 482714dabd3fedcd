/*
 * Runs a reward road that changes with the local calendar month and keeps the player's place on
 * its common and VIP tracks in one save record. The step queries fetch the road through
 * `GetRoadRewards`, which runs the season check first, so even a read can reset the record when
 * the month has turned. Taking a step goes from the state test to the wallet, then to the record,
 * the save and the event. Each track has a last taken id, which decides the order of collection,
 * and flags paired with the road's steps by position.
 */
#include "economy/bonus/TrophyRoadRewardsManager.h"

#include "economy/bonus/VipManager.h"
#include "economy/timing/LocalDates.h"
#include "engine/core/Debug.h"
#include "engine/core/Json.h"

namespace Tavrick::Bonus {

using Economy::LocalDates;

namespace {

// Static, so `GetRoadRewards` can return a reference that stays valid when the month has no road.
const std::vector<TrophyRewards>& NoSteps() {
    static const std::vector<TrophyRewards> none;
    return none;
}

}  // namespace

void TrophyRoadRewardsManager::Load() {
    Engine::Debug::Log("TrophyRoadRewardsManager: Load", this);
    LoadServiceConfig();
    // The record must be loaded before the first road query: the season check inside it compares
    // the stored month with the clock and would otherwise judge the default record.
    if (Saves::ISaveService* saves = _saveManager.Get()) saves->RegisterAndLoad(SaveKey, _saveVO);
    const std::vector<TrophyRewards>& steps = GetRoadRewards();
    // The road can gain or lose steps within a month. Going from 10 steps to 12 adds two entries
    // with both flags false; going to 8 drops the last two.
    if (_saveVO->RewardsData.size() != steps.size()) {
        // Positions below the old count keep their entries.
        _saveVO->RewardsData.resize(steps.size());
        RequestSave();
    }
    ServiceLoadingComplete();
}

void TrophyRoadRewardsManager::RequestSave() {
    if (Saves::ISaveService* saves = _saveManager.Get()) saves->Save(false);
}

// Does nothing while both month and year match, so every query can call it. With month 3 stored
// and the clock in month 4, both tracks restart from 0. The year is compared too, so the same
// month one year later is also a new season.
void TrophyRoadRewardsManager::CheckSeason() {
    const Engine::DateTime now = LocalDates::Now();
    const int month = now.Month();
    const int year = now.Year();
    TrophyRoadRewardsSaveVO& save = *_saveVO;
    // A record written before the year was kept belongs to this year.
    if (save.CurrentSeasonYear == 0 && save.CurrentSeason != 0) save.CurrentSeasonYear = year;
    if (save.CurrentSeason == month && save.CurrentSeasonYear == year) return;
    save.CurrentSeason = month;
    save.CurrentSeasonYear = year;
    save.LastStepRewardTaken = 0;
    save.LastVipStepRewardTaken = 0;
    // Cleared before the resize below, because a resize alone would carry the old month's flags
    // over to the new road's steps.
    save.RewardsData.clear();
    // Reset before `CurrentRoad` runs, so a new month without a road gets its own error line.
    _missingRoadLogged = false;
    if (const TrophyRoadConfig* road = CurrentRoad()) save.RewardsData.resize(road->RewardsSteps.size());
    RequestSave();
}

std::string TrophyRoadRewardsManager::GetCurrentRoadId() {
    CheckSeason();
    return "road_" + std::to_string(LocalDates::Now().Month());
}

// Must not call `GetCurrentRoadId`: `CheckSeason` itself calls this method, and the two would
// recurse. The pointer leads into the configuration and holds only until that is replaced.
const TrophyRoadConfig* TrophyRoadRewardsManager::CurrentRoad() {
    // The season is checked by the callers through `GetCurrentRoadId`; here only the lookup.
    const std::string roadId = "road_" + std::to_string(LocalDates::Now().Month());
    if (Config())
        for (const TrophyRoadConfig& road : Config()->TrophyRoadConfig)
            if (road.RoadId == roadId) return &road;
    if (!_missingRoadLogged) {
        _missingRoadLogged = true;
        Engine::Debug::LogError("TrophyRoadRewardsManager: no road " + roadId + " is configured", this);
    }
    return nullptr;
}

const std::vector<TrophyRewards>& TrophyRoadRewardsManager::GetRoadRewards() {
    GetCurrentRoadId();
    const TrophyRoadConfig* road = CurrentRoad();
    return road ? road->RewardsSteps : NoSteps();
}

const TrophyRewards* TrophyRoadRewardsManager::getStepRewards(int stepId) {
    for (const TrophyRewards& step : GetRoadRewards())
        if (step.StepId == stepId) return &step;
    return nullptr;
}

// Relies on ascending ids. With steps 10, 20 and 30, progress 20 gives step 20, 21 gives step 30,
// and 31 gives an empty step with id 0.
TrophyRewards TrophyRoadRewardsManager::getNextStepRewards(int progress) {
    for (const TrophyRewards& step : GetRoadRewards())
        if (step.StepId >= progress) return step;
    return {};
}

// With steps 10, 20 and 30, asking for 20 gives step 10. Asking for 10 gives an empty step whose
// id 0 equals the last taken id of a new season, which is what makes the first step collectable.
TrophyRewards TrophyRoadRewardsManager::getPreviousStepRewards(int stepId) {
    TrophyRewards previous;
    for (const TrophyRewards& step : GetRoadRewards())
        if (step.StepId < stepId) previous = step;
    return previous;
}

// Without a wallet or configuration the result is -1, below every step id from 0 up, so such steps
// read as not reached.
int TrophyRoadRewardsManager::Progress() const {
    Currency::ICurrencyManager* wallet = _currencyManager.Get();
    return wallet && Config() ? wallet->GetCurrency(Config()->ProgressCurrency) : -1;
}

int TrophyRoadRewardsManager::LastTaken(bool isVip) const {
    return isVip ? _saveVO->LastVipStepRewardTaken : _saveVO->LastStepRewardTaken;
}

// With steps 10, 20 and 30, a balance of 25 and 10 last taken, step 10 reads `Collected`, step 20
// `CanCollect` and step 30 `NotReached`. With nothing taken yet, step 20 reads `Available`, since
// step 10 has to come first.
TrophyRoadRewardsManager::STEP_REWARD_STATE TrophyRoadRewardsManager::getStepState(int stepId, bool isVip) {
    if (!getStepRewards(stepId)) return STEP_REWARD_STATE::None;
    if (Progress() < stepId) return STEP_REWARD_STATE::NotReached;
    const int previous = getPreviousStepRewards(stepId).StepId;
    const int last = LastTaken(isVip);
    // A range test, not equality with the previous id, so a last taken id that is no longer in the
    // road still works: with 15 stored, step 20 after step 10 is collectable.
    if (previous <= last && last < stepId) {
        // A due VIP step reads `Available` to a player without VIP, so `TakeStepReward` refuses it
        // and the track stays where it is.
        if (isVip) {
            VipManager* vip = _vipManager.Get();
            if (!vip || !vip->IsUserVip()) return STEP_REWARD_STATE::Available;
        }
        return STEP_REWARD_STATE::CanCollect;
    }
    if (last >= stepId) return STEP_REWARD_STATE::Collected;
    return STEP_REWARD_STATE::Available;
}

// Answers from the flags, not the last taken ids. Entry i belongs to step i, and the second bound
// stops the loop if the record is shorter than the road.
bool TrophyRoadRewardsManager::IsRewardTaked(int stepId, bool isVip) {
    const std::vector<TrophyRewards>& steps = GetRoadRewards();
    for (size_t i = 0; i < steps.size() && i < _saveVO->RewardsData.size(); ++i)
        if (steps[i].StepId == stepId)
            return isVip ? _saveVO->RewardsData[i].IsVipRewardTaked : _saveVO->RewardsData[i].IsCommonRewardTaked;
    return false;
}

void TrophyRoadRewardsManager::TakeStepReward(int stepId, bool isVip) {
    const std::string track = isVip ? "VIP" : "common";
    const TrophyRewards* found = getStepRewards(stepId);
    if (!found) {
        Engine::Debug::LogWarning("TrophyRoadRewardsManager: no step " + std::to_string(stepId) +
                                      " on the current road; nothing is granted",
                                  this);
        return;
    }
    const STEP_REWARD_STATE state = getStepState(stepId, isVip);
    if (state != STEP_REWARD_STATE::CanCollect) {
        Engine::Debug::LogWarning("TrophyRoadRewardsManager: step " + std::to_string(stepId) + " of the " + track +
                                      " track cannot be collected now (state " +
                                      std::to_string(static_cast<int>(state)) + "); nothing is granted",
                                  this);
        return;
    }
    // A copy: a listener of the wallet may replace the configuration.
    const TrophyRewards step = *found;
    const std::string itemId = std::to_string(stepId);
    if (Currency::ICurrencyManager* wallet = _currencyManager.Get())
        for (const Currency::CurrencyReward& reward : isVip ? step.RewardsVip : step.Rewards)
            wallet->AddCurrency(reward.CurrencyType(), reward.count, REASON::ProgressRewards, itemId, PLACE::Progress);
    int& last = isVip ? _saveVO->LastVipStepRewardTaken : _saveVO->LastStepRewardTaken;
    if (last < stepId) last = stepId;
    // The road is fetched again because `found` may no longer be valid once the wallet's listeners
    // have run.
    const std::vector<TrophyRewards>& steps = GetRoadRewards();
    for (size_t i = 0; i < steps.size() && i < _saveVO->RewardsData.size(); ++i)
        if (steps[i].StepId == stepId) {
            (isVip ? _saveVO->RewardsData[i].IsVipRewardTaked : _saveVO->RewardsData[i].IsCommonRewardTaked) = true;
            break;
        }
    // The record is updated and the save requested before the event, so a listener that asks for
    // the step's state already sees the take.
    RequestSave();
    RewardsTaked.Invoke();
}

int TrophyRoadRewardsManager::GetLastTakenStepIndex() {
    const std::vector<TrophyRewards>& steps = GetRoadRewards();
    for (size_t i = 0; i < steps.size(); ++i)
        if (steps[i].StepId == _saveVO->LastStepRewardTaken) return static_cast<int>(i);
    return -1;
}

// The clock is read once, so month and year belong to the same moment. Month 12 rolls over to
// month 1 of the next year; in December 9999 no later month can be represented, so the maximum
// value is returned.
Engine::DateTime TrophyRoadRewardsManager::GetSeasonEndTime() {
    GetCurrentRoadId();
    const Engine::DateTime now = LocalDates::Now();
    if (now.Year() == 9999 && now.Month() == 12) return Engine::DateTime::MaxValue();
    const int month = now.Month() == 12 ? 1 : now.Month() + 1;
    const int year = now.Month() == 12 ? now.Year() + 1 : now.Year();
    return Engine::DateTime::FromParts(year, month, 1, 0, 0, 0, 0, Engine::DateTimeKind::Local);
}

const ExtraTrophyRoadRewards& TrophyRoadRewardsManager::GetExtraReward() const {
    static const ExtraTrophyRoadRewards none;
    return Config() ? Config()->ExtraRewardsSteps : none;
}

// Counts reached steps whether taken or not: with steps 10, 20 and 30, a balance of 20 gives 2.
int TrophyRoadRewardsManager::ReachedStepCount() {
    const int progress = Progress();
    int reached = 0;
    for (const TrophyRewards& step : GetRoadRewards())
        if (step.StepId <= progress) ++reached;
    return reached;
}

}  // namespace Tavrick::Bonus
