/*
 * Drives the remote config manager through start, retry, cache, timer, pause and
 * development-override cases, with time and frames stepped by the tests. A test first prepares
 * assets, network state or a fetch address, makes the analytics service if it wants events, and
 * then makes the manager, which normally starts its first update at once. After stepping until
 * IsLoaded it checks values, stage, reason and source. Network reachability, fetch counts and the
 * service locator are shared static state, so the order of the set-up lines matters. Stage reports
 * are read back from the first outlet's queue.
 */
#include "analytics/remoteconfig/RemoteConfigManagerFirebase.h"

#include <gtest/gtest.h>

#include "analytics/remoteconfig/DevelopmentRemoteConfigManager.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/web/Web.h"
#include "framework/contracts/IFilesLoader.h"
#include "platform/FirebaseRemoteConfig.h"
#include "tests/analytics/remoteconfig/RemoteConfigFixture.h"
#include "tests/engine/web/LoopbackServer.h"

using namespace AnalyticsTest;
using Engine::LogType;
using Stage = Tavrick::FirebaseSDK::RemoteConfigManagerFirebase::RemoteConfigsStages;
using Reason = Tavrick::FirebaseSDK::RemoteConfigManagerFirebase::Reasons;
using Platform::FirebaseRemoteConfig;

namespace {

class RemoteConfigManagerTest : public RemoteConfigFixture {
protected:
    /// The tk_loading_configs events queued in the first outlet: (stage, reason, amount).
    std::vector<std::string> LoadingConfigs() {
        // An entry reads amount, step, reason, for example "4 Fetching Loading". The events are
        // taken from the queue, so an outlet that had already sent and emptied it would seem to
        // have reported nothing.
        std::vector<std::string> out;
        for (const auto& e : Outlet(0)->Queue())
            if (e.EventKey() == "tk_loading_configs")
                out.push_back(e.pr_amount() + " " + e.GetStringParameter(Tavrick::Analytics::AnalyticsProperties::pr_step) +
                              " " + e.pr_reason());
        return out;
    }
};

// The first fetch goes out at once and a retry follows each second. At 3.5 s that makes four
// fetches (0, 1, 2 and 3 s) but a try count of 3, because the first attempt is not counted as a
// retry.
TEST_F(RemoteConfigManagerTest, OfflineAtStartRetriesEverySecondThenLoadsWithThreeStageReports) {
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    MakeService();
    MakeRemote();
    StepSeconds(3.5);
    EXPECT_EQ(remote->CurrentStage(), Stage::Fetching);
    EXPECT_EQ(remote->TryFetchCount(), 3);
    EXPECT_FALSE(remote->IsLoaded());
    remote->UpdateRemoteConfig();  // before the first completion: nothing
    // Still the four fetches made by the start update: the call above neither added one nor
    // restarted the retries.
    EXPECT_EQ(FirebaseRemoteConfig::Fetches(), 4);
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(StepUntil([&] { return remote->IsLoaded(); }, 200));
    EXPECT_EQ(remote->CurrentStage(), Stage::ConfigUpdateCompleted);
    // One report for each stage passed. The middle one carries the try count: three retries had
    // failed by 3.5 s and the fourth, made once the network is back, succeeds.
    EXPECT_EQ(LoadingConfigs(), (std::vector<std::string>{"0 AwaitingDependencyFixes Loading", "4 Fetching Loading",
                                                          "0 Activating Loading"}));
    EXPECT_TRUE(logs.Has(LogType::Log, "LoadingConfigs: stage: Fetching reason: Loading try count: 4"));
    EXPECT_EQ(remote->GetValue("ab_marker"), "A");
    EXPECT_EQ(FirebaseRemoteConfig::Source(), Platform::RemoteConfigSource::Defaults);
}

// An offline start reports loaded after ten failed tries, with the values it has, so the saves
// need not wait for the backend; the update goes on and ends as usual once the backend answers.
TEST_F(RemoteConfigManagerTest, OfflineStartLoadsWithTheKeptValuesAfterTenTriesAndGoesOnTrying) {
    // Reachability is set before the manager exists, because its first fetch would otherwise find
    // a network and the offline path would not be entered.
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    MakeService();
    MakeRemote();
    int updates = 0;
    auto sub = remote->ConfigUpdated().Subscribe([&] { ++updates; });
    // At 9.5 s nine retries have failed, one short of the limit. The further second below brings
    // the tenth, which is what turns IsLoaded to true.
    StepSeconds(9.5);
    EXPECT_FALSE(remote->IsLoaded());
    StepSeconds(1);
    EXPECT_TRUE(remote->IsLoaded());
    // Loaded and finished are separate here: the stage stays at Fetching and ConfigUpdated has not
    // fired, so a listener must not take IsLoaded as a sign that new values arrived.
    EXPECT_EQ(remote->CurrentStage(), Stage::Fetching);
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "RemoteConfigManagerFirebase: backend not reached in 10 tries"));
    EXPECT_EQ(remote->GetValue("ab_marker"), "");  // a first run has nothing kept
    StepSeconds(20);
    EXPECT_TRUE(remote->IsLoaded());

    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Waits on the subscription and not on IsLoaded, which has been true since the tenth retry and
    // would end the wait at once.
    ASSERT_TRUE(StepUntil([&] { return updates == 1; }, 200));
    EXPECT_EQ(remote->CurrentStage(), Stage::ConfigUpdateCompleted);
    EXPECT_EQ(remote->GetValue("ab_marker"), "A");
    // The early loaded report and the later real completion together log this line once, so
    // finishing the update does not announce loading a second time.
    EXPECT_EQ(logs.Count(LogType::Log, "FirebaseRemoteConfigManager LoadComplete"), 1);
}

