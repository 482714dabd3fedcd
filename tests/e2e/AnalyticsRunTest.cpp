// A headless run reaches a real collector and metrics endpoint set through the environment.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/e2e/GameRun.h"
#include "tests/engine/web/LoopbackServer.h"

namespace {

using namespace TavrickE2E;

TEST(AnalyticsRunTest, SeventySecondsReachTheCollectorAndTheMetricsEndpoint) {
    Engine::Testing::LoopbackServer server;
    const DataFolder dir("analytics");
    // The addresses are quoted so that they reach the program whole as environment values.
    const std::string env = "TAVRICK_COLLECT_URL='" + server.Url("/stat_core/trdqueue.php") +
                            "' TAVRICK_METRICS_URL='" + server.Url("/") + "'";
    const std::string output = RunGame(dir.path(), "--seconds 70", env).output;

    std::vector<std::string> uploaded, metrics;
    for (const auto& request : server.Requests()) {
        // rfind with position 0 tests for a prefix: it matches only when the path begins with this
        // text.
        if (request.method == "POST" && request.path.rfind("/stat_core/trdqueue.php?app_name=TVRK_prod&bulk", 0) == 0) {
            // Parsing without exceptions yields a discarded value on bad input, which is no
            // object, so the assertion below fails and prints the body.
            auto body = nlohmann::json::parse(request.body, nullptr, false);
            ASSERT_TRUE(body.is_object() && body["eventList"].is_array()) << request.body;
            for (const auto& record : body["eventList"]) uploaded.push_back(record["eventName"].get<std::string>());
        } else if (request.method == "GET" && request.path.rfind("/input?appid=Tavrick%20GooglePlay&eventid=", 0) == 0) {
            // Skips the eight characters of "eventid=" and keeps the rest of the path, so the
            // event name compares directly.
            metrics.push_back(request.path.substr(request.path.find("eventid=") + 8));
        }
    }
    // Looks for a name anywhere in the list, because the checks depend neither on arrival order
    // nor on how often an event was sent.
    auto has = [](const std::vector<std::string>& list, const char* name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    EXPECT_TRUE(has(uploaded, "tk_loading_start")) << output;
    EXPECT_TRUE(has(uploaded, "tk_loading_configs")) << output;
    EXPECT_TRUE(has(uploaded, "tk_loading_end")) << output;
    EXPECT_TRUE(has(metrics, "tk_loading_start")) << output;
    EXPECT_NE(output.find("analytics: TavrickDataLake(Clone) received "), std::string::npos) << output;
    EXPECT_NE(output.find("remote config: defaults"), std::string::npos) << output;
}

}  // namespace
