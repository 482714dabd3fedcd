/*
 * Puts the chest room service through whole sessions: a test adjusts the fixture's settings, calls
 * Start, feeds in keys and spends them on chests, then checks the answers. Progress is read back
 * twice, from the service and from two PlayerPrefs entries, because some steps must be stored at
 * once and others must not. Settings and stored values go in before Start, since that is when the
 * service takes them up. Tests that run several cases destroy the service at the end of each one,
 * so the next Start begins with a new service.
 */
#include <gtest/gtest.h>

#include <set>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/PlayerPrefs.h"
#include "tests/economy/chestroom/ChestRoomFixture.h"

namespace ChestRoomTest {
namespace {

using Engine::LogType;
using Engine::PlayerPrefs;
using Tavrick::CURRENCY;

class ChestRoomServiceTest : public ChestRoomFixture {
protected:
    // The fallback of -100 lies outside every value these tests store, so a key that was never
    // written can be told from a stored 0 or -1.
    int StoredKeys() { return PlayerPrefs::GetInt(ChestRoomModel::TotalKeysPref, -100); }
    int StoredFlag() { return PlayerPrefs::GetInt(ChestRoomModel::CanOpenChestPrefKey, -100); }
    // Reads the weights as the drop table holds them now, in table order, so a test can see the
    // first-prize boost come and go.
    std::vector<float> Weights() {
        std::vector<float> weights;
        for (const auto& item : service->GetComponent<Tavrick::Items::LootDropTable>()->Table().lootDropItems)
            weights.push_back(item.probabilityWeight);
        return weights;
    }
};

TEST_F(ChestRoomServiceTest, CollectingFillsTheRoomByItsType) {
    struct Case {
        const char* type;
        std::vector<int> keysAfterEach;
        std::vector<bool> openAfterEach;
    };
    // The fourth key of the first case changes nothing: the count stays at 3 and the room stays
    // open. LevelReached, also accepted as "1", fills the room with a single key. An unknown
    // number such as "7" counts one by one like the default.
    const Case cases[] = {
        {"Collect3Keys", {1, 2, 3, 3}, {false, false, true, true}},
        {"LevelReached", {3, 3}, {true, true}},
        {"1", {3}, {true}},
        {"levelreached", {1, 2}, {false, false}},  // not the exact name: the default type
        {"7", {1}, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Cleared before Start, because stored keys are taken up there and would shift the counts
        // of the next case.
        PlayerPrefs::DeleteAll();
        settings._chestRoomTypeId = c.type;
        Start();
        int events = 0;
        auto sub = service->OnKeysChanged().Subscribe([&] { ++events; });
        for (size_t i = 0; i < c.keysAfterEach.size(); ++i) {
            service->CollectKey(false);
            EXPECT_EQ(service->CurrentCollectedKeys(), c.keysAfterEach[i]);
            EXPECT_EQ(service->CanOpenChestNow(), c.openAfterEach[i]);
        }
        // An event is raised for each collection, even one that leaves the count alone: the first
        // case ends on 3 keys but raises 4 events.
        EXPECT_EQ(events, static_cast<int>(c.keysAfterEach.size()));
        // Collecting without caching stores nothing.
        EXPECT_EQ(StoredKeys(), -100);
        Engine::DestroyImmediate(service->gameObject());
    }
}

TEST_F(ChestRoomServiceTest, OpeningsSpendKeysStoreThemAndCloseTheRoomAtZero) {
    Start();
    Fill();
    // The order of the draw is random, so the counts go into a set. Three openings give three
    // members only if no chest is drawn twice.
    std::set<int> paid;
    // The room starts with 3 keys and remains open at 2 and at 1, although both are below the
    // minimum. Once open, it closes only when the last key is spent.
    const std::pair<int, bool> expected[] = {{2, true}, {1, true}, {0, false}};
    for (auto [keys, open] : expected) {
        auto reward = service->OpenChest();
        ASSERT_TRUE(reward);
        paid.insert(reward->count);
        EXPECT_EQ(service->CurrentCollectedKeys(), keys);
        EXPECT_EQ(service->CanOpenChestNow(), open);
        EXPECT_EQ(StoredKeys(), keys);
        EXPECT_EQ(StoredFlag(), open ? 1 : 0);
    }
    // Each chest came out once.
    EXPECT_EQ(paid, (std::set<int>{10, 20, 30}));
    // With no keys there is no reward, and the count must not slip to -1.
    EXPECT_FALSE(service->OpenChest());
    EXPECT_EQ(service->CurrentCollectedKeys(), 0);
}

TEST_F(ChestRoomServiceTest, StoredKeysAndFlagComeBackAtTheNextStart) {
    Start();
    Fill();
    service->OpenChest();
    // One of 3 keys is spent before the restart. Two keys alone would not open a room, so it is
    // the stored flag that keeps this one open.
    Restart();
    EXPECT_EQ(service->CurrentCollectedKeys(), 2);
    EXPECT_TRUE(service->CanOpenChestNow());
    EXPECT_EQ(service->CurrentReopenCount(), 0);
    EXPECT_FALSE(service->IsBestRewardOpened());
}

TEST_F(ChestRoomServiceTest, TheKeysLeftByAnOpeningOutliveAKillRightAfterIt) {
    Start();
    Fill();
    // Flushes what is set so far, so the child's opening is the only change made after this point.
    Engine::PlayerPrefs::Save();
    // The opening happens in a child process, so the parent's own service still has 3 keys.
    // Finding 2 after Restart proves that the child's count reached the disk.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // SIGKILL cannot be caught, so no destructor or exit handler gets a chance to save late. The
    // _exit line is reached only if raise fails, and the WIFSIGNALED check then reports it.
    if (child == 0) {
        (void)service->OpenChest();
        ::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    // Waiting first makes sure the child has finished writing before Restart reads the store.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    Restart();
    EXPECT_EQ(service->CurrentCollectedKeys(), 2);
    EXPECT_TRUE(service->CanOpenChestNow());
}

TEST_F(ChestRoomServiceTest, StoredValuesAreClampedAtLoad) {
    struct Case {
        int keys;
        int flag;
        int minKeys;
        int expectKeys;
        bool expectOpen;
        bool warned;
    };
    // Seven keys are cut to the minimum of 3 and -1 is raised to 0, each with a warning. A flag of
    // 1 without keys is dropped, also with a warning. A flag of 5 counts as closed and passes
    // silently.
    const Case cases[] = {
        {2, 1, 3, 2, true, false},  {7, 1, 3, 3, true, true},   {-1, 0, 3, 0, false, true},
        {0, 1, 3, 0, false, true},  {2, 5, 3, 2, false, false},
        // Keys at the minimum open the room whatever the stored flag.
        {3, 0, 3, 3, true, true},   {7, 0, 3, 3, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.keys) + "/" + std::to_string(c.flag));
        // Without this, a warning from an earlier case would satisfy the check of a later one.
        logs.Clear();
        PlayerPrefs::SetInt(ChestRoomModel::TotalKeysPref, c.keys);
        PlayerPrefs::SetInt(ChestRoomModel::CanOpenChestPrefKey, c.flag);
        settings._minKeysToOpen = c.minKeys;
        Start();
        EXPECT_EQ(service->CurrentCollectedKeys(), c.expectKeys);
        EXPECT_EQ(service->CanOpenChestNow(), c.expectOpen);
        EXPECT_EQ(logs.CountOfType(LogType::Warning) > 0, c.warned) << logs.Dump();
        Engine::DestroyImmediate(service->gameObject());
    }
}

TEST_F(ChestRoomServiceTest, TheFirstOpeningOfARunTakesTheFirstPrizeOnce) {
    settings._openBestRewardOnce = true;
    // The arguments are id, weight and reward, so the first prize, id 5, is also the least likely
    // chest by its configured weight of 5.
    settings._chests = {Chest(1, 60, {"Coins", 1}), Chest(5, 5, {"Coins", 5}), Chest(9, 35, {"Coins", 9})};
    settings._firstPrizeId = 5;
    Start();
    EXPECT_EQ(service->BoostState(), FirstOpenReward::Active);
    // The boost lifts the prize from 5 to 100 and leaves the other two weights as configured.
    EXPECT_EQ(Weights(), (std::vector<float>{60, 100, 35}));
    EXPECT_EQ(service->GetMainReward()->count, 5);
    Fill();
    EXPECT_EQ(service->OpenChest()->count, 5);
    EXPECT_TRUE(service->IsBestRewardOpened());
    EXPECT_EQ(service->BoostState(), FirstOpenReward::Inactive);
    EXPECT_TRUE(logs.Has(LogType::Log, "OpenChest _isBestRewardOpened () FirstPrizeId:5 LastDroppedId:5"));

    // A second room in the same run draws by the configured weights.
    service->ResetKeys();
    // ResetKeys clears the opened flag but does not bring the boost back, as the configured
    // weights on the next line show.
    EXPECT_FALSE(service->IsBestRewardOpened());
    EXPECT_EQ(Weights(), (std::vector<float>{60, 5, 35}));
    EXPECT_EQ(service->GetMainReward()->count, 5);  // the lightest chest is advertised
}

TEST_F(ChestRoomServiceTest, ExtraRewardsAreGivenWhileTheirCurrencyIsNotHeld) {
    // A single chest fixes the draw, so the two openings can differ only in whether the extra or
    // the main reward is paid.
    settings._chests = {Chest(1, 1, {"Coins", 50}, {{"MetaRoomElement", 1}})};
    settings._firstPrizeId = 1;
    Start();
    Fill();
    auto first = service->OpenChest();
    EXPECT_EQ(first->currencyId, "MetaRoomElement");
    wallet.balances[CURRENCY::MetaRoomElement] = 1;
    // The only chest has already been drawn, so the room is reset to make it available again.
    service->ResetKeys();
    Fill();
    auto second = service->OpenChest();
    EXPECT_EQ(second->currencyId, "Coins");
    EXPECT_EQ(second->count, 50);
}

TEST_F(ChestRoomServiceTest, AnOpeningAfterTheDrawIsUsedUpPaysTheDefaultReward) {
    // Five keys against three chests leave 2 keys once all chests are drawn. The fourth opening
    // still costs a key, hence 1 at the end, and its count of 5 matches none of the chests' 10, 20
    // and 30.
    settings._minKeysToOpen = 5;
    Start();
    Fill();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(service->OpenChest());
    auto fourth = service->OpenChest();
    ASSERT_TRUE(fourth);
    EXPECT_EQ(fourth->count, 5);
    EXPECT_EQ(service->CurrentCollectedKeys(), 1);
}

TEST_F(ChestRoomServiceTest, ReopeningForAnAdvertisement) {
    Start();
    Fill();
    for (int i = 0; i < 3; ++i) service->OpenChest();
    std::vector<bool> answers;
    auto ask = [&] { service->ShowChestsForReward([&](bool ok) { answers.push_back(ok); }); };

    // Two refusals in a row: no advertisement is ready, then one is shown but canceled. Both must
    // answer false and leave keys and reopen count untouched.
    ads.ready = false;
    ask();
    ads.ready = true;
    ads.result = AdsCallbackResult(AdsShowState::Canceled, false, Tavrick::PLACE::ReopenChestRoom);
    ask();
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(service->CurrentCollectedKeys(), 0);
    EXPECT_EQ(service->CurrentReopenCount(), 0);

    ads.result = AdsCallbackResult(AdsShowState::Complete, true, Tavrick::PLACE::ReopenChestRoom);
    ask();
    EXPECT_EQ(answers.back(), true);
    EXPECT_EQ(service->CurrentCollectedKeys(), 3);
    EXPECT_TRUE(service->CanOpenChestNow());
    // Stored at once, so a stop before the next opening keeps them.
    EXPECT_EQ(StoredKeys(), 3);
    EXPECT_EQ(StoredFlag(), 1);
    EXPECT_EQ(ads.shown.back(), Tavrick::PLACE::ReopenChestRoom);

    ask();
    EXPECT_EQ(service->CurrentReopenCount(), 2);
    EXPECT_FALSE(service->CanReopenChest());
    // The number of shown advertisements is compared, so the refusal has to come before the player
    // is made to watch one.
    const size_t shownBefore = ads.shown.size();
    ask();
    EXPECT_EQ(answers.back(), false);
    EXPECT_EQ(ads.shown.size(), shownBefore);

    service->ResetReopenChest();
    EXPECT_TRUE(service->CanReopenChest());
    service->ShowChestsForReward(nullptr);  // no callback: still reopens
    EXPECT_EQ(service->CurrentReopenCount(), 1);
}

TEST_F(ChestRoomServiceTest, AnAnswerArrivingAfterTheServiceIsGoneChangesNothing) {
    Start();
    ads.holdAnswer = true;
    // The result starts as true, so the final false can only have been written by the callback.
    bool answered = false, result = true;
    service->ShowChestsForReward([&](bool ok) { answered = true, result = ok; });
    // The service goes while its answer is still held back, so the late answer must reach the
    // caller without touching the destroyed object.
    Engine::DestroyImmediate(service->gameObject());
    ads.Answer();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(result);
}

TEST_F(ChestRoomServiceTest, KeyDropTests) {
    settings._keyDropLevel = 6;
    Start();
    for (int level : {6, 12, 18}) EXPECT_TRUE(service->CanDropKey(level)) << level;
    // Zero and -6 are multiples of 6 as well, but only positive levels drop a key.
    for (int level : {0, 1, 2, 3, 4, 5, 7, -6}) EXPECT_FALSE(service->CanDropKey(level)) << level;
    // This overload hands the configured drop level to the caller's test and leaves the decision
    // to it.
    EXPECT_TRUE(service->CanDropKey([](int dropLevel) { return dropLevel == 6; }));
    model->Enabled = false;
    EXPECT_FALSE(service->CanDropKey([](int) { return true; }));
    EXPECT_TRUE(service->CanDropKey(6));  // the component, not the switch, gates the level form

    model->SetEnabled(false);
    EXPECT_FALSE(service->CanDropKey(6));
}

TEST_F(ChestRoomServiceTest, ASwitchedOffRoomDoesNothing) {
    Start();
    // Filled before switching off, so the refusals below come from the switch and not from a lack
    // of keys. The keys themselves are kept.
    Fill();
    model->SetEnabled(false);
    int events = 0;
    auto sub = service->OnKeysChanged().Subscribe([&] { ++events; });
    service->CollectKey(true);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(service->CanOpenChestNow());
    EXPECT_FALSE(service->OpenChest());
    EXPECT_FALSE(service->GetMainReward());
    EXPECT_EQ(service->CurrentCollectedKeys(), 3);
}

TEST_F(ChestRoomServiceTest, SettingsAreNormalisedAfterReading) {
    Engine::GameObject* go = Engine::GameObject::Create("m");
    auto* model = go->AddComponent<ChestRoomModel>();
    EXPECT_TRUE(model->ReadSettings(
        R"({"_keyDropLevel": 0, "_maxReopenChestRoomCount": -2, "_chestRoomTypeId": "LevelReached"})"));
    EXPECT_EQ(model->KeyDropLevel(), 1);
    EXPECT_EQ(model->MaxReopenChestRoomCount(), 0);
    EXPECT_EQ(model->GetChestRoomType(), ChestRoomType::LevelReached);
    // Text where a number is expected makes the read report failure, and the minimum still reads
    // 3.
    EXPECT_FALSE(model->ReadSettings(R"({"_minKeysToOpen": "three"})"));
    EXPECT_EQ(model->MinKeysToOpen(), 3);
    Engine::DestroyImmediate(go);
}

}  // namespace
}  // namespace ChestRoomTest