TEST_F(RemoteConfigManagerTest, AbMarkerComesFromTheCacheDuringTheStartUpdateThenFromTheActivation) {
    // Joins the marker and its from-cache flag of one queued event, so "A/1" means marker A taken
    // from the cache and "A/0" the same marker after activation.
    auto markers = [&](size_t index) {
        const auto& p = Outlet(0)->Queue()[index].Parameters();
        return p["pr_ab_marker"].get<std::string>() + "/" + std::to_string(p["pr_ab_marker_from_cache"].get<int>());
    };
    // The service comes first so that the manager's stage reports land in the outlet. They fill
    // indexes 0 to 2 of the queue, which puts the "after" event at index 3.
    MakeService();
    MakeRemote();
    ASSERT_TRUE(StepUntil([&] { return remote->IsLoaded(); }));
    service->CustomEvent("after", 0);
    EXPECT_EQ(markers(0), "/1");  // a first run has nothing cached
    EXPECT_EQ(markers(3), "A/0");

    // The next run starts from the values the first one activated.
    Engine::Reset();
    // The second run must find what the first one kept, while the engine, the locator and the
    // dependency status start afresh. If the kept values were lost here, the first marker below
    // would not read A.
    RestartPreferences();
    Tavrick::ServiceLocator::ResetForTests();
    Tavrick::FirebaseSDK::FirebaseDependencies::SetStatusForTests(Platform::DependencyStatus::Available);
    // The defaults now say B, so an A seen in this run can come from nothing but the first run's
    // activated values.
    WriteAsset("RemoteConfig/defaults.json", R"({"ab_marker":"B"})");
    MakeService();
    MakeRemote();
    EXPECT_EQ(FirebaseRemoteConfig::Source(), Platform::RemoteConfigSource::Cache);
    ASSERT_TRUE(StepUntil([&] { return remote->IsLoaded(); }));
    service->CustomEvent("after", 0);
    // The first stage report is queued before activation and still carries the cached A. The event
    // sent after loading carries the newly activated B with the flag cleared.
    EXPECT_EQ(markers(0), "A/1");
    EXPECT_EQ(markers(3), "B/0");
}

TEST_F(RemoteConfigManagerTest, OneReUpdateTimerRunsWhateverUpdatesComplete) {
    // Written before the manager is made, so that the start update already runs under the 600 s
    // interval and the pause setting.
    WriteAsset("ServiceConfigs/RemoteConfigManagerFirebase.json", R"({"ReUpdateInterval":600,"UpdateOnPause":true})");
    MakeRemote();
    ASSERT_TRUE(StepUntil([&] { return remote->IsLoaded(); }));
    int updates = 0;
    auto sub = remote->ConfigUpdated().Subscribe([&] { ++updates; });
    // Puts the forced update at about 100 s, which moves the next timer update from about 600 s to
    // about 700 s.
    StepSeconds(100);
    remote->UpdateRemoteConfig();
    remote->UpdateRemoteConfig();  // already running: dropped
    Engine::SendApplicationPause(true);
    Engine::SendApplicationPause(false);  // a resume during an update starts nothing
    StepSeconds(1);
    // Two forced calls and a pause with its resume give a single completion, and the reason stays
    // that of the call which started the update.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(remote->CurrentReason(), Reason::Forcibly);
    StepSeconds(550);  // past the first timer's 600 s: restarted by the forced update
    EXPECT_EQ(updates, 1);
    // The clock goes from about 651 s to 711 s and so passes the restarted timer at about 700 s. A
    // leftover first timer would have fired near 600 s and failed the check above.
    StepSeconds(60);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(remote->CurrentReason(), Reason::Timer);
    // No update is running this time, so the same pause and resume does start one, with Pause as
    // its reason.
    Engine::SendApplicationPause(true);
    Engine::SendApplicationPause(false);
    StepSeconds(1);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(remote->CurrentReason(), Reason::Pause);
}

