// The whole first scene in this process, on its own data folder: start-up, a little play, and
// the player's forget-me. What is left must be what a new install has: nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "analytics/consent/GDPRService.h"
#include "app/Registration.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "engine/testing/EngineTest.h"
#include "engine/web/Web.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/contracts/IFilesLoader.h"
#include "framework/saves/ISaveService.h"
#include "framework/services/ServiceLocator.h"
#include "framework/startup/Loader.h"
#include "platform/FirebaseRemoteConfig.h"
#include "tests/engine/web/LoopbackServer.h"

namespace fs = std::filesystem;

namespace {

class ForgetMeRunTest : public Engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tavrick::ServiceLocator::ResetForTests();
        // One loopback host answers the collector, the metrics endpoint, remote configuration
        // and a banner download.
        server.SetResponder([](const Engine::Testing::LoopbackServer::Received& r, int) {
            if (r.path.rfind("/remote", 0) == 0) return std::make_pair(200, std::string(R"({"ab_marker":"B"})"));
            if (r.path.rfind("/banner", 0) == 0) return std::make_pair(200, std::string("banner bytes"));
            return std::make_pair(200, std::string("{}"));
        });
        setenv("TAVRICK_COLLECT_URL", server.Url("/stat_core/trdqueue.php").c_str(), 1);
        setenv("TAVRICK_METRICS_URL", server.Url("/").c_str(), 1);
        Platform::FirebaseRemoteConfig::SetFetchUrl(server.Url("/remote"));
    }
    void TearDown() override {
        unsetenv("TAVRICK_COLLECT_URL");
        unsetenv("TAVRICK_METRICS_URL");
        Engine::Reset();
        Tavrick::ServiceLocator::ResetForTests();
        EngineTest::TearDown();
    }
    bool Pump(const std::function<bool()>& done, int frames = 1800) {
        return StepUntil(
            [&] {
                Engine::Web::WaitForActivity(0.002);
                return done();
            },
            frames);
    }
    std::vector<std::string> DataFiles() const {
        std::vector<std::string> files;
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(dataDir, ec))
            if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), dataDir).string());
        std::sort(files.begin(), files.end());
        return files;
    }
    static bool Has(const std::vector<std::string>& files, const std::string& prefix) {
        return std::any_of(files.begin(), files.end(), [&](const std::string& f) { return f.rfind(prefix, 0) == 0; });
    }

    Engine::Testing::LoopbackServer server;
};

TEST_F(ForgetMeRunTest, AStartUpPlayAndForgetMeLeaveWhatANewInstallHas) {
    Tavrick::App::RegisterAll();
    Engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(Pump([] {
        auto* loader = Tavrick::ServiceLocator::Get<Tavrick::Loader>(true);
        return Engine::SceneManager::GetActiveScene().buildIndex() == 1 && loader && loader->IsLoadingComplete();
    })) << logs.Dump();

    // Play: events, a banner kept in the content cache, a save, a pause that plans the reminder.
    auto* analytics = Tavrick::ServiceLocator::Get<Tavrick::Analytics::IAnalyticsManager>();
    ASSERT_NE(analytics, nullptr);
    analytics->LevelStarted(1, "default");
    analytics->LevelCompleted(1, "default", 3);
    auto* files = Tavrick::ServiceLocator::Get<Tavrick::IFilesLoader>();
    ASSERT_NE(files, nullptr);
    bool downloaded = false;
    Engine::RunTask([](Tavrick::IFilesLoader* f, std::string url, bool* done) -> Engine::Task<void> {
        (void)co_await f->GetFileFromUrl(url, "banners", {}, nullptr, nullptr);
        *done = true;
    }(files, server.Url("/banner.txt"), &downloaded));
    ASSERT_TRUE(Pump([&] { return downloaded; }));
    StepSeconds(3);
    Tavrick::ServiceLocator::Get<Tavrick::Saves::ISaveService>()->Save(true);
    Engine::SendApplicationPause(true);
    Engine::SendApplicationPause(false);
    Engine::PlayerPrefs::Save();
    ASSERT_TRUE(Pump([&] {
        const auto now = DataFiles();
        return Has(now, "save.json") && Has(now, "Cache/") && Has(now, "RemoteConfig/activated.json") &&
               Has(now, "trdsdk/");
    }, 600)) << ::testing::PrintToString(DataFiles());

    Engine::RunTask(Tavrick::GDPR::GDPRService::ForgetMe());
    ASSERT_TRUE(Pump([] { return Engine::Application::quitRequested(); })) << logs.Dump();
    // As the runner ends a run.
    Engine::SendApplicationQuit();
    Engine::PlayerPrefs::Save();
    Engine::Reset();

    EXPECT_EQ(DataFiles(), std::vector<std::string>{});
    EXPECT_FALSE(logs.HasSubstring(Engine::LogType::Warning, "the forget-me request did not complete")) << logs.Dump();
}

}  // namespace
