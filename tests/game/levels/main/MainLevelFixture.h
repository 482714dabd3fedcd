#pragma once

// Main-level test helpers: a haptics counter, an analytics recorder that keeps the parameters,
// and a short sublevel layout (a 60 m street, two checkpoints, a fire point with spots).

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "game/levels/settings/IVibrationService.h"
#include "tests/analytics/RecordingAnalytics.h"

namespace MainLevelTest {

class CountingHaptics : public Tavrick::IVibrationService {
public:
    int selections = 0;
    bool IsOn() const override { return true; }
    void Toggle(bool) override {}
    void Warning() override {}
    void Failure() override {}
    void Success() override {}
    void Light() override {}
    void Medium() override {}
    void Heavy() override {}
    void Default() override {}
    void Vibrate() override {}
    void Selection() override { ++selections; }
};

/// Keeps each custom event with its "pr_level" parameter (-1 without one).
class LevelAnalytics : public AnalyticsTest::RecordingAnalytics {
public:
    std::vector<std::pair<std::string, int>> withLevel;
    void CustomEvent(const std::string& key, int amount, const P& parameters) override {
        RecordingAnalytics::CustomEvent(key, amount, parameters);
        int level = -1;
        if (parameters.is_object() && parameters.contains("pr_level") && parameters["pr_level"].is_number_integer())
            level = parameters["pr_level"].get<int>();
        withLevel.emplace_back(key, level);
    }
    static LevelAnalytics* Bind() {
        auto* r = Engine::GameObject::Create("LevelAnalytics")->AddComponent<LevelAnalytics>();
        Tavrick::ServiceLocator::Bind<Tavrick::Analytics::IAnalyticsManager>(r);
        return r;
    }
};

/// A short street along +z: spawn at the origin, arrows every 15 m, checkpoints at 20 m and
/// 40 m, the fire trigger at 60 m, `spots` spots 9 m beyond it; `wall` closes the street at 30 m.
inline std::string ShortStreet(int spots = 2, bool checkpoints = true, bool sendSpotEvents = false, bool wall = false) {
    auto v = [](double x, double y, double z) { return "{\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) +
                                                       ",\"z\":" + std::to_string(z) + "}"; };
    auto box = [&](double cx, double cy, double cz, double sx, double sy, double sz) {
        return "{\"center\":" + v(cx, cy, cz) + ",\"size\":" + v(sx, sy, sz) + "}";
    };
    std::string s = "{\"name\":\"Street\",\"spawn\":{\"position\":" + v(0, 0, 0) + "},";
    s += "\"ground\":" + box(0, -0.5, 40, 60, 1, 160) + ",";
    s += "\"blocks\":[" + box(-12, 4, 30, 10, 8, 100) + "," + box(12, 4, 30, 10, 8, 100) + "],";
    s += "\"arrows\":[" + v(0, 0.7, 15) + "," + v(0, 2.5, 30) + "," + v(0, -1, 45) + "],";
    s += "\"barriers\":[" + (wall ? box(0, 1, 30, 14, 2, 1) : box(-5, 1, 30, 2, 2, 1)) + "],";
    s += "\"traffic\":[{\"position\":" + v(5, 0, 25) + ",\"steer\":0.5}],";
    s += std::string("\"checkpoints\":[") + (checkpoints ? box(0, 2, 20, 14, 4, 2) + "," + box(0, 2, 40, 14, 4, 2) : "") +
         "],";
    s += "\"fire\":{\"trigger\":" + box(0, 1.5, 60, 14, 3, 4) + ",\"pump\":{\"position\":" + v(0, 2.2, 57) + "},";
    s += "\"spots\":[";
    for (int i = 0; i < spots; ++i)
        s += std::string(i ? "," : "") + "{\"position\":" + v(spots == 1 ? 0.0 : -3 + 6.0 * i / (spots - 1), 2.2, 66) + "}";
    s += std::string("],\"sendSpotEvents\":") + (sendSpotEvents ? "true" : "false") + "},";
    s += "\"keySlot\":{\"position\":" + v(0, 0.5, 30) + "}}";
    return s;
}

}  // namespace MainLevelTest
