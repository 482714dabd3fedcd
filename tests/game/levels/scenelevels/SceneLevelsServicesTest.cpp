// The framework's scene-per-level services: the level counter and its repeat rule in both
// services, scene names in both loading modes, the loading screen, the scene loader's one load at
// a time, the scene-count check, the shared save key and the typed lookups.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Task.h"
#include "framework/saves/JSON.h"
#include "game/levels/scenelevels/ILevelsManager.h"
#include "game/levels/scenelevels/ILevelsService.h"
#include "game/levels/scenelevels/SimpleSceneLevelLoader.h"
#include "tests/game/levels/scenelevels/SceneLevelsFixture.h"

namespace SceneLevelsTest {

TAVRICK_ASSET_RECORD_JSON(TestLevelsConfig)

namespace {

using Engine::LogType;
using Tavrick::Services::BaseLevelModel;
using Tavrick::Services::ILevelsManager;
using Tavrick::Services::ILevelsService;
using Tavrick::Services::LevelsLoadMode;
using Tavrick::Services::LevelsManager;
using Tavrick::Services::LevelsService;
using Tavrick::Services::SceneLevelsLoader;
using Tavrick::Services::SimpleSceneLevelLoader;

/// A loading screen that records its steps; `Show` and `Hide` each take one frame.
class RecordingPreloader : public Tavrick::Services::BaseLevelScenePreloader {
public:
    // The screen's own steps and the test's completion handler both append here, so one list shows
    // how they interleave.
    std::vector<std::string> steps;
    Engine::Task<void> Show() override {
        // The entry goes in before the co_await, so it marks the moment the call starts and not
        // the end of its frame.
        steps.push_back("Show");
        co_await Engine::NextFrame();
    }
    Engine::Task<void> Hide() override {
        steps.push_back("Hide");
        co_await Engine::NextFrame();
    }
    void UpdateLoadProgress(float progress) override {
        // The base class still gets each progress value; the journal entry is an addition and not
        // a replacement.
        BaseLevelScenePreloader::UpdateLoadProgress(progress);
        // The cast truncates, so 0.5 is added first to round to the nearest percent: 0.996 gives
        // 99.6, then 100.1, and is written as 100 instead of 99.
        steps.push_back("Progress " + std::to_string(static_cast<int>(progress * 100 + 0.5f)));
    }
};

class SceneLevelsServicesTest : public SceneLevelsFixture {};

// --- the counter: the same rule in both services --------------------------------------------

struct CounterCase {
    // Becomes the suffix of the generated test name, so it must be unique and hold only characters
    // that GoogleTest accepts there.
    const char* name;
    int repeatFromLevel;
    int startLevel;  // LoadLevel(startLevel) first
    bool next;       // then NextLevel, else nothing more
    // The level that must be current at the end, which is also the one whose scene or loader
    // request is checked.
    int lastLevelId;
    // The running number the player sees. It parts from lastLevelId once the levels start to
    // repeat.
    int shown;
};

// The numbers hold for ten levels, which both tests assert before they use a row. A jump to 12
// lands where a step past level 10 would, at level 3 shown as 11, not 12. A repeat point of 15 is
// pulled back to 10, so level 10 is followed by level 10 again, shown as 11.
const CounterCase kCounterCases[] = {
    // 10 levels repeating from 3: past level 10 the pass starts again at 3 and the shown number runs on.
    {"NextPastTheLast", 3, 10, true, 3, 11},
    {"NextInsideThePass", 3, 5, true, 6, 6},
    {"JumpPastTheLast", 3, 12, false, 3, 11},
    {"RepeatPointPastTheLastIsTheLast", 15, 10, true, 10, 11},
};

// Joins the scene fixture with the parameter interface, so both services run through the same rows
// and can't drift apart in how they count.
class CounterTable : public SceneLevelsServicesTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(CounterTable, LevelsServiceNumbersLevelsAsTheLevelCounterDoes) {
    const CounterCase& c = GetParam();
    // The level count comes from this asset, so it has to exist before the service is placed and
    // loads it.
    WriteConfigAsset("LevelsService", R"({"levels": 10})");
    LevelsService* service = PlaceLevelsService([&](LevelsService& s) { s._repeatFromLevel = c.repeatFromLevel; });
    ASSERT_TRUE(service->IsLoaded());
    ASSERT_EQ(service->TotalLevels(), 10);

