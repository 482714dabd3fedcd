// The whole first scene in this process, on its own data folder: start-up, a little play, and
// the player's forget-me. What is left must be what a new install has: nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "analytics/consent/GDPRService.h"
#include "app/Registration.h"
#include "content/sound/ButtonSound.h"
#include "content/sound/MusicService.h"
#include "content/sound/SoundService.h"
#include "content/tutorial/TutorialManager.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "engine/io/File.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/web/Web.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/contracts/IFilesLoader.h"
#include "framework/saves/ISaveService.h"
#include "framework/services/MonoHelper.h"
#include "framework/services/ServiceLocator.h"
#include "framework/startup/Loader.h"
#include "framework/startup/ProjectEntryPoint.h"
#include "platform/FirebaseRemoteConfig.h"
#include "tests/e2e/InProcessGame.h"
#include "tests/engine/web/LoopbackServer.h"

namespace fs = std::filesystem;

namespace {

// Starts the game against a loopback server and checks what reaches the disk. The fixture points
// the game's addresses at the server before start-up, and DataFiles with Has turn the data folder
// into a list that can be searched by prefix. The first test fills the folder, runs the forget-me
// through to the quit and expects no files; the second follows a click to a playing sound and two
// settings into the saved data. Waits go through Pump, because downloads and writes need not end
// in the frame that began them.
class ForgetMeRunTest : public TavrickE2E::InProcessGame {
protected:
    void SetUp() override {
        InProcessGame::SetUp();
        // One loopback host answers the collector, the metrics endpoint, remote configuration
        // and a banner download.
        server.SetResponder([](const Engine::Testing::LoopbackServer::Received& r, int) {
            // A match at position 0 is a prefix test, so "/banner.txt" gets the banner bytes
            // below; a path matching neither prefix falls through to an empty JSON object.
            if (r.path.rfind("/remote", 0) == 0)
                return std::make_pair(200, std::string(R"({"ab_marker":"B"})"));
            if (r.path.rfind("/banner", 0) == 0) return std::make_pair(200, std::string("banner bytes"));
            return std::make_pair(200, std::string("{}"));
        });
        // These variables belong to the whole process, so they must be in place before StartUp and
        // are taken away again in TearDown.
        setenv("TAVRICK_COLLECT_URL", server.Url("/stat_core/trdqueue.php").c_str(), 1);
        setenv("TAVRICK_METRICS_URL", server.Url("/").c_str(), 1);
        Platform::FirebaseRemoteConfig::SetFetchUrl(server.Url("/remote"));
    }
    void TearDown() override {
        unsetenv("TAVRICK_COLLECT_URL");
        unsetenv("TAVRICK_METRICS_URL");
        // The base shuts the engine down here, while the server member still exists: it goes only
        // with the fixture itself.
        InProcessGame::TearDown();
    }
    std::vector<std::string> DataFiles() const {
        std::vector<std::string> files;
        std::error_code ec;
        // With the error code, a folder that cannot be opened gives an empty list instead of an
        // exception. Directories are left out, so empty ones may remain without counting as data.
        for (const auto& entry : fs::recursive_directory_iterator(dataDir, ec))
            if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), dataDir).string());
        std::sort(files.begin(), files.end());
        return files;
    }
    static bool Has(const std::vector<std::string>& files, const std::string& prefix) {
        // "Cache/" matches any file below that folder, while "save.json" would also match a longer
        // name that begins with it.
        return std::any_of(files.begin(), files.end(),
                           [&](const std::string& f) { return f.rfind(prefix, 0) == 0; });
    }

    Engine::Testing::LoopbackServer server;
};

