#include "app/FrameTimes.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "game/levels/flow/GameController.h"
#include "game/levels/progression/ILevelController.h"
#include "game/levels/progression/LevelType.h"
#include "game/levels/states/MainUIStatesController.h"

namespace Tavrick::App {

namespace {

struct Timings {
    // Step times in seconds, by what the frame showed; the order of first appearance is kept
    // so the report reads as the run went.
    std::map<std::string, std::vector<double>> byKind;
    std::vector<std::string> order;
    Engine::Ref<GameController> controller;
    Engine::Ref<UI::States::MainUIStatesController> states;
    // From the start of the first frame timed to the end of the first frame of the game scene.
    std::chrono::steady_clock::time_point firstStart{};
    double toFirstGameFrame = -1;
    long framesToFirstGame = 0;
};

Timings& State() {
    static Timings t;
    return t;
}

std::string FrameKind(Timings& t) {
    // Looked up once the game scene is in, then held: a scene search every frame would cost
    // more than many a frame.
    if (!t.states) t.states = Engine::FindObjectOfType<UI::States::MainUIStatesController>();
    if (!t.controller) t.controller = Engine::FindObjectOfType<GameController>();
    const UI::States::MainUIStatesController* states = t.states.Get();
    const GameController* controller = t.controller.Get();
    if (!states || !controller) return "start-up";
    if (states->CurrentState() != UI::States::MainUIState::InGame) return "menus";
    const ILevelController* level = controller->CurrentLevel();
    return level ? EnumToString(level->LevelType()) : "menus";
}

double Percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    const size_t at = static_cast<size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(at, sorted.size() - 1)];
}

}  // namespace

void StepTimed(float dt, bool record) {
    if (!record) {
        Engine::Step(dt);
        return;
    }
    Timings& t = State();
    std::string kind = FrameKind(t);
    const auto start = std::chrono::steady_clock::now();
    Engine::Step(dt);
    const auto end = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(end - start).count();
    if (t.order.empty()) t.firstStart = start;
    if (t.toFirstGameFrame < 0) {
        ++t.framesToFirstGame;
        if (kind != "start-up") t.toFirstGameFrame = std::chrono::duration<double>(end - t.firstStart).count();
    }
    auto [it, fresh] = t.byKind.try_emplace(kind);
    if (fresh) t.order.push_back(std::move(kind));
    it->second.push_back(seconds);
}

void PrintFrameTimes() {
    Timings& t = State();
    if (t.order.empty()) return;
    std::printf("frame times (Engine::Step alone, ms)\n");
    if (t.toFirstGameFrame >= 0)
        std::printf("  first game frame: frame %ld, %.3f s after the first\n", t.framesToFirstGame,
                    t.toFirstGameFrame);
    for (const std::string& kind : t.order) {
        std::vector<double> sorted = t.byKind[kind];
        std::sort(sorted.begin(), sorted.end());
        const auto over = [&](double ms) {
            return sorted.end() - std::upper_bound(sorted.begin(), sorted.end(), ms / 1000.0);
        };
        std::printf("  %-10s %7zu frames  median %.3f  p99 %.3f  max %.3f  >16.7ms %ld  >4ms %ld\n", kind.c_str(),
                    sorted.size(), Percentile(sorted, 0.5) * 1000.0, Percentile(sorted, 0.99) * 1000.0,
                    sorted.back() * 1000.0, static_cast<long>(over(16.7)), static_cast<long>(over(4.0)));
    }
}

}  // namespace Tavrick::App