    service->LoadLevel(c.startLevel);
    // The service ignores NextLevel while a level is loading, so the load needs these frames to
    // finish. Without them the step below would be dropped and the row would end on its start
    // level.
    StepFrames(3);
    if (c.next) {
        service->NextLevel();
        StepFrames(3);
    }
    EXPECT_EQ(service->CurrentLevelId(), c.lastLevelId);
    EXPECT_EQ(service->CurrentLastLevel(), c.shown);
    // The scene name follows the level id and not the shown number: the first row expects Main3
    // while the player sees 11.
    EXPECT_EQ(ActiveScene(), "Main" + std::to_string(c.lastLevelId));
    // Stops the test here if nothing was reported, because back() on an empty vector is undefined.
    ASSERT_FALSE(analytics->opened.empty());
    // With a model the opened level reports the model's number and kind on a load, the shown
    // number on a next level.
    if (c.next)
        EXPECT_EQ(analytics->opened.back(), std::make_pair(c.shown, std::string("road")));
    else
        EXPECT_EQ(analytics->opened.back(), std::make_pair(c.lastLevelId, std::string("road")));
}

TEST_P(CounterTable, FrameworkLevelsManagerNumbersLevelsAsTheLevelCounterDoes) {
    const CounterCase& c = GetParam();
    // This loader finishes a request only when the test tells it to. No frames are stepped and
    // nothing is completed in this test, so the checks show that the manager moves its counter
    // when a level is requested, and that it accepts NextLevel while the first load is still
    // pending.
    auto [manager, loader] = PlaceLevelsManager(c.repeatFromLevel);
    ASSERT_TRUE(manager->IsLoaded());
    ASSERT_EQ(manager->TotalLevels(), 10);

    manager->LoadLevel(c.startLevel);
    if (c.next) manager->NextLevel();
    EXPECT_EQ(manager->CurrentLevel(), c.lastLevelId);
    EXPECT_EQ(manager->CurrentLastLevel(), c.shown);
    EXPECT_EQ(manager->CurrentLevelNumber(), std::to_string(c.shown));
    // The loader is handed the level after wrapping: a jump to 12 reaches it as 3.
    EXPECT_EQ(loader->requests.back(), c.lastLevelId);
    // Unlike LevelsService, the manager reports the shown number after a load as well as after a
    // next level, with kind default: the jump row gives 11 here.
    EXPECT_EQ(analytics->opened.back(), std::make_pair(c.shown, std::string("default")));
}

// One instantiation covers both TEST_P bodies, so a row added to the table runs against both
// services.
INSTANTIATE_TEST_SUITE_P(Cases, CounterTable, ::testing::ValuesIn(kCounterCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneLevelsServicesTest, FrameworkLevelsManagerRaisesLoadEventsAroundTheLoaderAndLogsEachStep) {
    auto [manager, loader] = PlaceLevelsManager(3);
    int started = 0, completed = 0;
    Engine::SubscriptionSet subs;
    subs += manager->OnLevelStartLoad().Subscribe([&] { ++started; });
    subs += manager->OnLevelCompleteLoad().Subscribe([&] { ++completed; });

    manager->LoadLevel(10);
    // The start event is raised inside LoadLevel itself, while the completion event waits for the
    // loader's callback.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 0);
    loader->CompleteAll();
    EXPECT_EQ(completed, 1);
    manager->NextLevel();
    // The restart is requested while the next level is still pending. Both requests stay open, and
    // the single CompleteAll below finishes them together, taking completed from 1 to 3.
    manager->RestartLevel();
    loader->CompleteAll();
    EXPECT_EQ(started, 3);
    EXPECT_EQ(completed, 3);
    // Level 10 is the last, so the next one wraps to the repeat point 3, and the restart asks for
    // 3 again without advancing.
    EXPECT_EQ(loader->requests, (std::vector<int>{10, 3, 3}));
    EXPECT_TRUE(logs.Has(LogType::Log, "LevelsManager: load level:10"));
    EXPECT_TRUE(logs.Has(LogType::Log, "LevelsManager: load next level:3"));
    EXPECT_TRUE(logs.Has(LogType::Log, "LevelsManager: restart level:3"));
    // The loader's total is taken again at each step.
    loader->total = 4;
    // The step goes from 3 to 4, which is still inside the reduced total, so the level moves on
    // instead of wrapping.
    manager->NextLevel();
    EXPECT_EQ(manager->TotalLevels(), 4);
    EXPECT_EQ(manager->CurrentLevel(), 4);
    // A load that completes after the manager went reaches nobody.
    std::vector<std::function<void()>> late = std::move(loader->pending);
    // Just the NextLevel above is outstanding, since the earlier requests were completed. Its
    // callback was moved out of the loader so that it can be run by hand later.
    ASSERT_EQ(late.size(), 1u);
    subs.Clear();
    Engine::Destroy(manager->gameObject());
    Step();
    // Runs the kept callback after the manager's object has been destroyed and a frame has passed,
    // as a slow loader would.
    for (auto& cb : late) cb();
    EXPECT_EQ(completed, 3);
}

// --- scene names, modes and the loading screen ----------------------------------------------

TEST_F(SceneLevelsServicesTest, ReloadModeLoadsThePrefixSceneForEveryLevel) {
    WriteConfigAsset("LevelsService", R"({"levels": 3})");
    LevelsService* service = PlaceLevelsService([](LevelsService& s) {
        s._loadingMode = LevelsLoadMode::SceneReloadMode;
        // In this mode the prefix is the whole scene name, with no level number added to it.
        s._levelPrefix = kReloadSceneName;
    });
    int loadStarts = 0, loadCompletes = 0;
    Engine::SubscriptionSet subs;
    subs += service->OnLevelLoadStart().Subscribe([&] { ++loadStarts; });
    subs += service->OnLevelLoadComplete().Subscribe([&] { ++loadCompletes; });

    service->LoadLevel(1);
    for (int i = 0; i < 3; ++i) {
        // Frames come before each NextLevel because a request made during a load is ignored. The
        // loop therefore ends with a load still open, and the step after it lets that one finish.
        StepFrames(3);
        service->NextLevel();
    }
    StepFrames(3);
    // One LoadLevel and three NextLevel calls build the same scene four times; being active
    // already does not spare it a rebuild.
    EXPECT_EQ(Builds(kReloadSceneName), 4);
    EXPECT_EQ(ActiveScene(), kReloadSceneName);
    EXPECT_EQ(service->CurrentLevelId(), 1);  // 1, 2, 3, then the pass again
    EXPECT_EQ(service->CurrentLastLevel(), 4);
    EXPECT_EQ(loadStarts, 4);
    EXPECT_EQ(loadCompletes, 4);
    // No numbered scene may be built, even though the service passed through level 1 twice.
    EXPECT_EQ(Builds("Main1"), 0);
}

TEST_F(SceneLevelsServicesTest, LoadingScreenShowsBeforeTheLoadAndHidesBeforeTheSceneComesIn) {
    WriteConfigAsset("LevelsService", R"({"levels": 10})");
    RecordingPreloader* preloader = nullptr;
    LevelsService* service = PlaceLevelsService([&](LevelsService& s) {
        Engine::GameObject* screen = Engine::GameObject::Create("Preloader", s.gameObject()->transform());
        preloader = screen->AddComponent<RecordingPreloader>();
        // The view is assigned inside the setup callback so that the service already knows it
        // while loading, which is when it hides the screen.
        s._preloaderView = preloader;
    });
    EXPECT_FALSE(preloader->gameObject()->activeSelf());  // hidden at load
    // Starts as true so that the check below also fails if the completion event is not raised at
    // all.
    bool sceneInAtComplete = true;
    Engine::SubscriptionSet subs;
    subs += service->OnLevelLoadComplete().Subscribe([&] {
        sceneInAtComplete = Builds("Main2") > 0;
        preloader->steps.push_back("Complete");
    });

    service->LoadLevel(2);
    // The flag is up as soon as LoadLevel returns, before any frame runs, which is what lets the
    // service turn away the NextLevel that follows.
    EXPECT_TRUE(service->IsLoadingLevel());
    // One level at a time: a request while the scene loads changes nothing.
    service->NextLevel();
    EXPECT_TRUE(logs.Has(LogType::Warning, "LevelsService: NextLevel ignored, a level is loading"));
    // Waits for the flag to drop and for the scene to be built, because the completion event comes
    // before the scene does and is not enough to wait for.
    ASSERT_TRUE(StepUntil([&] { return !service->IsLoadingLevel() && Builds("Main2") == 1; }, 60));

    // Had the ignored NextLevel been queued or applied, this would be 3.
    EXPECT_EQ(service->CurrentLevelId(), 2);
    EXPECT_FALSE(sceneInAtComplete);
    // The checks below index back from the end, and size() is unsigned, so a shorter list would
    // wrap round to a huge index. Four is the least a full run leaves: Show, Progress 100,
    // Complete, Hide. The number of earlier progress entries is left open.
    ASSERT_GE(preloader->steps.size(), 4u);
    EXPECT_EQ(preloader->steps.front(), "Show");
    EXPECT_EQ(preloader->steps[preloader->steps.size() - 2], "Complete");
    EXPECT_EQ(preloader->steps.back(), "Hide");
    EXPECT_EQ(preloader->steps[preloader->steps.size() - 3], "Progress 100");
    EXPECT_TRUE(logs.Has(LogType::Log, "LoadScene Progress:100"));
    EXPECT_FALSE(preloader->gameObject()->activeSelf());
    EXPECT_EQ(ActiveScene(), "Main2");
}

TEST_F(SceneLevelsServicesTest, MoreLevelsThanScenesAreLoggedAndCutToTheScenes) {
    WriteConfigAsset("LevelsService", R"({"levels": 1000})");
    LevelsService* service = PlaceLevelsService();
    // One scene in the build is not a level, hence the minus one; SceneLevelsLoader counts its
    // total in the same way.
    const int sceneLevels = Engine::SceneManager::sceneCountInBuildSettings() - 1;
    // The error is expected only when the config asks for more levels than there are scenes, so
    // the test makes sure that this is the case.
    ASSERT_LT(sceneLevels, 1000);
    EXPECT_TRUE(logs.Has(LogType::Error, "TotalScenes is not equal to Levels count in LevelsConfig, scenes:" +
                                             std::to_string(sceneLevels) + " , levels:1000"));
    EXPECT_EQ(service->TotalLevels(), sceneLevels);
    // The reload mode needs one scene only: nothing is cut.
    RestartApplication();
    // Each restart in these tests is followed by registering the scenes again. The config asset is
    // not written again, and the service below still reads 1000 levels from it.
    RegisterScenes();
    LevelsService* reload =
        PlaceLevelsService([](LevelsService& s) { s._loadingMode = LevelsLoadMode::SceneReloadMode; });
    EXPECT_EQ(reload->TotalLevels(), 1000);
}

TEST_F(SceneLevelsServicesTest, UnknownConfigurationClassLeavesAServiceWithoutLevels) {
    LevelsService* service = PlaceLevelsService([](LevelsService& s) { s._configClassType = "NoSuchConfig"; });
    // A missing configuration does not hold the service back: it reports itself loaded, with zero
    // levels, so whatever waits for it can go on.
    EXPECT_TRUE(service->IsLoaded());
    EXPECT_EQ(service->TotalLevels(), 0);
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "'NoSuchConfig' is not registered"));
    service->NextLevel();
    StepFrames(3);
    // With a total of zero there is nothing to advance to or wrap into, and the level stays at 1.
    EXPECT_EQ(service->CurrentLevelId(), 1);
    // There is no level model to take a kind from, so the report falls back to default.
    EXPECT_EQ(analytics->opened.back(), std::make_pair(1, std::string("default")));
}

// --- the scene loaders -------------------------------------------------------------------------

TEST_F(SceneLevelsServicesTest, SceneLoaderTakesOneLoadAtATime) {
    Engine::GameObject* go = Engine::GameObject::Create("Loaders");
    // The loads below replace the active scene, and the loaders have to outlive that to finish
    // them and take further requests.
    Engine::DontDestroyOnLoad(go);
    auto* loader = go->AddComponent<SceneLevelsLoader>();
    auto* simple = go->AddComponent<SimpleSceneLevelLoader>();
    Step();
    EXPECT_EQ(loader->TotalLevels(), Engine::SceneManager::sceneCountInBuildSettings() - 1);

    int first = 0, second = 0;
    loader->LoadLevel(kFirstLevelScene, [&] { ++first; });
    // Arrives while the first load is running and is dropped, not queued: its callback does not
    // run even after the extra frames below. The arguments are build indexes, so kFirstLevelScene
    // gives Main1 and this one would have given Main2.
    loader->LoadLevel(kFirstLevelScene + 1, [&] { ++second; });
    EXPECT_TRUE(loader->IsLoading());
    ASSERT_TRUE(StepUntil([&] { return first == 1; }, 30));
    StepFrames(3);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(Builds("Main1"), 1);
    EXPECT_EQ(Builds("Main2"), 0);
    // Free again: the next request is taken.
    loader->LoadLevel(kFirstLevelScene + 2, [&] { ++second; });
    // The counter was still 0 up to here, so reaching 1 can only come from this third request.
    ASSERT_TRUE(StepUntil([&] { return second == 1; }, 30));
    EXPECT_EQ(ActiveScene(), "Main3");

    simple->Load(kFirstLevelScene + 3);
    simple->Load(kFirstLevelScene + 4);
    // These loads are started without a callback, so the test polls IsLoading to learn when the
    // first one is over.
    ASSERT_TRUE(StepUntil([&] { return !simple->IsLoading(); }, 30));
    StepFrames(3);
    EXPECT_EQ(Builds("Main4"), 1);
    EXPECT_EQ(Builds("Main5"), 0);

    // A level the build lacks is logged and leaves the loader free.
    loader->LoadLevel(9999, [&] { ++first; });
    // The refusal is immediate: no frame has passed and the loader is already free.
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "9999"));
    StepFrames(3);
    // The callback of a refused level is not run, so a caller can't take the callback as a sign
    // that every request has ended.
    EXPECT_EQ(first, 1);
}