TEST_F(RemoteConfigManagerTest, NoTimerWithoutAPositiveInterval) {
    MakeRemote();
    ASSERT_TRUE(StepUntil([&] { return remote->IsLoaded(); }));
    Engine::SendApplicationPause(false);  // UpdateOnPause is off by default
    // Longer than the 600 s interval of the previous test. The one fetch counted below is that of
    // the start update.
    StepSeconds(700, 0.5f);
    EXPECT_EQ(FirebaseRemoteConfig::Fetches(), 1);
}

TEST_F(RemoteConfigManagerTest, ValuesFetchedOverHttpAndBadAnswersRetried) {
    Engine::Testing::LoopbackServer server;
    // The two bad answers fail in different ways: the first has a valid body but status 500, the
    // second has status 200 but a body that is not JSON. Both must lead to a retry, and the third
    // answer ends the update.
    server.SetResponder([](const auto&, int index) {
        if (index == 0) return std::make_pair(500, std::string("{}"));
        if (index == 1) return std::make_pair(200, std::string("not json"));
        return std::make_pair(200, std::string(R"({"ab_marker":"web","SaveService":{"CompareProgressKey":"x"}})"));
    });
    // Set before the manager is made, since its first fetch goes out during the start update.
    FirebaseRemoteConfig::SetFetchUrl(server.Url("/remote"));
    MakeRemote();
    ASSERT_TRUE(StepUntil(
        [&] {
            // The answers arrive over a loopback connection and not from stepped time. Without
            // this short wait the steps could run out before the server has replied.
            Engine::Web::WaitForActivity(0.005);
            return remote->IsLoaded();
        },
        900));
    // Three requests, of which the first is not a retry, give a count of 2.
    EXPECT_EQ(remote->TryFetchCount(), 2);
    EXPECT_EQ(remote->GetValue("ab_marker"), "web");
    // A nested object is handed out as compact JSON text, so the caller parses it; a plain string
    // such as ab_marker comes without quotes.
    EXPECT_EQ(remote->GetValue("SaveService"), R"({"CompareProgressKey":"x"})");
    EXPECT_EQ(remote->GetValue("unknown"), "");
    EXPECT_EQ(FirebaseRemoteConfig::Source(), Platform::RemoteConfigSource::Fetched);
    // Values wait for the backend's dependencies.
    Tavrick::FirebaseSDK::FirebaseDependencies::SetStatusForTests(Platform::DependencyStatus::UnavailableUpdating);
    EXPECT_EQ(remote->GetValue("ab_marker"), "");
}

TEST_F(RemoteConfigManagerTest, APlainHttpFetchAddressToAnOutsideHostIsRefused) {
    Engine::Testing::LoopbackServer server;
    // The loopback server's port on a name that is not a loopback host.
    std::string url = server.Url("/remote");
    url.replace(url.find("127.0.0.1"), 9, "tavrick.invalid");
    FirebaseRemoteConfig::SetFetchUrl(url);
    MakeRemote();
    // A refused address does not hold up the game: loading completes and the values come from the
    // defaults.
    ASSERT_TRUE(StepUntil([&] { return remote->IsLoaded(); }));
    EXPECT_EQ(FirebaseRemoteConfig::Source(), Platform::RemoteConfigSource::Defaults);
    EXPECT_TRUE(logs.HasSubstring(Engine::LogType::Error, "FirebaseRemoteConfig: FetchUrl refused"))
        << logs.Dump();
    EXPECT_EQ(server.Count(), 0);
}

