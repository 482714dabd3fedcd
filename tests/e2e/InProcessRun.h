#pragma once

// The game's start-up inside the test process with one loopback host for everything it reaches.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/FirebaseRemoteConfig.h"
#include "tests/e2e/InProcessGame.h"
#include "tests/engine/web/LoopbackServer.h"

namespace E2E {

namespace fs = std::filesystem;

/// The whole first scene in this process, on its own data folder, with one loopback host for
/// the collector, the metrics endpoint, remote configuration and downloads.
class InProcessRun : public TavrickE2E::InProcessGame {
protected:
    void SetUp() override {
        InProcessGame::SetUp();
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
        InProcessGame::TearDown();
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
        return std::any_of(files.begin(), files.end(),
                           [&](const std::string& f) { return f.rfind(prefix, 0) == 0; });
    }

    Engine::Testing::LoopbackServer server;
};

}  // namespace E2E