// --- the shared save key -------------------------------------------------------------------------

TEST_F(SceneLevelsServicesTest, ProgressIsSavedUnderLevelsDataAndReadBackAfterARestart) {
    WriteConfigAsset("LevelsService", R"({"levels": 10})");
    LevelsService* service = PlaceLevelsService();
    // Everything below depends on owning the key, since a service that was refused it does not
    // write its progress there.
    ASSERT_TRUE(service->OwnsSaveKey());
    service->LoadLevel(7);
    StepFrames(3);
    EXPECT_EQ(service->SaveId(), "game-levels");
    Engine::Json::OrderedValue member = service->Save();
    ASSERT_TRUE(member.contains("levelsData"));
    // Save() wraps the record as a URL-escaped string, while the disk entry checked next holds the
    // plain JSON.
    EXPECT_EQ(member["levelsData"].get<std::string>(), Tavrick::Utils::UrlEscape(Engine::Json::ToJson(service->SaveData())));
    // Only the base fields of the level model are written. The difficulty of TestLevelModel is
    // absent, which is why the typed lookup after the restart fails.
    EXPECT_EQ((*saves->disk)["levelsData"],
              R"({"lastLevelId":7,"levelAdd":0,"levelModel":{"_level":7,"_levelType":"road"}})");
    // Before the restart the full model is still in memory: difficulty 70 for level 7.
    EXPECT_EQ(service->GetSavedLevelData<TestLevelModel>()->difficulty, 70);

    RestartApplication();
    RegisterScenes();
    service = PlaceLevelsService();
    // No level is loaded after the restart, so the 7 can only come from the saved record.
    EXPECT_EQ(service->CurrentLevelId(), 7);
    // Read back from the save the model is the base fields alone.
    ASSERT_NE(service->GetSavedLevelData<BaseLevelModel>(), nullptr);
    EXPECT_EQ(service->GetSavedLevelData<BaseLevelModel>()->Level(), 7);
    // Empties the log so that the error found below must come from the lookup on the next line.
    logs.Clear();
    EXPECT_EQ(service->GetSavedLevelData<TestLevelModel>(), nullptr);
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "GetSavedLevelData: the level model is not a TestLevelModel"));
}