TEST_F(ForgetMeRunTest, AStartUpPlayAndForgetMeLeaveWhatANewInstallHas) {
    ASSERT_TRUE(StartUp());

    // Play: events, a banner kept in the content cache, a save, a pause that plans the reminder.
    auto* analytics = Tavrick::ServiceLocator::Get<Tavrick::Analytics::IAnalyticsManager>();
    ASSERT_NE(analytics, nullptr);
    analytics->LevelStarted(1, "default");
    analytics->LevelCompleted(1, "default", 3);
    auto* files = Tavrick::ServiceLocator::Get<Tavrick::IFilesLoader>();
    ASSERT_NE(files, nullptr);
    bool downloaded = false;
    // The lambda captures nothing and takes its values as parameters, because a coroutine keeps
    // its parameters in its own frame, while captures would vanish with the temporary lambda at
    // the end of this statement. The flag stays a pointer to the local, which the wait below keeps
    // alive until it is set.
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
    // All four kinds of file must be present at once before the forget-me; otherwise the empty
    // list at the end could pass merely because nothing had been written.
    ASSERT_TRUE(Pump([&] {
        const auto now = DataFiles();
        return Has(now, "save.json") && Has(now, "Cache/") && Has(now, "RemoteConfig/activated.json") &&
               Has(now, "trdsdk/");
    })) << ::testing::PrintToString(DataFiles());

    Engine::RunTask(Tavrick::GDPR::GDPRService::ForgetMe());
    // The quit request marks the end of the wait, as the task's own result is not kept.
    ASSERT_TRUE(Pump([] { return Engine::Application::quitRequested(); })) << logs.Dump();
    // As the runner ends a run.
    Engine::SendApplicationQuit();
    Engine::PlayerPrefs::Save();
    // The folder is listed only after the quit, the preferences' save and the reset, so a file
    // written again by any of these steps fails the test.
    Engine::Reset();

    EXPECT_EQ(DataFiles(), std::vector<std::string>{});
    // An empty folder says nothing about the request itself, so its outcome is checked through the
    // log.
    EXPECT_FALSE(logs.HasSubstring(Engine::LogType::Warning, "the forget-me request did not complete"))
        << logs.Dump();
}

TEST_F(ForgetMeRunTest, TheFirstSceneHoldsTheSoundMusicAndTutorialServices) {
    ASSERT_TRUE(StartUp());
    // The cast reaches members used below on the concrete service. It gives null for a missing
    // service as well as for another type, and the assertion after the lookups catches both.
    auto* sounds = dynamic_cast<Tavrick::Audio::SoundService*>(
        Tavrick::ServiceLocator::Get<Tavrick::Audio::ISoundService>());
    auto* music = Tavrick::ServiceLocator::Get<Tavrick::Audio::IMusicService>();
    auto* tutorial = Tavrick::ServiceLocator::Get<Tavrick::Tutorial::ITutorialManager>();
    ASSERT_TRUE(sounds && music && tutorial);
    EXPECT_TRUE(sounds->IsLoaded());
    EXPECT_TRUE(sounds->AllSoundsPreloadComplete());
    EXPECT_FALSE(logs.HasSubstring(Engine::LogType::Error, "SoundsService")) << logs.Dump();
    EXPECT_TRUE(tutorial->IsLoaded());

    // A sound button of a later scene finds the service and plays the shipped entry.
    Engine::GameObject* buttonObject = Engine::GameObject::Create<Engine::RectTransform>("PlayButton");
    buttonObject->AddComponent<Engine::Image>();
    auto* button = buttonObject->AddComponent<Engine::Button>();
    buttonObject->AddComponent<Tavrick::Audio::ButtonSound>()->soundId = "click";
    // The sound id is set before this frame runs, and the click comes after it.
    Step();
    ASSERT_TRUE(Engine::EventSystem::Click(button));
    EXPECT_EQ(sounds->PlayingAudioSources().size(), 1u) << logs.Dump();

    // The player's switches and progress reach the save and the preferences.
    music->SetMusicToogle(false);
    // The stored value is inverted: switching the music off writes 1. The default of -1 tells a
    // key that was never written from a stored 0 or 1.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Tavrick::Audio::MusicService::PREF_KEY, -1), 1);
    Tavrick::ServiceLocator::Get<Tavrick::Saves::ISaveService>()->Save(true);
    ASSERT_TRUE(Pump([&] {
        auto text = Engine::File::Read(dataDir + "/save.json");
        // A file that cannot be read yet counts as not done, and both keys must appear in the same
        // read.
        return text && text->find("\"sound_manager\"") != std::string::npos &&
               text->find("\"tutorial-progress\"") != std::string::npos;
    })) << Engine::File::Read(dataDir + "/save.json").value_or("<no save>");
}

}  // namespace
