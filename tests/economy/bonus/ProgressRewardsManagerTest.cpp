/*
 * Checks rewards tied to progress steps: which two steps surround a progress value, what taking a
 * step pays, and which steps count as taken afterwards. The manager keeps the last step taken as a
 * single number, so taking a high step also closes the ones below it. Currency rewards are
 * followed through the wallet and the journal, item rewards through a real items service started
 * beside the manager.
 */
#include <gtest/gtest.h>

#include "economy/bonus/ProgressRewardsManager.h"
#include "economy/items/ItemsService.h"
#include "tests/economy/bonus/BonusFixture.h"
#include "tests/economy/items/ItemsFixture.h"

using namespace BonusTest;
using Engine::LogType;
using Tavrick::Bonus::ProgressRewards;
using Tavrick::Bonus::ProgressRewardsManager;
using Tavrick::Bonus::ProgressRewardsManagerConfig;
using State = Tavrick::Bonus::ProgressRewardsManager::STEP_REWARD_STATE;

namespace {

class ProgressRewardsManagerTest : public BonusFixture {
protected:
    ProgressRewardsManager* StartSteps() {
        auto config = std::make_unique<ProgressRewardsManagerConfig>();
        // Each step has its progress value, then its currency rewards, then its item rewards. Step
        // 10 names one item that no test declares, to reach the error path.
        ProgressRewards five{5, {{"Coins", 10}, {"Noads", 1}}, {}};
        ProgressRewards ten{10, {{"Coins", 20}}, {{"Boosters", "magnet", 2}, {"Boosters", "missing", 1}}};
        ProgressRewards twenty{20, {{"Coins", 40}}, {}};
        config->RewardsSteps = {five, ten, twenty};
        return manager = Start<ProgressRewardsManager>("ProgressRewardsManager", std::move(config));
    }
    ProgressRewardsManager* manager = nullptr;
};

TEST_F(ProgressRewardsManagerTest, SpanAroundAProgressValue) {
    StartSteps();
    struct Case {
        // The span runs from the last step reached to the next one: 7 lies between 5 and 10, and
        // 10 itself already counts as reached, giving 10 and 20. Past the final step, as with 25,
        // both ends are 0.
        int progress, last, next;
    } cases[] = {{3, 0, 5}, {7, 5, 10}, {10, 10, 20}, {25, 0, 0}, {5, 5, 10}};
    for (const Case& c : cases) {
        const Tavrick::Bonus::StepRewardProgress span = manager->getStepRewardsProgress(c.progress);
        EXPECT_EQ(span.lastStep, c.last) << c.progress;
        // Carries the progress value as given, not a configured step.
        EXPECT_EQ(span.currentStep, c.progress) << c.progress;
        EXPECT_EQ(span.nextStep, c.next) << c.progress;
    }
}

TEST_F(ProgressRewardsManagerTest, TakingAStepCreditsEachRewardThenClosesTheLowerOnes) {
    StartSteps();
    int taken = 0;
    auto subscription = manager->RewardsTaked.Subscribe([&] {
        ++taken;
        journal.push_back("taken");
    });
    journal.clear();
    manager->TakeStepReward(5);
    // Both currencies are credited before a single save, so one request covers the whole step; the
    // event follows the save.
    EXPECT_EQ(journal, (std::vector<std::string>{"add 10", "add 1", "save", "taken"}));
    // The step number, as text, goes along as the item id of the addition.
    EXPECT_EQ(wallet.additions[0], (FakeWallet::Addition{CURRENCY::Coins, 10, REASON::ProgressRewards, "5", PLACE::Progress}));
    EXPECT_EQ(wallet.additions[1], (FakeWallet::Addition{CURRENCY::Noads, 1, REASON::ProgressRewards, "5", PLACE::Progress}));

    manager->TakeStepReward(20);
    // Step 10 was skipped, not taken, yet it now counts as collected, and the later attempt to
    // take it pays nothing.
    EXPECT_EQ(manager->getStepState(10), State::Collected);
    // 7 is below the last step taken but is not a configured step, so it has no state.
    EXPECT_EQ(manager->getStepState(7), State::None);
    manager->TakeStepReward(10);
    EXPECT_EQ(logs.Count(LogType::Log, "ProgressRewardsManager: rewards already received, step 10"), 1);
    manager->TakeStepReward(30);
    EXPECT_EQ(logs.Count(LogType::Log, "ProgressRewardsManager: no rewards at step 30"), 1);
    // The refused calls for 10 and 30 raise no event and request no save.
    EXPECT_EQ(taken, 2);
    EXPECT_EQ(saves.normalSaves, 2);
    saves.Write();
    EXPECT_EQ(saves.documents["ProgressRewards"], "{\"LastTakeStep\":20}");
}

TEST_F(ProgressRewardsManagerTest, ItemRewardsReachTheItemsService) {
    auto itemsConfig = std::make_unique<Tavrick::Items::MainItemsConfig>();
    Tavrick::Items::ItemsGroup group;
    group.Id = "Boosters";
    group.Items = {ItemsTest::MakeItem("magnet")};
    itemsConfig->ItemGroups.push_back(group);
    // Started before the manager, so that the items service is already bound when the manager's
    // fields are injected.
    auto* items = Start<Tavrick::Items::ItemsService>("ItemsService", std::move(itemsConfig));
    StartSteps();
    manager->TakeStepReward(10);
    EXPECT_EQ(items->GetItem("magnet", "Boosters")->Count(), 2);
    EXPECT_EQ(logs.CountOfType(LogType::Error), 1) << "the undeclared item is named" << logs.Dump();
    // The undeclared item does not stop the rest: the magnets arrive and the step is still
    // recorded as taken.
    EXPECT_EQ(manager->LastTakeStep(), 10);
}

}  // namespace