TEST_F(SceneLevelsServicesTest, DamagedSavedCountersArePutInsideTheirRange) {
    (*saves->disk)["levelsData"] = R"({"lastLevelId":-5,"levelAdd":-7})";
    WriteConfigAsset("LevelsService", R"({"levels": 10})");
    LevelsService* service = PlaceLevelsService();
    // The saved -5 is raised to the first level, and the negative levelAdd may not pull the shown
    // number below 1 either.
    EXPECT_EQ(service->CurrentLevelId(), 1);
    EXPECT_EQ(service->CurrentLastLevel(), 1);
    RestartApplication();
    RegisterScenes();
    (*saves->disk)["levelsData"] = R"({"lastLevelId":2000000000,"levelAdd":2000000000})";
    auto [manager, loader] = PlaceLevelsManager();
    // Adding the two saved counters gives 4,000,000,000, beyond the 2,147,483,647 a 32-bit int can
    // hold. The shown number must stay positive, both as read and after one more step.
    EXPECT_GT(manager->CurrentLastLevel(), 0);
    manager->NextLevel();
    EXPECT_GT(manager->CurrentLastLevel(), 0);
}

// The game's level manager keeps its progression under "levelsData": a framework service placed
// beside it by mistake must neither take the key nor write it.
class SecondOwnerOfLevelsData : public SceneLevelsServicesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SecondOwnerOfLevelsData, IsRefusedAndTheGamesProgressionStays) {
    const bool levelsService = GetParam();
    WriteConfigAsset("LevelsService", R"({"levels": 10})");
    Tavrick::Game::Levels::LevelsManager* game = nullptr;
    LoadServicesScene([&] {
        game = LevelsTest::MakeManager({{{Tavrick::LevelType::Main, 5}, {Tavrick::LevelType::Main, 5}}, {}, 1, 3});
        // Keeps the game's manager alive while the framework service beside it is placed and loads
        // levels.
        Engine::DontDestroyOnLoad(game->gameObject());
    });
    LevelsTest::Win(game);  // the game at shown level 2
    const std::string gameRecord = (*saves->disk)["levelsData"];
    ASSERT_EQ(gameRecord, R"({"lastLevelId":2,"levelAdd":0})");
    // Taken before the second service arrives, so an equal count afterwards proves that it
    // registered no record of its own.
    const size_t registrations = saves->records.size();

