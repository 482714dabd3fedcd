/*
 * Drives a LevelsManager, built from small scene specs, through starts, wins, jumps and
 * application restarts, and checks which kind and sublevel come up, which number is shown and what
 * is stored. The manager loads while it is being created, so stored records and a remote order
 * must be in place before MakeManager. Moving on takes two calls: SetupNextLevel advances the
 * order index, the sublevel index of the kind just played and the counter, and NextLevel then
 * brings up the level they point to. The simulated disk outlives RestartApplication, so a test
 * that wants a fresh start clears it itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/progression/LevelKeyDrop.h"
#include "game/levels/progression/LevelsReport.h"
#include "tests/game/levels/LevelsFixture.h"

namespace {

using namespace LevelsTest;
using Engine::LogType;
using Tavrick::SubLevelVO;

/// "Main0 Tangle0 ..." for the current level and after each of `wins` wins.
std::string Cycle(LevelsManager* manager, int wins) {
    // The level is written before the count is tested, so the result holds wins + 1 entries and
    // the manager is left on the last one listed, not yet won. The loop ends only when i meets
    // wins, so wins must be zero or more.
    std::string out;
    for (int i = 0;; ++i) {
        TestLevel* level = Current(manager);
        if (!out.empty()) out += ' ';
        out += level ? Tavrick::EnumToString(level->kind) + std::to_string(level->subLevel) : "none";
        if (i == wins) return out;
        Win(manager);
    }
}

class LevelsManagerTest : public LevelsFixture {};

// The shared small scene: Main with 5 sublevels and Tangle with 3, played in turn, each order
// listing its sublevels in their natural sequence so that an index and the sublevel it maps to are
// the same number.
SceneSpec MainAndTangle() {
    return {{{LevelType::Main, 5}, {LevelType::Tangle, 3}},
            {LevelRemoteData("Main", "0,1,2,3,4"), LevelRemoteData("Tangle", "0,1,2")}};
}

TEST_F(LevelsManagerTest, BindsItselfAndLoadsWhenCreated) {
    LevelsManager* manager = MakeManager(MainAndTangle());
    EXPECT_EQ(Tavrick::ServiceLocator::Get<LevelsManager>(), manager);
    EXPECT_TRUE(manager->IsLoaded());
    ASSERT_EQ(manager->Levels().size(), 2u);
    // The level objects are inactive after loading, the current one included; being current does
    // not depend on the object's active state.
    for (Tavrick::ILevelController* level : manager->Levels()) EXPECT_FALSE(level->gameObject()->activeSelf());
    EXPECT_EQ(manager->Levels()[1]->Level(), 2);
    EXPECT_EQ(manager->TotalLevels(), 2);
    EXPECT_EQ(Current(manager)->currentLastLevel, 1);
    // The records are registered under their keys; the manager itself never is.
    ASSERT_EQ(saves->records.size(), 4u);
    EXPECT_EQ(saves->records[0].first, "levelsData");
    EXPECT_EQ(saves->records[1].first, "week-leveldata");
    EXPECT_EQ(saves->records[2].first, "sublevel-index-leveldata");
    EXPECT_EQ(saves->records[3].first, "PendingProgress");
    EXPECT_EQ(manager->SaveId(), "game-levels");
    // The counter record is nested as percent-escaped JSON text inside the outer JSON, with
    // lower-case hex digits. Stored saves depend on this exact form, so the whole text is
    // compared.
    EXPECT_EQ(manager->Save().dump(), R"({"levelsData":"%7b%22lastLevelId%22%3a1%2c%22levelAdd%22%3a0%7d"})");

    // Once the object is destroyed and a step has run, the binding must be gone too, so that a
    // later lookup gets null and not a dead manager.
    Engine::Destroy(manager->gameObject());
    Step();
    EXPECT_EQ(Tavrick::ServiceLocator::Get<LevelsManager>(true), nullptr);
}

TEST_F(LevelsManagerTest, TheRunnerLineNamesTheLevelAndWhereTheOrderCameFrom) {
    // The report has to work before a manager exists, and then reads the same as for a scene
    // without a level object.
    EXPECT_EQ(Tavrick::Game::Levels::LevelsReportLine(), "levels: no level object for Main; nothing to play");
    LevelsManager* manager = MakeManager(MainAndTangle());
    EXPECT_EQ(Tavrick::Game::Levels::LevelsReportLine(),
              "levels: shown level 1, kind Main, sublevel 0, week 1 day 0, order of 2 entries (scene)");
    Win(manager);
    int week = 0, day = 0;
    // The two outputs are not read here; the call is made for its effect on the stored day, which
    // moves the line from day 0 to day 1.
    manager->DayComplete(week, day);
    EXPECT_EQ(Tavrick::Game::Levels::LevelsReportLine(),
              "levels: shown level 2, kind Tangle, sublevel 0, week 1 day 1, order of 2 entries (scene)");
}

TEST_F(LevelsManagerTest, FreshStartAdvancesOrderKindAndCounter) {
    LevelsManager* manager = MakeManager(MainAndTangle());
    EXPECT_EQ(Current(manager)->kind, LevelType::Main);
    // Only the bookkeeping moves at this point: order index 0 to 1, Main's own sublevel index 0 to
    // 1 and the shown number 1 to 2, with a single save request for all three.
    manager->SetupNextLevel();
    EXPECT_EQ(manager->subLevelData->levelTypeOrderIndex, 1);
    ASSERT_EQ(manager->subLevelData->subLevels.size(), 1u);
    EXPECT_EQ(manager->subLevelData->subLevels[0].subLevelIndex, 1);
    EXPECT_EQ(manager->CurrentLastLevel(), 2);
    EXPECT_EQ(saves->saveRequests, 1);
    // Only Main, kind 0, has an entry, because a kind gets its saved index once it has been
    // played. Tangle therefore starts below from what its level object holds.
    EXPECT_EQ((*saves->disk)["sublevel-index-leveldata"],
              R"({"subLevelIndex":0,"levelTypeOrderIndex":1,"subLevels":[{"levelType":0,"subLevelIndex":1}]})");
    int nextEvents = 0;
    auto sub = manager->OnNextLevel.Subscribe([&] { ++nextEvents; });
    manager->NextLevel();
    EXPECT_EQ(nextEvents, 1);
    EXPECT_EQ(Current(manager)->kind, LevelType::Tangle);
    EXPECT_EQ(Current(manager)->subLevel, 0);  // its own: the kind has no saved index yet
    EXPECT_EQ(Current(manager)->currentLastLevel, 2);
}

// One scene, an optional stored sublevel record and the listing that Cycle must return; a row with
// 10 wins lists 11 levels.
struct CycleCase {
    const char* name;
    SceneSpec scene;
    std::string storedSubLevels;  // "" = fresh
    int wins;
    std::string want;
};

TEST_F(LevelsManagerTest, CycleTable) {
    // After its last index Main goes back to index 3, or to the last index if its order is
    // shorter: with "0,1,2,3,4" index 4 is followed by 3, while "5,3,1" stays on index 2, which is
    // sublevel 1. Tangle and Bonus start again at index 0. A stored order index of 7 with 5
    // entries starts at the first entry; it is not wrapped to 7 mod 5, which would be Sorter.
    const CycleCase cases[] = {
        // Main's wrap is bounded by the main entry just played, so main sublevel 4 is played.
        {"main and tangle", MainAndTangle(), "", 10, "Main0 Tangle0 Main1 Tangle1 Main2 Tangle2 Main3 Tangle0 Main4 Tangle1 Main3"},
        {"single main entry repeats from 3",
         {{{LevelType::Main, 5}}, {LevelRemoteData("Main", "0,1,2,3,4")}},
         "",
         10,
         "Main0 Main1 Main2 Main3 Main4 Main3 Main4 Main3 Main4 Main3 Main4"},
        {"saved order index 7 of 5 entries",
         {{{LevelType::Main, 3}, {LevelType::Tangle, 3}, {LevelType::Sorter, 3}, {LevelType::Shooting, 3},
           {LevelType::Overload, 3}},
          {LevelRemoteData("Main", "0,1,2"), LevelRemoteData("Tangle", "0,1,2"), LevelRemoteData("Sorter", "0,1,2"),
           LevelRemoteData("Shooting", "0,1,2"), LevelRemoteData("Overload", "0,1,2")}},
         R"({"subLevelIndex":0,"levelTypeOrderIndex":7,"subLevels":[]})",
         10,
         "Main0 Tangle0 Sorter0 Shooting0 Overload0 Main1 Tangle1 Sorter1 Shooting1 Overload1 Main2"},
        {"an order mapping sublevels",
         {{{LevelType::Main, 6}, {LevelType::Bonus, 3}},
          {LevelRemoteData("Main", "5,3,1"), LevelRemoteData("Bonus", "2,0")}},
         "",
         8,
         "Main5 Bonus2 Main3 Bonus0 Main1 Bonus2 Main1 Bonus0 Main1"},
        // A kind's first play is the first entry of its order.
        {"the first entry of an order plays first",
         {{{LevelType::Main, 5}}, {LevelRemoteData("Main", "4,3,2,1,0")}},
         "",
         6,
         "Main4 Main3 Main2 Main1 Main0 Main1 Main0"},
    };
    for (const CycleCase& c : cases) {
        // All rows share one test body, so the scene, the disk and the registered records of the
        // previous row have to go before the next manager loads.
        Engine::Reset();
        saves->disk->clear();
        saves->records.clear();
        if (!c.storedSubLevels.empty()) (*saves->disk)["sublevel-index-leveldata"] = c.storedSubLevels;
        LevelsManager* manager = MakeManager(c.scene);
        EXPECT_EQ(Cycle(manager, c.wins), c.want) << c.name;
        // Looks at all level objects and not just the current one, so an index left out of range
        // on a waiting kind is noticed as well.
        for (Tavrick::ILevelController* level : manager->Levels())
            EXPECT_TRUE(level->SubLevel() >= 0 && level->SubLevel() < level->TotalSubLevels()) << c.name;
    }
}

TEST_F(LevelsManagerTest, AnApplicationRestartMidCycleKeepsTheNextLevel) {
    // Two entries of one kind: at load the current level maps through the current entry, as the
    // next level would, and its index is bounded the same way.
    const SceneSpec scenes[] = {
        {{{LevelType::Main, 5}, {LevelType::Tangle, 3}},
         {LevelRemoteData("Main", "0,1,2,3,4"), LevelRemoteData("Tangle", "0,1,2"), LevelRemoteData("Main", "4,3,2,1,0")}},
        {{{LevelType::Main, 10}, {LevelType::Tangle, 3}},
         {LevelRemoteData("Main", "0,1,2,3,4,5,6,7,8,9"), LevelRemoteData("Tangle", "0,1,2"),
          LevelRemoteData("Main", "7,8,9")}},
    };
    for (const SceneSpec& scene : scenes) {
        RestartApplication();
        saves->disk->clear();
        // The reference run without a restart: 14 wins, 15 entries.
        const std::string straight = Cycle(MakeManager(scene), 14);
        // Stops below 14 so that at least one win remains after the restart. The second listing
        // then has two entries or more, and the search for a blank below finds one.
        for (int restartAfter = 1; restartAfter < 14; ++restartAfter) {
            RestartApplication();
            saves->disk->clear();
            std::string played = Cycle(MakeManager(scene), restartAfter);
            // The disk is not cleared this time: what the first run stored is all the second run
            // has to go on.
            RestartApplication();
            std::string rest = Cycle(MakeManager(scene), 14 - restartAfter);
            // The second listing opens with the level that was current at the restart, which
            // already ends the first one, so its first entry is cut. For a restart after win 5
            // that gives 6 entries plus 10 less 1, the same 15 as the straight run.
            played += rest.substr(rest.find(' '));
            EXPECT_EQ(played, straight) << "restart after win " << restartAfter;
        }
    }
}

struct OrderCase {
    const char* name;
    const char* levelType;
    const char* order;
    // Tells whether the remote order replaces the scene's. The kind and range columns are read
    // only when it does; in refused rows they are fillers.
    bool kept;
    LevelType kind;
    std::vector<int> range;
    const char* log;  // a warning that names the refusal, or ""
};

TEST_F(LevelsManagerTest, RemoteOrderTable) {
    // A part that is not a number, as in "3, x,5", is skipped without a warning, while a number
    // outside the object's sublevels is dropped with one. An unusable kind refuses the entry, and
    // as it is the only one, the whole remote order.
    const OrderCase cases[] = {
        {"wrong case reads as Main", "tangle", "0,1", true, LevelType::Main, {0, 1}, ""},
        {"blanks and a bad part", "Tangle", "3, x,5", true, LevelType::Tangle, {3, 5}, ""},
        {"a kind by number", "2", "0,2", true, LevelType::Sorter, {0, 2}, ""},
        {"a kind number outside", "9", "0", false, LevelType::Main, {}, "kind 9 is no level kind"},
        {"an element outside the object", "Main", "9,0", true, LevelType::Main, {0}, "1 sublevel numbers outside 0..4 dropped (first 9)"},
        {"a kind without object", "Overload", "0", false, LevelType::Main, {}, "no level object of kind Overload"},
        {"a kind without sublevels", "Shooting", "0", false, LevelType::Main, {}, "has no sublevels"},
        {"an empty order stays unmapped", "Main", "x", true, LevelType::Main, {}, ""},
    };
    for (const OrderCase& c : cases) {
        Engine::Reset();
        logs.Clear();
        OrderOnlyGameData gameData;
        gameData.levels = {LevelRemoteData(c.levelType, c.order)};
        // Bound before the manager is created, because the order is chosen while it loads.
        Tavrick::ServiceLocator::Bind<Tavrick::IGameData>(&gameData);
        // Main has 5 sublevels, Tangle 6, Sorter 3 and Shooting none, and Overload has no object
        // at all. The scene's own order is one Sorter entry, so a refused remote order can be told
        // from the remote rows that read as Main.
        LevelsManager* manager = MakeManager({{{LevelType::Main, 5}, {LevelType::Tangle, 6}, {LevelType::Sorter, 3},
                                               {LevelType::Shooting, 0}},
                                              {LevelRemoteData("Sorter", "1")}});
        ASSERT_EQ(manager->RemoteLevels().size(), 1u) << c.name;
        const LevelRemoteData& entry = manager->RemoteLevels()[0];
        EXPECT_EQ(manager->OrderFromGameData(), c.kept) << c.name;
        if (c.kept) {
            EXPECT_EQ(entry.LevelEnumType(), c.kind) << c.name;
            EXPECT_EQ(entry.SublevelsRange(), c.range) << c.name;
        } else {
            EXPECT_EQ(entry.LevelEnumType(), LevelType::Sorter) << c.name << ": the scene's order stands";
        }
        // Rows without an expected text must load without a single warning, so a new warning on a
        // valid order fails here too.
        if (*c.log) EXPECT_TRUE(logs.HasSubstring(LogType::Warning, c.log)) << c.name << "\n" << logs.Dump();
        else EXPECT_EQ(logs.CountOfType(LogType::Warning), 0) << c.name << "\n" << logs.Dump();
        // The game data is a local of this pass, so its binding has to end before it goes out of
        // scope, or the locator would keep a pointer to a destroyed object.
        Tavrick::ServiceLocator::Unbind<Tavrick::IGameData>();
    }
}

TEST_F(LevelsManagerTest, RepeatValuesAreClampedToWhatTheSceneHolds) {
    SceneSpec scene{{{LevelType::Main, 5}}, {LevelRemoteData("Main", "0,1,2,3,4")}};
    // Both values lie beyond the scene, which has one level object with 5 sublevels: the repeat
    // level 9 becomes 1 and the repeat sublevel 7 becomes 4, the last index.
    scene.repeatFromLevel = 9;
    scene.repeatFromMainSubLevel = 7;
    LevelsManager* manager = MakeManager(scene);
    EXPECT_EQ(manager->SaveInfo().RepeatFromLevel(), 1);
    std::string shown, played;
    for (int i = 0; i < 8; ++i) {
        Win(manager);
        shown += std::to_string(manager->CurrentLastLevel()) + " ";
        played += std::to_string(Current(manager)->subLevel) + " ";
    }
    // The shown number keeps growing while the pass repeats; only the sublevel played stays at 4.
    EXPECT_EQ(shown, "2 3 4 5 6 7 8 9 ");
    EXPECT_EQ(played, "1 2 3 4 4 4 4 4 ");
}

// The jump shows the level asked; its position in the pass follows the repeat rule.
TEST_F(LevelsManagerTest, JumpToLevel12Of6ShowsLevel12) {
    // Six level objects make a pass of 6. Main gets 20 sublevels so that 12 is a valid sublevel
    // number, and the order is left empty so that nothing maps it to another one.
    SceneSpec scene{{{LevelType::Main, 20}, {LevelType::Tangle, 3}, {LevelType::Sorter, 3}, {LevelType::Shooting, 3},
                     {LevelType::Overload, 3}, {LevelType::Bonus, 3}},
                    {}};
    LevelsManager* manager = MakeManager(scene);
    int loaded = 0;
    auto sub = manager->OnLevelLoaded.Subscribe([&] { ++loaded; });
    manager->LoadLevel(12);
    // 12 is the last level of the second pass, so the position is 6 and the other 6 come from
    // repeating.
    EXPECT_EQ(manager->SaveInfo().lastLevelId, 6);
    EXPECT_EQ(manager->SaveInfo().levelAdd, 6);
    EXPECT_EQ(manager->CurrentLastLevel(), 12);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(Current(manager)->subLevel, 12);  // unmapped without an order, inside 20
    EXPECT_EQ(saves->saveRequests, 1);
}

// One damaged record, put on disk under its key while the others stay absent.
struct StoredCase {
    const char* name;
    const char* key;
    const char* text;
};

TEST_F(LevelsManagerTest, SavedProgressionIsClampedAtLoad) {
    const StoredCase cases[] = {
        {"counter below its range", "levelsData", R"({"lastLevelId":-5,"levelAdd":-3})"},
        {"counter at the int limit", "levelsData", R"({"lastLevelId":2147483647,"levelAdd":2147483647})"},
        {"week out of range", "week-leveldata", R"({"currentWeek":0,"currentDay":9})"},
        {"indices out of range", "sublevel-index-leveldata",
         R"({"levelTypeOrderIndex":-2,"subLevels":[{"levelType":0,"subLevelIndex":99},{"levelType":0,"subLevelIndex":1},{"levelType":42,"subLevelIndex":1},{"levelType":1,"subLevelIndex":-8}]})"},
        {"not JSON", "sublevel-index-leveldata", "{\"subLevels\":["},
    };
    for (const StoredCase& c : cases) {
        RestartApplication();
        saves->disk->clear();
        (*saves->disk)[c.key] = c.text;
        LevelsManager* manager = MakeManager(MainAndTangle());
        // With two kinds taking turns, six wins bring up each of them several times, so a bad
        // index stored for Tangle is used as well as one stored for Main. The checks run before
        // each win, the first time on the values just loaded.
        for (int win = 0; win < 6; ++win) {
            const auto& info = manager->SaveInfo();
            EXPECT_GE(info.lastLevelId, 1) << c.name;
            EXPECT_GE(info.levelAdd, 0) << c.name;
            EXPECT_GT(manager->CurrentLastLevel(), 0) << c.name;
            int week = 0, day = 0;
            manager->DayValue(week, day);
            EXPECT_GE(week, 1) << c.name;
            // Day 0 is valid: it is the state before the first day is completed.
            EXPECT_TRUE(day >= 0 && day <= 5) << c.name;
            std::vector<LevelType> kinds;
            // The stored list may name a kind twice or hold a number that is no kind, such as 42.
            // After loading, each kind left must be defined and appear once, or two entries would
            // compete for the same index.
            for (const SubLevelVO& vo : manager->subLevelData->subLevels) {
                EXPECT_TRUE(Tavrick::EnumIsDefined(vo.levelType)) << c.name;
                EXPECT_EQ(std::count(kinds.begin(), kinds.end(), vo.levelType), 0) << c.name;
                kinds.push_back(vo.levelType);
            }
            TestLevel* level = Current(manager);
            ASSERT_NE(level, nullptr);
            EXPECT_TRUE(level->subLevel >= 0 && level->subLevel < level->totalSubLevels)
                << c.name << " win " << win << ": " << level->subLevel;
            Win(manager);
        }
    }
}

TEST_F(LevelsManagerTest, DayCompleteTurnsTheWeekAndRequestsASave) {
    (*saves->disk)["week-leveldata"] = R"({"currentWeek":2,"currentDay":5})";
    LevelsManager* manager = MakeManager(MainAndTangle());
    int week = 0, day = 0;
    // Day 5 is the last of a week, so completing it turns week 2 into week 3 and the day goes to
    // 1, not to 0.
    manager->DayComplete(week, day);
    EXPECT_EQ(week, 3);
    EXPECT_EQ(day, 1);
    EXPECT_EQ(manager->CurrentDay(), 1);
    EXPECT_EQ(saves->saveRequests, 1);
    RestartApplication();
    // The manager from before the restart is gone, so the pointer has to be taken again before the
    // stored values are read back.
    manager = MakeManager(MainAndTangle());
    manager->DayValue(week, day);
    EXPECT_EQ(week, 3);
    EXPECT_EQ(day, 1);
}

TEST_F(LevelsManagerTest, NextLevelWaitsWhileTheMetaRoomIsOpen) {
    SceneSpec scene{{{LevelType::Main, 5, false, true}, {LevelType::Tangle, 3, false, true}},
                    {LevelRemoteData("Main", "0,1,2,3,4"), LevelRemoteData("Tangle", "0,1,2")}};
    auto* manager = MakeManager<MetaRoomLevelsManager>(scene);
    auto* main = dynamic_cast<OpenCloseLevel*>(manager->Levels()[0]);
    auto* tangle = dynamic_cast<OpenCloseLevel*>(manager->Levels()[1]);
    EXPECT_EQ(main->calls, std::vector<std::string>{"Open"});
    int nextEvents = 0;
    auto sub = manager->OnNextLevel.Subscribe([&] { ++nextEvents; });
    manager->SetupNextLevel();
    // Opened between the two calls: the bookkeeping has already moved, and only the switch to the
    // next level is held back.
    manager->metaRoomOpen = true;
    manager->NextLevel();
    // The old level is closed at once, although it stays the current one until the room is closed.
    EXPECT_EQ(main->calls, (std::vector<std::string>{"Open", "Close"}));
    StepFrames(3);
    EXPECT_EQ(nextEvents, 0);
    EXPECT_EQ(manager->CurrentLevel(), main);
    manager->metaRoomOpen = false;
    // One step after the room closes is enough for the event and the switch to Tangle.
    Step();
    EXPECT_EQ(nextEvents, 1);
    EXPECT_EQ(manager->CurrentLevel(), tangle);
    EXPECT_EQ(tangle->calls, std::vector<std::string>{"Open"});
    // Further frames must not raise the event again; the wait ends with the first switch.
    StepFrames(2);
    EXPECT_EQ(nextEvents, 1);
}

TEST_F(LevelsManagerTest, CheatEntryPointsActOnTheCurrentLevel) {
    LevelsManager* manager = MakeManager(MainAndTangle());
    manager->SetLevelType(LevelType::Tangle);
    EXPECT_EQ(manager->GetLevel()->LevelType(), LevelType::Tangle);
    // Acts on the kind chosen just before, so the number becomes Tangle's sublevel 2, the last of
    // its 3.
    manager->LoadLevel(2);
    TestLevel* tangle = Current(manager);
    EXPECT_EQ(tangle->kind, LevelType::Tangle);
    EXPECT_EQ(tangle->subLevel, 2);
    manager->HideCurrentLevel();
    manager->ShowCurrentLevel();
    manager->CompleteLevel();
    EXPECT_EQ(tangle->hides, 1);
    EXPECT_EQ(tangle->shows, 1);
    EXPECT_EQ(tangle->completes, 1);
    manager->SetLevelType(LevelType::Bonus);  // no entry of that kind: the first entry
    EXPECT_EQ(manager->subLevelData->levelTypeOrderIndex, 0);
    int restarts = 0;
    auto sub = manager->OnLevelRestart.Subscribe([&] { ++restarts; });
    manager->RestartLevel();
    EXPECT_EQ(restarts, 1);
}

TEST_F(LevelsManagerTest, NoLevelObjectIsLoggedAndNothingIsPlayed) {
    LevelsManager* manager = MakeManager({{}, {LevelRemoteData("Main", "0,1")}});
    // The manager still counts as loaded, so code that waits for it is not held up by an empty
    // scene.
    EXPECT_TRUE(manager->IsLoaded());
    EXPECT_EQ(manager->CurrentLevel(), nullptr);
    EXPECT_TRUE(logs.Has(LogType::Warning, "LevelsManager: no level object for Main; nothing to play")) << logs.Dump();
    int nextEvents = 0;
    auto sub = manager->OnNextLevel.Subscribe([&] { ++nextEvents; });
    // Winning, jumping and completing must each pass quietly without a current level, and raise no
    // next-level event.
    Win(manager);
    manager->LoadLevel(3);
    manager->CompleteLevel();
    EXPECT_EQ(nextEvents, 0);
    EXPECT_EQ(manager->CurrentLevel(), nullptr);
}

TEST_F(LevelsManagerTest, ALevelWithoutSublevelsIsReported) {
    LevelsManager* manager = MakeManager({{{LevelType::Main, 0}}, {}});
    // With a count of 0 there is no valid next index, so the step must log the error and return
    // normally.
    manager->SetupNextLevel();
    EXPECT_TRUE(logs.Has(LogType::Error, "SubLevel with type Main not set totalsublevels!")) << logs.Dump();
}

TEST_F(LevelsManagerTest, AKeyDropsOncePerLevelAcrossRestarts) {
    // Ten level objects keep the first pass long enough for level 8 to be reached by 7 wins
    // without a repeat.
    SceneSpec scene{{{LevelType::Main, 5}, {LevelType::Tangle, 3}, {LevelType::Sorter, 3}, {LevelType::Shooting, 3},
                     {LevelType::Overload, 3}, {LevelType::Bonus, 3}, {LevelType::Main, 5}, {LevelType::Main, 5},
                     {LevelType::Main, 5}, {LevelType::Main, 5}},
                    {LevelRemoteData("Main", "0,1,2,3,4")}};
    LevelsManager* manager = MakeManager(scene);
    Tavrick::LevelKeyDrop keys;
    keys.Load(saves.get());
    // -1 stands for no key collected on a level yet.
    EXPECT_EQ(keys.KeysOnLevels(), -1);
    for (int i = 0; i < 7; ++i) Win(manager);
    ASSERT_EQ(manager->CurrentLastLevel(), 8);
    EXPECT_TRUE(keys.CanDropOn(manager->CurrentLastLevel()));
    keys.Collected(manager->CurrentLastLevel());

    manager->RestartLevel();  // a restart keeps the level number
    EXPECT_FALSE(keys.CanDropOn(manager->CurrentLastLevel()));

    RestartApplication();
    manager = MakeManager(scene);
    // A new object, so what it knows about level 8 can only come from the saves. The level number
    // is also read back as 8, and one win later the block no longer applies.
    Tavrick::LevelKeyDrop reloaded;
    reloaded.Load(saves.get());
    EXPECT_EQ(manager->CurrentLastLevel(), 8);
    EXPECT_FALSE(reloaded.CanDropOn(manager->CurrentLastLevel()));
    Win(manager);
    EXPECT_TRUE(reloaded.CanDropOn(manager->CurrentLastLevel()));
}

TEST_F(LevelsManagerTest, AStoredKeyLevelThatHoldsNoNumberReadsAsNone) {
    // In turn: a string in place of the number, a bare number without its object, cut-off JSON and
    // a fraction. Each must read as none and not as level 8.
    for (const char* text : {R"({"KeysOnLevels":"eight"})", "8", "{\"KeysOnLevels\":", R"({"KeysOnLevels":8.5})"}) {
        (*saves->disk)["KeysOnLevels"] = text;
        Tavrick::LevelKeyDrop keys;
        keys.Load(saves.get());
        EXPECT_EQ(keys.KeysOnLevels(), -1) << text;
    }
}

}  // namespace
