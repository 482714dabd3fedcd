/*
 * Gives each test a reset engine and drives it one frame at a time. SetUp and TearDown both reset
 * the engine, so objects neither arrive from an earlier test nor stay for a later one. The
 * stepping helpers all end in Step, which moves the fixed wall clock and the engine by the same
 * dt.
 */
#include "engine/testing/EngineTest.h"

#include <filesystem>
#include <random>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Engine {

void EngineTest::SetUp() {
    Engine::Reset();
    Debug::SetConsoleLevel(LogType::Warning);
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path() /
                ("tavrick-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(base);
    dataDir = base.string();
    Application::SetPersistentDataPath(dataDir);
    Application::ResetState();
    SystemInfo::ResetState();
    Screen::ResetState();
    // Has to follow SetPersistentDataPath, or the preferences would be read from the previous
    // folder.
    PlayerPrefs::Reload();
    Clock::SetFixed(DateTime::FromParts(2026, 1, 1, 12, 0, 0));
    Random::InitState(1);
    logs.Clear();
}

void EngineTest::TearDown() {
    Engine::Reset();
    Clock::UseSystemClock();
    // The error_code overload keeps a failed removal from throwing out of the teardown.
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

void EngineTest::Step(float dt) {
    // Wall clock moves with the frames so real-time code sees time pass.
    Clock::Advance(TimeSpan::FromSeconds(dt));
    Engine::Step(dt);
}

void EngineTest::StepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

void EngineTest::StepSeconds(double seconds, float dt) {
    // The nanosecond of slack keeps a rounding error in the summed time from costing one more
    // frame.
    double end = Time::unscaledTime + seconds - 1e-9;
    while (Time::unscaledTime < end) Step(dt);
}

bool EngineTest::StepUntil(const std::function<bool()>& done, int maxFrames, float dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step(dt);
    }
    // Asked once more, so a condition met by the very last frame still counts.
    return done();
}

void EngineTest::FeedInput(std::function<void()> feed) {
    // Before the input facility's own hook, so what a feed sets is read in the same frame.
    AddFrameHook(FramePhase::Input, std::move(feed), HookOrder::ScriptedInput);
}

void EngineTest::RestartPreferences() { PlayerPrefs::Reload(); }

}  // namespace Engine