    if (levelsService) {
        LevelsService* service = PlaceLevelsService();
        EXPECT_FALSE(service->OwnsSaveKey());
        service->LoadLevel(9);
        StepFrames(3);
        // An explicit save is the strongest test of the refusal: even then the record on disk must
        // stay as the game wrote it.
        service->SaveAll(true);
    } else {
        auto [manager, loader] = PlaceLevelsManager();
        EXPECT_FALSE(manager->OwnsSaveKey());
        manager->LoadLevel(9);
        manager->SaveAll(true);
    }
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "the save key levelsData is kept by another owner already"));
    EXPECT_EQ(saves->records.size(), registrations);
    EXPECT_EQ((*saves->disk)["levelsData"], gameRecord);
    // Both level managers side by side, each under its own key.
    EXPECT_EQ(Tavrick::ServiceLocator::Get<Tavrick::Game::Levels::LevelsManager>(), game);
    // The second service went to level 9, yet the game's own count is still 2.
    EXPECT_EQ(game->CurrentLastLevel(), 2);
}

INSTANTIATE_TEST_SUITE_P(Services, SecondOwnerOfLevelsData, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "LevelsService" : "FrameworkLevelsManager"; });

// --- typed lookups -------------------------------------------------------------------------------

TEST_F(SceneLevelsServicesTest, TypedLookupsOfAnotherClassAnswerNullWithAnError) {
    auto [manager, loader] = PlaceLevelsManager();
    ILevelsManager* levels = Tavrick::ServiceLocator::Get<ILevelsManager>();
    ASSERT_EQ(levels, manager);
    EXPECT_EQ(levels->GetLevelLoaderImplementation<ManualLoader>(), loader);
    // A lookup that names the loader's real class logs nothing, so the error checked below belongs
    // to the wrong class.
    EXPECT_EQ(logs.CountOfType(LogType::Error), 0);
    EXPECT_EQ(levels->GetLevelLoaderImplementation<SceneLevelsLoader>(), nullptr);
    EXPECT_TRUE(logs.Has(LogType::Error,
                         "LevelsManager: GetLevelLoaderImplementation: the loader is not a SceneLevelsLoader"));

    RestartApplication();
    RegisterScenes();
    WriteConfigAsset("LevelsService", R"({"levels": 10})");
    PlaceLevelsService();
    ILevelsService* service = Tavrick::ServiceLocator::Get<ILevelsService>();
    ASSERT_NE(service, nullptr);
    // Drops whatever was logged while the service was placed, so that the count of zero below
    // covers just these lookups.
    logs.Clear();
    ASSERT_NE(service->GetLevelData<TestLevelModel>(4), nullptr);
    EXPECT_EQ(service->GetLevelData<TestLevelModel>(4)->difficulty, 40);
    EXPECT_EQ(service->GetLevelData<TestLevelModel>(11), nullptr);  // none: no error
    // Nothing has been saved yet, and an absent model counts as a plain null without an error,
    // unlike a model of another class.
    EXPECT_EQ(service->GetSavedLevelData<TestLevelModel>(), nullptr);
    EXPECT_EQ(logs.CountOfType(LogType::Error), 0);
    EXPECT_EQ(service->GetLevelData<OtherLevelModel>(4), nullptr);
    EXPECT_TRUE(logs.Has(LogType::Error, "LevelsService: GetLevelData: the level model is not a OtherLevelModel"));
}

}  // namespace
}  // namespace SceneLevelsTest
