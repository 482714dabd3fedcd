/*
 * Exercises the trophy road manager against a fake wallet, a movable clock and an in-memory save
 * store. The fixture sets the date and starts the VIP manager, and a test starts the road manager
 * once the balance, date or stored document it should find is in place. The current month picks
 * the road, the Level balance decides which steps are reached, and the Vip balance opens the
 * second reward track. Results are read from step states, wallet additions, log counts and the
 * save record.
 */
#include <gtest/gtest.h>

#include "economy/bonus/TrophyRoadRewardsManager.h"
#include "economy/bonus/VipManager.h"
#include "tests/economy/bonus/BonusFixture.h"

using namespace BonusTest;
using Engine::LogType;
using Tavrick::Bonus::TrophyRewards;
using Tavrick::Bonus::TrophyRoadConfig;
using Tavrick::Bonus::TrophyRoadRewardsManager;
using Tavrick::Bonus::TrophyRoadRewardsManagerConfig;
using Tavrick::Bonus::VipManager;
using Tavrick::Bonus::VipManagerConfig;
using State = Tavrick::Bonus::TrophyRoadRewardsManager::STEP_REWARD_STATE;

namespace {

// The amounts encode their source: step 3 pays 30 coins on the common track and 300 on the VIP
// track, so one wallet entry tells which step and track paid it.
TrophyRoadConfig Road(int month, std::vector<int> steps) {
    TrophyRoadConfig road;
    road.RoadId = "road_" + std::to_string(month);
    for (int id : steps) road.RewardsSteps.push_back(TrophyRewards{id, {{"Coins", id * 10}}, {{"Coins", id * 100}}});
    return road;
}

class TrophyRoadRewardsManagerTest : public BonusFixture {
protected:
    void SetUp() override {
        BonusFixture::SetUp();
        // Mid-month, far from either month boundary, so the March road applies until a test moves
        // the clock.
        SetNow(2026, 3, 15, 12);
        vip = Start<VipManager>("VipManager", std::make_unique<VipManagerConfig>());
    }
    /// Roads for March (1, 3, 5) and April (2, 4) unless told otherwise.
    TrophyRoadRewardsManager* StartRoad(std::vector<TrophyRoadConfig> roads = {Road(3, {1, 3, 5}), Road(4, {2, 4})}) {
        auto config = std::make_unique<TrophyRoadRewardsManagerConfig>();
        config->TrophyRoadConfig = std::move(roads);
        // The old manager goes before the new one starts, so a second call acts as a restart over
        // the same saves and this fixture has one road manager at a time.
        if (road) Engine::DestroyImmediate(road->gameObject());
        return road = Start<TrophyRoadRewardsManager>("TrophyRoadRewardsManager", std::move(config));
    }
    VipManager* vip = nullptr;
    TrophyRoadRewardsManager* road = nullptr;
};

TEST_F(TrophyRoadRewardsManagerTest, StepStatesFollowTheBalanceTheOrderAndVip) {
    // Level 4 reaches steps 1 and 3 but not 5. Step 2 is on the April road, so in March it has no
    // state.
    wallet.balances[CURRENCY::Level] = 4;
    StartRoad();
    struct Row {
        int step;
        bool isVip;
        State state;
    };
    const auto check = [&](const char* when, std::vector<Row> rows) {
        for (const Row& r : rows)
            EXPECT_EQ(road->getStepState(r.step, r.isVip), r.state) << when << ": step " << r.step << (r.isVip ? " VIP" : "");
    };
    // CanCollect marks the next step in order. Available marks a step that is reached but still
    // blocked, by an untaken earlier step or by missing VIP.
    check("nothing taken", {{1, false, State::CanCollect}, {3, false, State::Available}, {5, false, State::NotReached},
                            {2, false, State::None}, {1, true, State::Available}, {3, true, State::Available}});
    road->TakeStepReward(1, false);
    check("step 1 taken", {{1, false, State::Collected}, {3, false, State::CanCollect}, {1, true, State::Available}});
    EXPECT_EQ(road->GetLastTakenStepIndex(), 0);
    // The Vip balance changes under a running manager, and the step states must follow without a
    // restart.
    wallet.Set(CURRENCY::Vip, 1);
    check("VIP", {{1, true, State::CanCollect}, {3, true, State::Available}});
    road->TakeStepReward(1, true);
    EXPECT_TRUE(road->IsRewardTaked(1, false));
    EXPECT_TRUE(road->IsRewardTaked(1, true));
    EXPECT_FALSE(road->IsRewardTaked(3, false));
    EXPECT_FALSE(road->IsRewardTaked(7, false));
    ASSERT_EQ(wallet.additions.size(), 2u);
    // The item id is the step id as text. Both entries say "1", and 10 against 100 tells the
    // common reward from the VIP one.
    EXPECT_EQ(wallet.additions[0], (FakeWallet::Addition{CURRENCY::Coins, 10, REASON::ProgressRewards, "1", PLACE::Progress}));
    EXPECT_EQ(wallet.additions[1], (FakeWallet::Addition{CURRENCY::Coins, 100, REASON::ProgressRewards, "1", PLACE::Progress}));
}

TEST_F(TrophyRoadRewardsManagerTest, TakeOutOfOrderOrUnreachedIsRefused) {
    wallet.balances[CURRENCY::Level] = 4;
    StartRoad();
    int taken = 0;
    auto subscription = road->RewardsTaked.Subscribe([&] { ++taken; });
    // Each pair fails for its own reason: 3 skips step 1, 5 lies above level 4, 1 on the VIP track
    // lacks VIP, and 9 is not on the road. Each gives one warning and no event.
    for (auto [step, isVip] : {std::pair{3, false}, std::pair{5, false}, std::pair{1, true}, std::pair{9, false}})
        road->TakeStepReward(step, isVip);
    EXPECT_TRUE(wallet.additions.empty());
    EXPECT_EQ(taken, 0);
    EXPECT_EQ(logs.CountOfType(LogType::Warning), 4) << logs.Dump();
    EXPECT_EQ(road->getStepState(1, false), State::CanCollect);
    EXPECT_FALSE(road->IsRewardTaked(1, false));
}

TEST_F(TrophyRoadRewardsManagerTest, ANewMonthOrTheSameMonthAYearLaterStartsANewSeason) {
    wallet.balances[CURRENCY::Level] = 4;
    StartRoad();
    road->TakeStepReward(1, false);
    EXPECT_EQ(road->GetCurrentRoadId(), "road_3");
    const int savesBefore = saves.normalSaves;
    // The manager keeps running here, so the change of season has to be noticed when the road is
    // next asked for. The first instant of April already counts as April.
    SetNow(2026, 4, 1, 0);
    EXPECT_EQ(road->GetCurrentRoadId(), "road_4");
    EXPECT_EQ(road->SaveVO().LastStepRewardTaken, 0);
    // The new record is sized to the April road, which has two steps.
    EXPECT_EQ(road->SaveVO().RewardsData.size(), 2u);
    EXPECT_EQ(road->SaveVO().CurrentSeason, 4);
    // Several reads follow the change of month, yet the fresh season is saved once.
    EXPECT_EQ(saves.normalSaves, savesBefore + 1);

    // Back to March, so that a March 2026 record with a taken step can be stored.
    SetNow(2026, 3, 20, 12);
    road->getStepState(1, false);
    road->TakeStepReward(1, false);
    saves.Write();
    saves.Restart();
    // The month number is 3 again, so the stored year alone tells this season from the old one.
    SetNow(2027, 3, 2, 12);
    StartRoad();
    EXPECT_EQ(road->SaveVO().LastStepRewardTaken, 0) << "a year later";
    EXPECT_EQ(road->SaveVO().CurrentSeasonYear, 2027);
}

TEST_F(TrophyRoadRewardsManagerTest, ARecordWithoutItsYearCountsAsThisYearAndLengthsAreMended) {
    // The record has no season year and holds one reward entry for a road of three steps.
    saves.documents["TrophyRoadProgress"] =
        "{\"LastStepRewardTaken\":3,\"LastVipStepRewardTaken\":0,\"CurrentSeason\":3,"
        "\"RewardsData\":[{\"IsCommonRewardTaked\":true,\"IsVipRewardTaked\":false}]}";
    StartRoad();
    // Progress survives. Had the missing year counted as a different one, this would be 0.
    EXPECT_EQ(road->SaveVO().LastStepRewardTaken, 3);
    ASSERT_EQ(road->SaveVO().RewardsData.size(), 3u);
    EXPECT_TRUE(road->SaveVO().RewardsData[0].IsCommonRewardTaked);
    EXPECT_EQ(saves.normalSaves, 1) << "the mended record is saved";
    // The stored 3 is a step id, while the index is its position in {1, 3, 5}, which is 1.
    EXPECT_EQ(road->GetLastTakenStepIndex(), 1);
}

TEST_F(TrophyRoadRewardsManagerTest, SeasonEndsAtTheMidnightThatStartsTheNextMonth) {
    StartRoad({Road(3, {1}), Road(12, {1})});
    // First, middle and last day, one second before midnight: the end depends on the month and not
    // on the day.
    for (int day : {1, 15, 31}) {
        SetNow(2026, 3, day, 23, 59, 59);
        EXPECT_EQ(road->GetSeasonEndTime(), Engine::DateTime::FromParts(2026, 4, 1)) << day;
    }
    SetNow(2026, 12, 31, 10);
    EXPECT_EQ(road->GetSeasonEndTime(), Engine::DateTime::FromParts(2027, 1, 1));
    // The year 10000 is past what a date can hold, so the end is capped at the maximum.
    SetNow(9999, 12, 31, 10);
    EXPECT_EQ(road->GetSeasonEndTime(), Engine::DateTime::MaxValue());
}

TEST_F(TrophyRoadRewardsManagerTest, EmptyStepsBeyondBothEnds) {
    StartRoad();
    // The next step is the first at or above the number, so 3 gives 3. The previous one is
    // strictly below, so 5 gives 3. StepId 0 marks the empty result past either end.
    EXPECT_EQ(road->getNextStepRewards(3).StepId, 3);
    EXPECT_EQ(road->getNextStepRewards(6).StepId, 0);
    EXPECT_TRUE(road->getNextStepRewards(6).Rewards.empty());
    EXPECT_EQ(road->getPreviousStepRewards(5).StepId, 3);
    EXPECT_EQ(road->getPreviousStepRewards(1).StepId, 0);
    EXPECT_EQ(road->GetLastTakenStepIndex(), -1);
}

TEST_F(TrophyRoadRewardsManagerTest, AMonthWithoutARoadGrantsNothingAndLogsOnce) {
    // Level 10 is above every step of both roads, so the None below comes from the missing May
    // road and not from the balance.
    wallet.balances[CURRENCY::Level] = 10;
    SetNow(2026, 5, 3, 12);
    StartRoad();
    EXPECT_EQ(road->GetCurrentRoadId(), "road_5");
    EXPECT_TRUE(road->GetRoadRewards().empty());
    EXPECT_EQ(road->getStepState(1, false), State::None);
    road->TakeStepReward(1, false);
    EXPECT_TRUE(wallet.additions.empty());
    EXPECT_EQ(road->ReachedStepCount(), 0);
    // Several calls look for the missing road, but it is logged once.
    EXPECT_EQ(logs.CountOfType(LogType::Error), 1) << logs.Dump();
}

}  // namespace
