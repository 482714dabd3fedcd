#pragma once

// The game's start-up inside the test process, as the runner brings it up.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/Registration.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/testing/EngineTest.h"
#include "engine/web/Web.h"
#include "framework/services/MonoHelper.h"
#include "framework/services/ServiceLocator.h"
#include "framework/startup/Loader.h"
#include "framework/startup/ProjectEntryPoint.h"
#include "platform/FirebaseRemoteConfig.h"
#include "tests/engine/web/LoopbackServer.h"

namespace E2E {

namespace fs = std::filesystem;

/// The whole first scene in this process, on its own data folder, with one loopback host for
/// the collector, the metrics endpoint, remote configuration and downloads.
class InProcessRun : public Engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // What a fresh process starts with.
        Tavrick::ServiceLocator::ResetForTests();
        Tavrick::MonoHelper::ResetForTests();
        Tavrick::Loader::ResetForTests();
        Tavrick::ProjectEntryPoint::ResetForTests();
        // One loopback host answers the collector, the metrics endpoint, remote configuration
        // and a banner download.
        server.SetResponder([](const Engine::Testing::LoopbackServer::Received& r, int) {
            if (r.path.rfind("/remote", 0) == 0)
                return std::make_pair(200, std::string(R"({"ab_marker":"B"})"));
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
    /// Frames until `done` holds, bounded by real time rather than by a count of frames: on a
    /// loaded machine the transfer thread may start late.
    bool Pump(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Engine::Web::WaitForActivity(0.002);
            Step();
        }
        return true;
    }
    std::vector<std::string> DataFiles() const {
        std::vector<std::string> files;
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(dataDir, ec))
            if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), dataDir).string());
        std::sort(files.begin(), files.end());
        return files;
    }
    /// Brings up the first scene as the runner does and waits for the game scene.
    ::testing::AssertionResult StartUp() {
        Tavrick::App::RegisterAll();
        Engine::SceneManager::LoadScene(0);
        if (Pump([] {
                auto* loader = Tavrick::ServiceLocator::Get<Tavrick::Loader>(true);
                return Engine::SceneManager::GetActiveScene().buildIndex() == 1 && loader &&
                       loader->IsLoadingComplete();
            }))
            return ::testing::AssertionSuccess();
        std::string notLoaded;
        if (auto* loader = Tavrick::ServiceLocator::Get<Tavrick::Loader>(true))
            loader->CheckAllServicesLoaded(notLoaded);
        return ::testing::AssertionFailure()
               << "start-up did not end; not loaded: " << notLoaded << " active scene "
               << Engine::SceneManager::GetActiveScene().buildIndex() << " quit "
               << Engine::Application::quitRequested() << "\n"
               << Engine::DumpHierarchy() << logs.Dump();
    }
    static bool Has(const std::vector<std::string>& files, const std::string& prefix) {
        return std::any_of(files.begin(), files.end(),
                           [&](const std::string& f) { return f.rfind(prefix, 0) == 0; });
    }

    Engine::Testing::LoopbackServer server;
};

}  // namespace E2E
