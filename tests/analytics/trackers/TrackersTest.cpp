/*
 * Exercises the tracker components that turn play time, sessions, balances, rewards, clicks and
 * scene changes into events. Each test has a loaded service from SetUp, adds trackers to new
 * objects, steps time or frames so that they start, and compares the first outlet's queue. The
 * timer tracker also needs a save service, bound beforehand with either nothing or a saved record
 * in it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "analytics/trackers/AnalyticsTimerTracker.h"
#include "analytics/trackers/MilestoneTrackers.h"
#include "engine/core/Engine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "framework/saves/ISaveService.h"
#include "framework/services/Service.h"
#include "tests/analytics/AnalyticsFixture.h"

using namespace AnalyticsTest;
using namespace Tavrick::Analytics;
using Strings = std::vector<std::string>;

namespace {

/// A save service that keeps records in memory, loaded from given texts.
class MemorySaves : public Tavrick::Service, public Tavrick::Saves::ISaveService {
public:
    // The saved JSON text by key. Filling it before a tracker registers imitates an earlier run.
    std::map<std::string, std::string> stored;
    std::map<std::string, Tavrick::Saves::SaveRecord> records;
    int saves = 0;
    // Stored text is read into the record before the record is kept, so a tracker starts from its
    // saved state. A key with no stored text leaves the record as it was handed in.
    void RegisterAndLoad(const std::string& key, Tavrick::Saves::SaveRecord record) override {
        if (stored.count(key)) (void)record.FromJsonOverwrite(stored[key]);
        records[key] = record;
    }
    // Writes out all the registered records, whatever the flag says; the counter lets a test see
    // that a tracker asked for a save.
    void Save(bool) override {
        ++saves;
        for (auto& [k, r] : records) stored[k] = r.ToJson();
    }
    Engine::Task<void> DeleteSaveData() override { co_return; }
    std::optional<Engine::Json::Value> LoadSave(const std::string&) override { return std::nullopt; }
    void Register(Tavrick::Saves::ISaveable*) override {}
    std::string LoadKeyAsJson(Tavrick::Saves::ISaveable*, const std::string&) override { return ""; }
    std::string SaveKeyToJson(const Tavrick::Saves::SaveRecord& r) override { return r.ToJson(); }
    void Finish() { ServiceLoadingComplete(); }
};

class TrackersTest : public AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        MakeService();
    }
    MemorySaves* BindSaves(std::string timerRecord = "") {
        auto* s = Engine::GameObject::Create("Saves")->AddComponent<MemorySaves>();
        // Marked, filled and finished before it is bound, so a tracker that looks up the save
        // service finds it loaded and with its record in place.
        s->MarkAsLoadedByLoader();
        if (!timerRecord.empty()) s->stored[AnalyticsTimerTracker::SAVE_KEY] = timerRecord;
        s->Finish();
        Tavrick::ServiceLocator::Bind<Tavrick::Saves::ISaveService>(s);
        return s;
    }
    template <class T>
    T* Add() {
        return Engine::GameObject::Create("Tracker")->AddComponent<T>();
    }
    /// Keys and amounts queued in the outlet, "key:amount".
    Strings Events() {
        Strings out;
        // An event without an amount ends in a bare colon, as "tk_achievement:" does further down.
        for (const auto& e : Outlet(0)->Queue()) out.push_back(e.EventKey() + ":" + e.pr_amount());
        return out;
    }
};

TEST_F(TrackersTest, FreshInstallReportsTheFirstMinuteAtSixtyOneSeconds) {
    BindSaves();
    Add<AnalyticsTimerTracker>();
    StepSeconds(59.5);
    EXPECT_TRUE(Events().empty());
    // The clock reaches 61 s. A minute gives two events, one with the number in its key and one
    // with the plain key.
    StepSeconds(1.5);
    EXPECT_EQ(Events(), (Strings{"tk_lifetime_1:1", "tk_lifetime:1"}));
}

TEST_F(TrackersTest, RestartedTrackerContinuesFromItsSavedState) {
    BindSaves(R"({"TrackedMinutes":3,"EveryMinutes":4,"SecondsFromFirstLaunch":250})");
    Add<AnalyticsTimerTracker>();
    // The saved 250 s plus 49 make 299, still short of five minutes. The next 2.5 s bring it to
    // 301.5 and the fifth minute is reported.
    StepSeconds(49);
    EXPECT_TRUE(Events().empty());
    StepSeconds(2.5);
    EXPECT_EQ(Events(), (Strings{"tk_lifetime_5:5", "tk_lifetime:5"}));
}

TEST_F(TrackersTest, OldPreferencesMoveIntoTheSaveAndTheLastMilestoneEndsCounting) {
    Engine::PlayerPrefs::SetInt("trackedMinutes", 10);
    Engine::PlayerPrefs::SetInt("secondsFromFirstLaunch", 600);
    MemorySaves* saves = BindSaves();
    auto* tracker = Add<AnalyticsTimerTracker>();
    // Lets the tracker start and move the two old preferences into its save record; the keys are
    // deleted afterwards, so the move happens once.
    StepFrames(2);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("trackedMinutes"));
    EXPECT_EQ(tracker->SaveVO().TrackedMinutes, 10);
    // 600 s carried over plus 301 make 901, just past fifteen minutes. The tenth minute was
    // already tracked and must not be reported again.
    StepSeconds(301);  // past 15 minutes of play
    const Strings events = Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "tk_lifetime_15:15"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "tk_lifetime_10:10"), 0);
    EXPECT_GT(saves->saves, 0);

    Engine::Reset();
    Tavrick::ServiceLocator::ResetForTests();
    MakeService();
    // 180 minutes is the last milestone, so a tracker restored at 10800 s leaves its timer off and
    // reports nothing in the next 400 s.
    BindSaves(R"({"TrackedMinutes":180,"EveryMinutes":50,"SecondsFromFirstLaunch":10800})");
    auto* done = Add<AnalyticsTimerTracker>();
    done->_trackMistplay = true;
    int partner = 0;
    auto sub = AnalyticsTimerTracker::PartnerPlayTimeDue().Subscribe([&] { ++partner; });
    StepSeconds(400, 0.5f);
    EXPECT_FALSE(done->TimerEnabled());
    EXPECT_EQ(partner, 0);
    EXPECT_TRUE(Events().empty());
}

TEST_F(TrackersTest, PartnerReportOncePerFifthMinute) {
    BindSaves(R"({"TrackedMinutes":3,"EveryMinutes":3,"SecondsFromFirstLaunch":241})");
    auto* tracker = Add<AnalyticsTimerTracker>();
    tracker->_trackMistplay = true;
    int partner = 0;
    auto sub = AnalyticsTimerTracker::PartnerPlayTimeDue().Subscribe([&] { ++partner; });
    // Play time runs from 241 s to about 291 s. Many ticks fall within the fifth minute, but they
    // must raise one report.
    StepSeconds(50, 0.25f);  // the whole fifth minute
    EXPECT_EQ(partner, 1);
    StepSeconds(300, 0.25f);  // minutes six to ten: the tenth
    EXPECT_EQ(partner, 2);
}

TEST_F(TrackersTest, SessionAndBalanceAndRewardCountersTable) {
    // Six starts but five events: the sixth session is past the reported range.
    for (int start = 1; start <= 6; ++start) Add<SessionNumberTracker>();
    StepFrames(1);
    auto* balance = Add<CurrencyCountTracker>();
    // 29 is below the first mark. The later values pass 30, 40, 50 and 75, and each mark is
    // reported once. The change without a currency below adds no event.
    for (int value : {29, 45, 46, 200, 201}) balance->OnBalanceChanged(Tavrick::CURRENCY::Level, value);
    balance->OnBalanceChanged(std::nullopt, 500);
    auto* ads = Add<AdsOptimisationTracker>();
    StepFrames(1);
    // Three rewards here and two after the restart add up to five, which give a single achievement
    // event.
    for (int i = 0; i < 3; ++i) ads->OnRewardCompleted(Tavrick::PLACE::Shop, "");
    // A restart: the counter continues from the preference.
    auto* again = Add<AdsOptimisationTracker>();
    StepFrames(1);
    again->OnRewardCompleted(Tavrick::PLACE::Shop, "");
    again->OnRewardCompleted(Tavrick::PLACE::Shop, "");
    EXPECT_EQ(Events(), (Strings{"tk_session_start_1:1", "tk_session_start_2:2", "tk_session_start_3:3",
                                 "tk_session_start_4:4", "tk_session_start_5:5", "tk_level_completed_30:0",
                                 "tk_level_completed_40:0", "tk_level_completed_50:0", "tk_level_completed_75:0",
                                 "tk_achievement:"}));
    EXPECT_EQ(Outlet(0)->Queue().back().pr_content_id(), "ads");
}

TEST_F(TrackersTest, SceneButtonAndStoreTrackers) {
    Engine::SceneManager::RegisterScene(0, "Loader", [](Engine::Scene) {});
    Engine::SceneManager::RegisterScene(1, "Game", [](Engine::Scene) {});
    auto* scene = Add<SceneTracker>();
    // Loading the next scene destroys the objects of the old one, and the tracker has to survive
    // that to report the change.
    Engine::DontDestroyOnLoad(scene->gameObject());
    Add<PlatformTracker>();
    auto* object = Engine::GameObject::Create("PlayButton");
    auto* button = object->AddComponent<Engine::Button>();
    // The configured key is what gets reported: the event carries "play", not the object's name
    // "PlayButton". It is set before the first frame, when the trackers start.
    object->AddComponent<ButtonClickTracker>()->_buttonNameKey = "play";
    StepFrames(1);
    button->onClick.Invoke();
    Engine::SceneManager::LoadScene(1);
    // The load is not complete when LoadScene returns; the change is reported in the frames that
    // follow.
    StepFrames(2);
    Strings keys = Outlet(0)->QueuedKeys();
    EXPECT_EQ(keys, (Strings{"tk_store_GooglePlay", "tk_btn_click", "tk_scene_changed"}));
    EXPECT_EQ(Outlet(0)->Queue()[1].pr_content_id(), "play");
    EXPECT_EQ(Outlet(0)->Queue()[2].pr_content_id(), "Game");
}

}  // namespace
