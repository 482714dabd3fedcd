/*
 * Plays attempts through the game flow, from the tap to a win, a loss, a restart, a skip or a
 * restart of the application, and checks the view on screen, the saved level, the analytics and
 * the collected keys. The loading helpers put the player on a level, then a test acts for the
 * level by completing it or raising its events. Confetti, cat scene and advertisements take
 * stepped time, so what is checked depends on how long a test has waited. Tests that loop over
 * cases call FreshGame first, so that one case does not leak into the next.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "economy/metaroom/IGameMetaRoomService.h"
#include "platform/GameAnalytics.h"
#include "platform/Haptics.h"
#include "ui/effects/Confetti.h"
#include "tests/game/levels/FlowFixture.h"

namespace {

using namespace LevelsTest;
using Engine::LogType;
using Platform::GameAnalytics;
using Tavrick::GameController;
using Mode = AdsFakes::FakeAdsManager::ShowMode;

/// A chest room that counts keys up to three and keeps them only where a restart reads them
/// again: what `CacheData` (or a caching `CollectKey`) stored.
class FakeChestRoom : public Tavrick::ChestRoom::IChestRoomService {
public:
    // The running count, while storedKeys is what outlives Reload; a key that is in the first and
    // not in the second is lost by a restart.
    int keys = 0;
    int caches = 0;
    int storedKeys = 0;
    /// The application restarted: the keys are what was stored.
    void Reload() { keys = storedKeys; }
    Engine::Event<> keysChanged;
    Engine::Event<>& OnKeysChanged() override { return keysChanged; }
    void ResetKeys() override { keys = 0; }
    void ShowChestsForReward(std::function<void(bool)>) override {}
    bool CanDropKey(int) override { return true; }
    bool CanDropKey(const std::function<bool(int)>&) override { return true; }
    bool CanOpenChestNow() override { return keys >= 3; }
    void CollectKey(bool cache) override {
        ++keys;
        // Without caching the key stays in memory until a later CacheData.
        if (cache) CacheData();
    }
    void CacheData() override {
        ++caches;
        storedKeys = keys;
    }
    void ResetReopenChest() override {}
    int MaxReopenCount() const override { return 0; }
    bool IsBestRewardOpened() const override { return false; }
    int CurrentReopenCount() const override { return 0; }
    bool CanReopenChest() const override { return false; }
    std::optional<Tavrick::Currency::CurrencyReward> GetMainReward() override { return std::nullopt; }
    std::optional<Tavrick::Currency::CurrencyReward> OpenChest() override { return std::nullopt; }
    int CurrentCollectedKeys() const override { return keys; }
};

/// A meta room whose current room still has something to buy.
class FakeRooms : public Tavrick::Services::IGameMetaRoomService {
public:
    bool anyPromo = true;
    std::vector<Product*> products;
    void UpdateAllProductsCanBuy() override {}
    void BuyRoomElement(const std::string&, std::function<void(bool)> callback) override {
        // The purchase is refused, and the caller may pass an empty function.
        if (callback) callback(false);
    }
    RoomData* GetCurrentRoom() override { return nullptr; }
    std::vector<Product*>& SortedByPriceProducts() override { return products; }
    std::string GetPromoRewardItemId() override { return {}; }
    bool ClaimPromoRewardItem(const std::string&) override { return false; }
    Engine::Sprite* LoadPromoElementIcon(const std::string&) override { return nullptr; }
    bool HasItemsToBuy() override { return anyPromo; }
    bool IsHaveAnyPromo() override { return anyPromo; }
};

/// A confetti effect that fails.
class ThrowingConfetti : public Tavrick::Effects::BaseConfettiController {
public:
    // The text "boom" has to turn up in the logged error, which shows that the exception was
    // caught and reported.
    void StartConfetti() override { throw std::runtime_error("boom"); }
};

class GameControllerTest : public FlowFixture {
protected:
    /// Six counted levels, one of each kind the order plays.
    void LoadSixKinds() {
        // The two orders cover exactly the five main and three tangle sublevels loaded below.
        gameData.levels = {LevelRemoteData("Main", "0,1,2,3,4"), LevelRemoteData("Tangle", "0,1,2")};
        LoadGame({{LevelType::Main, 5}, {LevelType::Tangle, 3}, {LevelType::Sorter, 3},
                  {LevelType::Shooting, 3}, {LevelType::Overload, 3}, {LevelType::Bonus, 3}});
    }
    /// Jumps to the level object at position `n` (as the cheat panel's jump does).
    void JumpTo(int n) {
        Manager()->LoadLevel(n);
        // Gives the new level two frames to be prepared before a test looks at it.
        StepFrames(2);
    }
    /// A player whose save stands on displayed level `n`.
    void LoadSixKindsOn(int n) {
        // The save has to be in place before the game loads, because loading decides which level
        // the player stands on.
        SavedOnLevel(n);
        LoadSixKinds();
    }
    static double PlayTime(const std::string& line) {
        // The searched text is 12 characters long, so at + 12 is the first digit of the value, and
        // stod stops at the closing quote. A line without a play time gives -1, which no real
        // attempt can have.
        const auto at = line.find(R"("playTime":")");
        return at == std::string::npos ? -1 : std::stod(line.substr(at + 12));
    }
    std::vector<std::string> Designs() const {
        std::vector<std::string> out;
        for (const auto& call : GameAnalytics::state().calls)
            if (call.kind == "design") out.push_back(call.args.at(0));
        return out;
    }
    std::vector<std::string> Progressions() const {
        std::vector<std::string> out;
        for (const auto& call : GameAnalytics::state().calls)
            if (call.kind == "progression") {
                std::string line;
                // The arguments are joined by single spaces, so an empty one shows as two spaces
                // in a row, as in the expected "Level_Porgress  0".
                for (const std::string& a : call.args) line += (line.empty() ? "" : " ") + a;
                out.push_back(line);
            }
        return out;
    }
};

TEST_F(GameControllerTest, OneAttemptRunsFromTapToTheLevelCompleteViewInOrder) {
    // The dots of the version become underscores in the design event ids: 1.10.3 appears as
    // 1_10_3.
    Engine::Application::SetVersion("1.10.3");
    LoadSixKinds();
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(State(), MainUIState::InGame);
    // The level is prepared but not yet activated; that waits for the tap.
    EXPECT_EQ(*log, (std::vector<std::string>{"FirstRun Main"}));
    EXPECT_TRUE(Tavrick::Helpers::TapToPlay1::Instance()->tapToPlayUI->activeSelf());

    JumpTo(5);
    std::vector<std::string> steps;
    Engine::SubscriptionSet subscriptions;
    // Subscribed after the jump, so the list holds the steps of this attempt alone.
    subscriptions += States()->OnStateChanged.Subscribe(
        [&] { steps.push_back("changed " + Tavrick::EnumToString(State())); });
    subscriptions += InGame()->OnEnterEvent.Subscribe([&] { steps.push_back("enter InGame"); });
    subscriptions += InGame()->OnExitEvent.Subscribe([&] { steps.push_back("exit InGame"); });
    // Events sent while the game loaded are dropped, so the exact lists below start at the tap.
    analytics->full.clear();
    GameAnalytics::state().calls.clear();

    Tap();
    EXPECT_EQ(log->back(), "Activate " + Tavrick::EnumToString(Level()->kind));
    EXPECT_TRUE(InGame()->_restartButton->gameObject()->activeSelf());
    EXPECT_TRUE(InGame()->SkipLevelButton()->gameObject()->activeSelf());
    const std::string sub = std::to_string(Level()->subLevel);
    EXPECT_EQ(analytics->Lines("tk_level_started"),
              (std::vector<std::string>{R"(tk_level_started 5 {"stage":"1","level":"5","subLevel":")" + sub + "\"}"}));
    EXPECT_EQ(Designs(), (std::vector<std::string>{"1_10_3:tk_level_started:tk_level_5"}));

    StepSeconds(3.0);
    Level()->CompleteLevel();
    StepSeconds(1.0);
    EXPECT_EQ(State(), MainUIState::InGame);  // the confetti plays first
    // With the second before, this makes 1.6 s after the win; the delay ends between the two
    // checks.
    StepSeconds(0.6);
    EXPECT_EQ(State(), MainUIState::LevelComplete);
    // The old view is left before the change is announced, and the game view is not entered again
    // in between.
    EXPECT_EQ(steps, (std::vector<std::string>{"exit InGame", "changed LevelComplete"}));
    // Progression advanced and saved on entering the view.
    EXPECT_EQ(Manager()->CurrentLastLevel(), 6);

    ASSERT_EQ(analytics->Lines("tk_level_completed").size(), 1u);
    // The event reports level 5, the one just played, although the saved level has already moved
    // on to 6.
    const auto& [key, amount, parameters] = analytics->full.back();
    EXPECT_EQ(key, "tk_level_completed");
    EXPECT_EQ(amount, 5);
    auto json = Engine::Json::Value::parse(parameters);
    EXPECT_EQ(json["stage"], "1");
    EXPECT_EQ(json["level"], "5");
    EXPECT_EQ(json["subLevel"], Level()->subLevel);  // a number here
    ASSERT_TRUE(json["playTime"].is_string());
    const double playTime = std::stod(json["playTime"].get<std::string>());
    // The play time runs from the tap to the completion: 3.0 s, without the 1.6 s of confetti that
    // followed.
    EXPECT_NEAR(playTime, 3.0, 0.05);
    // Status, the two progression parts, no third, the rounded seconds.
    EXPECT_EQ(Progressions(), (std::vector<std::string>{"1 tk_level_5 Level_Porgress  0",
                                                        "2 tk_level_5 Level_Porgress  3"}));
    EXPECT_EQ(Designs().back(), "1_10_3:tk_level_completed:tk_level_5");
}

TEST_F(GameControllerTest, ALossShowsTheFailedViewAndItsRestartPreparesTheLevelAgain) {
    LoadSixKinds();
    Tap();
    StepSeconds(1.25);
    // No time is stepped after this line: unlike a win, a loss changes the view at once.
    Level()->failed.Invoke();
    EXPECT_EQ(State(), MainUIState::LevelFailed);
    EXPECT_TRUE(Failed()->gameObject()->activeSelf());
    EXPECT_FALSE(InGame()->gameObject()->activeSelf());
    const auto failed = analytics->Lines("tk_level_failed");
    ASSERT_EQ(failed.size(), 1u);
    // The line is compared up to the play time, which varies slightly and is checked separately
    // with a tolerance.
    EXPECT_EQ(failed[0].substr(0, failed[0].find(R"(,"playTime")")),
              R"(tk_level_failed 1 {"stage":"1","level":"1","subLevel":"0")");
    EXPECT_NEAR(PlayTime(failed[0]), 1.25, 0.01);
    // A loss is sent with status 3, and its 1.25 s are rounded to 1.
    EXPECT_EQ(Progressions().back(), "3 tk_level_1 Level_Porgress  1");

    log->clear();
    Click(Failed()->_restartButton.Get());
    EXPECT_EQ(State(), MainUIState::InGame);
    // The restart puts the same level away and prepares it again; it is not activated until the
    // next tap.
    EXPECT_EQ(*log, (std::vector<std::string>{"Deactivate Main", "FirstRun Main"}));
    EXPECT_EQ(analytics->Lines("tk_level_restart"),
              (std::vector<std::string>{R"(tk_level_restart 1 {"stage":"1","level":"1","subLevel":"0"})"}));
    EXPECT_FALSE(InGame()->_restartButton->gameObject()->activeSelf());  // until the next tap
    EXPECT_EQ(Manager()->CurrentLastLevel(), 1);
}

TEST_F(GameControllerTest, ARestartCancelsAPendingWinAndTheNextWinCountsFromItsTap) {
    struct Case {
        const char* name;
        int level;           // 2 plays the cat scene first
        double restartAfter;  // seconds after the win
    };
    // Each time falls into a different stage of the win. On level 1 the delay still runs after 1.0
    // s. On level 2 the cat wait still runs after 3.0 s, and its view is up after 6.5 s.
    for (const Case& c : {Case{"during the level-complete delay", 1, 1.0}, Case{"during the cat wait", 2, 3.0},
                          Case{"with the get-cat view up", 2, 6.5}}) {
        SCOPED_TRACE(c.name);
        FreshGame();
        LoadSixKindsOn(c.level);

        Tap();
        Level()->CompleteLevel();
        StepSeconds(c.restartAfter);
        Click(InGame()->_restartButton.Get());
        EXPECT_FALSE(Controller()->IsWinPending());
        EXPECT_FALSE(Controller()->GetCatView->activeSelf());
        // Longer than any of the waits, so a win that was still pending would show up here.
        StepSeconds(8.0);
        EXPECT_EQ(State(), MainUIState::InGame) << "nothing lands on the fresh attempt";
        EXPECT_TRUE(analytics->Lines("tk_level_completed").empty());

        Tap();
        StepSeconds(0.5);
        Level()->CompleteLevel();
        Level()->CompleteLevel();  // a second raise finds no listener
        if (c.level == 2) {
            StepSeconds(6.1);
            ASSERT_TRUE(Controller()->GetCatView->activeSelf());
            EXPECT_EQ(State(), MainUIState::InGame);
            // After the cat scene the win goes on only when the button of this view is clicked.
            Click(Controller()->GetCatView->GetComponentInChildren<Engine::Button>());
        }
        StepSeconds(1.6);
        EXPECT_EQ(State(), MainUIState::LevelComplete);
        const auto lines = analytics->Lines("tk_level_completed");
        ASSERT_EQ(lines.size(), 1u);
        // The 0.5 s count from the second tap. Time left over from the cancelled attempt would
        // make the value larger.
        EXPECT_NEAR(PlayTime(lines[0]), 0.5, 0.01) << lines[0];
        EXPECT_EQ(Manager()->CurrentLastLevel(), c.level + 1);
    }
}

TEST_F(GameControllerTest, DesignEventsStopAfterTheCycleLimitWhileLevelEventsGoOn) {
    // Six counted levels times the multiplier 20 give 120, the last level that still sends design
    // events; 121 is the first that does not.
    for (int level : {120, 121}) {
        FreshGame();
        LoadSixKindsOn(level);  // six counted levels, multiplier 20
        GameAnalytics::state().calls.clear();
        Tap();
        EXPECT_EQ(Controller()->CanSendGADesignEvent(), level == 120);
        EXPECT_EQ(Designs().size(), level == 120 ? 1u : 0u) << level;
        // The game's own analytics are not bound by that limit, so both levels report their start.
        EXPECT_EQ(analytics->Lines("tk_level_started").size(), 1u);
    }
}

TEST_F(GameControllerTest, AKeyDropsOncePerLevelNumberAcrossRestarts) {
    // Both fakes belong to the test and not to the game, so they live through the application
    // restart and can be bound again.
    FakeChestRoom chest;
    FakeRooms rooms;
    auto bindRoomServices = [&] {
        Tavrick::ServiceLocator::Bind<Tavrick::ChestRoom::IChestRoomService>(&chest);
        Tavrick::ServiceLocator::Bind<Tavrick::Services::IGameMetaRoomService>(&rooms);
    };
    bindRoomServices();
    LoadSixKindsOn(8);
    Tap();
    // Counts how often the level was allowed to drop a key, so a 1 that stays 1 after a restart
    // means that no second permission was given.
    ASSERT_EQ(Level()->enableDropKeys, 1);
    Level()->keyCollected.Invoke(nullptr);
    EXPECT_EQ(chest.keys, 1);
    // The level number is remembered together with the key, and this is what keeps the restarted
    // level from giving another.
    EXPECT_EQ(Controller()->KeysOnLevels(), 8);
    EXPECT_EQ(analytics->Lines("tk_chest_room_collect_key"),
              (std::vector<std::string>{R"(tk_chest_room_collect_key 0 {"level":8})"}));

    Click(InGame()->_restartButton.Get());
    Tap();
    EXPECT_EQ(Level()->enableDropKeys, 1) << "no second key on level 8";
    Level()->keyCollected.Invoke(nullptr);  // nobody listens any more
    EXPECT_EQ(chest.keys, 1);

    // The application stops before level 8 completes and restarts on it: the key is stored
    // with the mark that level 8 gave it, so it is neither lost nor dropped again.
    const int requestsBefore = saves->saveRequests;
    RestartApplication();
    // Keeps only what was stored, so a key collected without caching would be gone at this point.
    chest.Reload();
    // The helper and the services are set up again before the scene loads, because the game looks
    // for them while it starts.
    Tavrick::MonoHelper::Initialize();
    Tavrick::ServiceLocator::Bind<Tavrick::Ads::IAdsManager>(&ads);
    Tavrick::ServiceLocator::Bind<Tavrick::IGameData>(&gameData);
    bindRoomServices();
    Engine::SceneManager::LoadScene(1);
    StepFrames(3);
    EXPECT_EQ(Manager()->CurrentLastLevel(), 8);
    EXPECT_EQ(chest.keys, 1) << "the key picked up before the stop";
    EXPECT_GT(requestsBefore, 0);
    Tap();
    // Zero on a newly loaded level: the mark for level 8 came back from the save and blocked the
    // drop.
    EXPECT_EQ(Level()->enableDropKeys, 0);

    // The next level may drop one again; a full chest room ignores the pick-up.
    Level()->CompleteLevel();
    StepSeconds(2.0);
    Manager()->NextLevel();
    StepFrames(2);
    ASSERT_EQ(Manager()->CurrentLastLevel(), 9);
    // Three keys fill the room, so the pick-up below must neither raise the count nor mark level 9
    // as used; KeysOnLevels stays at 8.
    chest.keys = 3;
    Tap();
    ASSERT_EQ(Level()->enableDropKeys, 1);
    Level()->keyCollected.Invoke(nullptr);
    EXPECT_EQ(chest.keys, 3);
    EXPECT_EQ(Controller()->KeysOnLevels(), 8);
}

TEST_F(GameControllerTest, SavedSettingsReachTheHapticsSwitchAndTheCityFollowsTheKind) {
    // Registered before the game loads, so that the scene finds a city to place in its container.
    Tavrick::Game::Levels::AddGameSceneCity("Block", [](Engine::GameObject&) {});
    LoadSixKinds();
    Tavrick::GameSettings& settings = Tavrick::GameSettings::Instance();
    EXPECT_TRUE(Platform::Haptics::IsHapticsOn());
    settings.SetTapticOn(false);
    // The switch is checked after the settings are saved, the point by which the change must have
    // reached the haptics.
    settings.Save();
    EXPECT_FALSE(Platform::Haptics::IsHapticsOn());
    Platform::Haptics::Play(Platform::Haptics::Pattern::Light);
    EXPECT_TRUE(Platform::Haptics::Calls().empty());
    // The pattern is not lost without trace: it is listed among the silenced ones and not among
    // the calls.
    EXPECT_EQ(Platform::Haptics::Silenced().size(), 1u);

    Engine::GameObject* city = Controller()->_cityContainer.Get();
    ASSERT_NE(city, nullptr);
    ASSERT_EQ(city->transform()->childCount(), 1);
    EXPECT_TRUE(city->activeSelf());  // a main level
    Tap();
    WinAndWait();
    Manager()->NextLevel();  // the tangle level
    StepFrames(2);
    EXPECT_EQ(Level()->kind, LevelType::Tangle);
    // The city shown for the main level is hidden for the tangle level, so its visibility follows
    // the kind of level.
    EXPECT_FALSE(city->activeSelf());
}

TEST_F(GameControllerTest, AConfettiEffectThatThrowsDoesNotStopTheWin) {
    LoadSixKinds();
    // Replaced after loading, so that the win meets the failing effect and not the one from the
    // scene.
    Controller()->_confettiController =
        Engine::GameObject::Create("BadConfetti")->AddComponent<ThrowingConfetti>();
    Tap();
    WinAndWait();
    EXPECT_EQ(State(), MainUIState::LevelComplete);
    EXPECT_TRUE(logs.Has(LogType::Error, "Exception for Confetti controller boom"));
}

TEST_F(GameControllerTest, NoLevelObjectIsLoggedAndNothingIsPrepared) {
    // An empty list gives the manager no level at all. The controller has to warn and stay in the
    // state None without a current level.
    LoadGame({});
    StepFrames(3);
    EXPECT_TRUE(logs.Has(LogType::Warning, "GameController: no level object; nothing to play"));
    EXPECT_EQ(State(), MainUIState::None);
    EXPECT_EQ(Controller()->CurrentLevel(), nullptr);
}

TEST_F(GameControllerTest, RestartAndSkipGoThroughTheAdsWrapper) {
    struct Case {
        const char* name;
        int level;
        bool skip;
        // How the fake network ends the advertisement; null where none is expected to show.
        void (AdsFakes::FakeAdsManager::*network)();
        int rewardedShows;
        int shownLevel;  // after the frames settle
    };
    // The restart is free on level 2 and shows an advertisement from the case on level 3. Both
    // restarts and the cancelled skip keep the level, while the completed skip moves from 3 to 4.
    for (const Case& c : {Case{"restart at level 2 shows none", 2, false, nullptr, 0, 2},
                          Case{"restart at level 3 after the ad", 3, false, &AdsFakes::FakeAdsManager::CompleteReward, 1, 3},
                          Case{"skip cancelled keeps the level", 3, true, &AdsFakes::FakeAdsManager::CancelReward, 1, 3},
                          Case{"skip completed advances", 3, true, &AdsFakes::FakeAdsManager::CompleteReward, 1, 4}}) {
        SCOPED_TRACE(c.name);
        FreshGame();
        // The advertisement fake is a fixture member that all cases share, so its counter is set
        // back by hand.
        ads.rewardedShows = 0;
        ads.rewardedReady = true;
        LoadSixKindsOn(c.level);
        Tap();
        log->clear();
        Click(c.skip ? InGame()->SkipLevelButton() : InGame()->_restartButton.Get());
        if (c.network) {
            StepSeconds(1.0);
            (ads.*c.network)();
        }
        StepSeconds(2.0);
        EXPECT_EQ(ads.rewardedShows, c.rewardedShows);
        EXPECT_EQ(Manager()->CurrentLastLevel(), c.shownLevel);
        EXPECT_EQ(State(), MainUIState::InGame);
        int week = 0, day = 0;
        Manager()->DayValue(week, day);
        // The day must not move, so neither a restart nor a skip counts as a completed level. The
        // absence of a completion event confirms it.
        EXPECT_EQ(day, 0);
        EXPECT_TRUE(analytics->Lines("tk_level_completed").empty());
    }
}

}  // namespace

namespace {

// A win during the skip's advertisement decides the attempt: the skip hides and stays hidden,
// and the advertisement ending afterwards (before or after the level-complete view) skips
// nothing, so the progression advances once.
TEST_F(GameControllerTest, ASkipAdvertisementEndingAfterAWinSkipsNothing) {
    for (bool endsInTheView : {false, true}) {
        SCOPED_TRACE(endsInTheView ? "ends in the level-complete view" : "ends during the win's delay");
        FreshGame();
        ads.rewardedShows = 0;
        ads.rewardedReady = true;
        LoadSixKindsOn(3);
        Tap();
        Click(InGame()->SkipLevelButton());
        ASSERT_EQ(ads.rewardedShows, 1);
        // The win comes while the advertisement is still open, before its result is known.
        Level()->CompleteLevel();
        EXPECT_FALSE(InGame()->SkipLevelButton()->gameObject()->activeSelf());
        InGame()->SetSkipShown(true);  // as the meta room's close does
        // Once the attempt is decided, a request to show the skip again is ignored.
        EXPECT_FALSE(InGame()->SkipLevelButton()->gameObject()->activeSelf());
        // The two rounds differ only in when the reward arrives: here during the delay, or below
        // when the view is already up.
        if (!endsInTheView) ads.CompleteReward();
        StepSeconds(Tavrick::GameConstants::Instance().LevelCompleteDelay() + 0.1);
        ASSERT_EQ(State(), MainUIState::LevelComplete);
        if (endsInTheView) ads.CompleteReward();
        StepSeconds(1.0);
        // From 3 to 4 by the win alone; a skip counted on top would give 5.
        EXPECT_EQ(Manager()->CurrentLastLevel(), 4);
        EXPECT_EQ(State(), MainUIState::LevelComplete);
    }
}

}  // namespace