/// A files loader that answers downloads from a table, a frame later.
class TableFilesLoader : public Tavrick::IFilesLoader {
public:
    // Body by full address. An address that is not listed answers with no value, as a download
    // that failed.
    std::map<std::string, std::string> files;
    std::vector<std::string> asked;
    // Frames a download waits before it answers. The override test raises it so that the download
    // outlasts the backend's update.
    int frames = 3;
    // The result travels through the task alone: the token and both callbacks are ignored, so a
    // cancelled download still runs to its end. The address is a reference used after the waits,
    // so the caller's string must live until the task finishes.
    Engine::Task<std::optional<Bytes>> GetFileFromUrl(const std::string& address, const std::string&,
                                                      Engine::CancellationToken, std::function<void(const Bytes&)>,
                                                      Failed) override {
        asked.push_back(address);
        // The wait comes before the lookup, so a missing file takes as long to fail as a present
        // one takes to arrive.
        for (int i = 0; i < frames; ++i) co_await Engine::NextFrame();
        auto it = files.find(address);
        if (it == files.end()) co_return std::nullopt;
        co_return Bytes(it->second.begin(), it->second.end());
    }
    using TextureTask = Engine::Task<std::shared_ptr<Engine::Texture2D>>;
    using TextureDone = std::function<void(std::shared_ptr<Engine::Texture2D>)>;
    TextureTask GetTextureFromLocal(const std::string&, const std::string&, Engine::CancellationToken, TextureDone,
                                    Failed, bool) override {
        co_return nullptr;
    }
    TextureTask GetTextureFromUrl(const std::string&, const std::string&, Engine::CancellationToken, TextureDone, Failed,
                                  bool) override {
        co_return nullptr;
    }
    TextureTask GetTextureFromCdn(const std::string&, const std::string&, Engine::CancellationToken, TextureDone, Failed,
                                  bool) override {
        co_return nullptr;
    }
    Engine::Task<std::optional<Bytes>> GetFileFromLocal(const std::string&, const std::string&,
                                                        Engine::CancellationToken, std::function<void(const Bytes&)>,
                                                        Failed) override {
        co_return std::nullopt;
    }
    Engine::Task<std::optional<Bytes>> GetFileFromCdn(const std::string&, const std::string&,
                                                      Engine::CancellationToken, std::function<void(const Bytes&)>,
                                                      Failed) override {
        co_return std::nullopt;
    }
    void WriteToCache(const std::string&, const std::string&, const Bytes&) override {}
    std::string CachedAssetPath(const std::string&) override { return ""; }
    void ClearCache() override {}
};

TEST_F(RemoteConfigManagerTest, DevelopmentOverrideServesFirstAndLoadingWaitsForIt) {
    Engine::Application::SetDevelopmentBuild(true);
    TableFilesLoader files;
    files.frames = 200;  // slower than the backend's update
    files.files["http://dev.local/cfg/ab_marker.json"] = "dev";
    files.files["http://dev.local/cfg/once.json"] = "first";
    // The locator gets a pointer to this local, so the loader has to outlive the downloads that
    // the manager starts through it.
    Tavrick::ServiceLocator::Bind<Tavrick::IFilesLoader>(&files);
    Tavrick::FirebaseSDK::DevelopmentRemoteConfigManager override;
    override._url = "http://dev.local/cfg";
    // The flag tells whether a value is dropped after its first read: "once" is served a single
    // time, "ab_marker" on each read. "missing" has no entry in the loader's table and makes the
    // override's status Failed.
    override._removeVars = {{"ab_marker", false}, {"once", true}, {"missing", false}};
    // Made without loading, because the override has to be attached before Load runs; otherwise
    // loading would not wait for it.
    MakeRemote(false);
    remote->_developmentRemoteConfig = &override;
    remote->Load();
    // Thirty frames are enough for the backend's update but far fewer than the 200 each download
    // takes, which exposes the state where one is finished and the other is not.
    StepFrames(30);
    EXPECT_EQ(remote->CurrentStage(), Stage::ConfigUpdateCompleted);
    EXPECT_FALSE(remote->IsLoaded());  // the override is still downloading
    ASSERT_TRUE(StepUntil([&] { return remote->IsLoaded(); }, 400));
    EXPECT_EQ(override.Status(), Tavrick::FirebaseSDK::DevRemoteConfigLoadStatus::Failed);  // one file missing
    EXPECT_TRUE(logs.Has(LogType::Log, "<color='red'>DevRemoteConfig: missing not loaded!</color>"));
    // The files that did arrive are served even though the override as a whole counts as failed,
    // and they win over the backend's value.
    EXPECT_EQ(remote->GetValue("ab_marker"), "dev");
    EXPECT_EQ(remote->GetValue("once"), "first");
    EXPECT_EQ(remote->GetValue("once"), "");  // the backend has no such key
    EXPECT_TRUE(logs.Has(LogType::Log, "FirebaseRemoteConfigManager LoadComplete"));
}

}  // namespace
