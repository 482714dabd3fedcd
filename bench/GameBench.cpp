// bench-libs: tavrick_app
// The whole game as the runner plays it: every service the runner registers, the scripted
// player, a data folder of its own (removed when the program ends). In file order:
// Frame figures are of `Engine::Step` alone, the scripted player's look at the screen apart.
// BM_StartUpToFirstGameFrame: from loading the first scene to the end of the game scene's
// first frame (frames, the first game frame's time and allocations).
// BM_LevelKindFrames: ten levels played through whole attempts by the scripted player (the
// main level's driving, fire and key pickup included); per level kind and for the menus: frames,
// median and 99th-percentile frame time, and the frames that allocate (target: none in steady
// play: the frames of an attempt after its first second; "quiet" ones besides had no new action
// of the player for 10 frames).
// BM_MainLevelFireFrame: of those, the main level's frames at the fire.
// BM_WalletAddCurrency: one `AddCurrency` in the running game: the real analytics service with
// its seven outlets, the real save service, the game's counters and observers (target: at most
// 2 us).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/LevelRunReport.h"
#include "app/Registration.h"
#include "app/autoplay/LevelCompleteDriver.h"
#include "app/autoplay/ScriptedPlayer.h"
#include "bench/AllocationCounter.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/fire/FireController.h"
#include "game/levels/fire/FirePumpController.h"
#include "game/levels/flow/GameController.h"
#include "game/levels/main/LevelController.h"
#include "game/levels/main/MainLevel.h"
#include "game/levels/progression/ILevelController.h"
#include "game/levels/states/MainUIStatesController.h"
#include "tests/e2e/DataFolder.h"

namespace {

using Tavrick::CURRENCY;
using Tavrick::LevelType;
using Tavrick::PLACE;
using Tavrick::REASON;
using Tavrick::UI::States::MainUIState;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kGameSceneIndex = 1;

/// One game for the whole program: the runner's start-up is made once per process.
class Game {
public:
    Game() {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::SetPersistentDataPath(folder_.path().string());
        Engine::Random::InitState(1);
        Tavrick::App::RegisterAll();
        Tavrick::Autoplay::AddStandardDrivers(player_);
        Tavrick::Autoplay::AddLevelCompleteDrivers(player_, Tavrick::Autoplay::RewardChoice::Claim);
        Tavrick::Autoplay::AddLevelDrivers(player_, 0);
    }
    /// Ends the game as the runner does; once, however often it is asked.
    void TearDown() {
        if (tornDown_) return;
        tornDown_ = true;
        Engine::Reset();
    }

    bool Started() const { return started_; }
    void LoadFirstScene() {
        started_ = true;
        Engine::SceneManager::LoadScene(0);
    }
    bool InGameScene() const {
        return Engine::SceneManager::GetActiveScene().buildIndex() == kGameSceneIndex;
    }
    /// One frame as the runner makes it: the player looks and acts, then the engine steps.
    void Frame() {
        player_.Tick();
        Engine::Step(kFrame);
    }
    /// The same, with only the engine's step timed and its allocations counted: the scripted
    /// player stands for the person holding the phone, not for the game.
    void TimedFrame(double& micros, long& allocations) {
        player_.Tick();
        const long before = Tavrick::Bench::Allocations();
        const auto start = std::chrono::steady_clock::now();
        Engine::Step(kFrame);
        micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        allocations = Tavrick::Bench::Allocations() - before;
    }
    /// Started and in the game scene, a second in.
    bool EnsureInGame() {
        if (!started_) LoadFirstScene();
        for (int i = 0; i < 10000 && !InGameScene(); ++i) Frame();
        for (int i = 0; i < 60; ++i) Frame();
        return InGameScene();
    }
    const Tavrick::Autoplay::ScriptedPlayer& Player() const { return player_; }

private:
    TavrickE2E::DataFolder folder_{"bench-game"};
    Tavrick::Autoplay::ScriptedPlayer player_;
    bool started_ = false;
    bool tornDown_ = false;
};

Game& TheGame() {
    static Game game;
    return game;
}

/// Called at the end of each benchmark: the game ends at exit before anything it used is gone
/// (a handler registered later runs earlier than what was made before it).
void TearDownAtExit() {
    std::atexit([] { TheGame().TearDown(); });
}

void BM_StartUpToFirstGameFrame(benchmark::State& state) {
    Game& game = TheGame();
    if (game.Started()) {
        state.SkipWithError("the game already started in this process (run this benchmark first)");
        return;
    }
    long frames = 0;
    double firstFrameMicros = 0;
    long firstFrameAllocations = 0;
    for (auto _ : state) {
        game.LoadFirstScene();
        while (frames < 10000 && !game.InGameScene()) {
            game.Frame();
            ++frames;
        }
        game.TimedFrame(firstFrameMicros, firstFrameAllocations);
        ++frames;
    }
    if (!game.InGameScene()) state.SkipWithError("the game scene never loaded");
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["first_game_frame_us"] = firstFrameMicros;
    state.counters["first_game_frame_allocs"] = static_cast<double>(firstFrameAllocations);
    TearDownAtExit();
}
BENCHMARK(BM_StartUpToFirstGameFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

/// What the frames of one level kind (or of the menus) cost.
struct KindFrames {
    std::vector<double> micros;
    long frames = 0;
    long allocatingFrames = 0;
    long allocations = 0;
    long steadyFrames = 0;
    long steadyAllocatingFrames = 0;
    long steadyAllocations = 0;
    long quietFrames = 0;
    long quietAllocatingFrames = 0;
    long mostInOneFrame = 0;

    void Add(double frameMicros, long frameAllocations, bool steady, bool quiet) {
        if (micros.size() < micros.capacity()) micros.push_back(frameMicros);
        ++frames;
        allocations += frameAllocations;
        allocatingFrames += frameAllocations > 0;
        mostInOneFrame = std::max(mostInOneFrame, frameAllocations);
        if (!steady) return;
        ++steadyFrames;
        steadyAllocations += frameAllocations;
        steadyAllocatingFrames += frameAllocations > 0;
        if (!quiet) return;
        ++quietFrames;
        quietAllocatingFrames += frameAllocations > 0;
    }
};

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<size_t>(p * static_cast<double>(values.size() - 1));
    return values[index];
}

// The main level's two phases, counted besides the whole level.
constexpr int kMainDriving = 10;
constexpr int kMainFire = 11;

const char* KindName(int kind) {
    static const std::array<const char*, 6> names{"Main",     "Tangle",   "Sorter",
                                                  "Shooting", "Overload", "Bonus"};
    if (kind == kMainDriving) return "MainDriving";
    if (kind == kMainFire) return "MainFire";
    return kind >= 0 && kind < static_cast<int>(names.size()) ? names[static_cast<size_t>(kind)] : "Menus";
}

/// Whether the main level's hose is in hand: the truck reached the fire.
bool AtTheFire(const Tavrick::ILevelController* level) {
    const auto* main = dynamic_cast<const Tavrick::Game::Levels::LevelController*>(level);
    if (!main) return false;
    const Tavrick::Game::Levels::MainLevel* sub = main->CurrentSubLevel();
    const auto* fire = sub ? sub->firePoint.Get() : nullptr;
    return fire && fire->FirePump() && fire->FirePump()->_isActive;
}

/// The frames of the main level at the fire, kept for BM_MainLevelFireFrame.
KindFrames g_fireFrames;

void BM_LevelKindFrames(benchmark::State& state) {
    Game& game = TheGame();
    if (!game.EnsureInGame()) {
        state.SkipWithError("the game scene never loaded");
        return;
    }
    auto* controller = Engine::FindObjectOfType<Tavrick::GameController>();
    auto* states = Engine::FindObjectOfType<Tavrick::UI::States::MainUIStatesController>();
    if (!controller || !states) {
        state.SkipWithError("no game controller or UI states in the game scene");
        return;
    }
    const Engine::Ref<Tavrick::GameController> controllerRef(controller);
    const Engine::Ref<Tavrick::UI::States::MainUIStatesController> statesRef(states);
    std::map<int, KindFrames> kinds;
    for (int kind : {-1, 0, 1, 2, 3, 4, 5, kMainDriving, kMainFire}) kinds[kind].micros.reserve(1 << 16);
    g_fireFrames.micros.reserve(1 << 16);
    constexpr int kLevels = 10;
    const int wonBefore = Tavrick::App::LevelsWon();
    long frames = 0;
    int attemptFrames = 0;
    size_t actionsSeen = game.Player().Actions().size();
    int framesSinceAction = 0;
    for (auto _ : state) {
        while (frames < 36000 && Tavrick::App::LevelsWon() - wonBefore < kLevels) {
            int kind = -1;
            int phase = -1;
            const Tavrick::GameController* c = controllerRef.Get();
            const Tavrick::UI::States::MainUIStatesController* s = statesRef.Get();
            if (c && s && s->CurrentState() == MainUIState::InGame)
                if (const Tavrick::ILevelController* level = c->CurrentLevel()) {
                    kind = static_cast<int>(level->LevelType());
                    if (level->LevelType() == LevelType::Main)
                        phase = AtTheFire(level) ? kMainFire : kMainDriving;
                }
            attemptFrames = kind < 0 ? 0 : attemptFrames + 1;
            double micros = 0;
            long allocations = 0;
            game.TimedFrame(micros, allocations);
            ++frames;
            const size_t actions = game.Player().Actions().size();
            framesSinceAction = actions != actionsSeen ? 0 : framesSinceAction + 1;
            actionsSeen = actions;
            // Steady: an attempt a second in. Quiet: besides, no new action of the player for
            // the last 10 frames (a held drag or steering goes on meanwhile).
            const bool steady = kind >= 0 && attemptFrames > 60;
            const bool quiet = steady && framesSinceAction > 10;
            kinds[kind].Add(micros, allocations, steady, quiet);
            if (phase >= 0) kinds[phase].Add(micros, allocations, steady, quiet);
            if (phase == kMainFire) g_fireFrames.Add(micros, allocations, steady, quiet);
        }
    }
    if (Tavrick::App::LevelsWon() - wonBefore < kLevels)
        state.SkipWithError("ten levels were not won in 36000 frames");
    for (auto& [kind, k] : kinds) {
        if (k.frames == 0) continue;
        const std::string name = KindName(kind);
        state.counters[name + "_frames"] = static_cast<double>(k.frames);
        state.counters[name + "_median_us"] = Percentile(k.micros, 0.5);
        state.counters[name + "_p99_us"] = Percentile(k.micros, 0.99);
        state.counters[name + "_alloc_frames"] = static_cast<double>(k.allocatingFrames);
        state.counters[name + "_allocs_per_frame"] =
            static_cast<double>(k.allocations) / static_cast<double>(k.frames);
        if (kind >= 0) {
            state.counters[name + "_steady_frames"] = static_cast<double>(k.steadyFrames);
            state.counters[name + "_steady_alloc_frames"] = static_cast<double>(k.steadyAllocatingFrames);
            state.counters[name + "_steady_allocs"] = static_cast<double>(k.steadyAllocations);
            state.counters[name + "_quiet_frames"] = static_cast<double>(k.quietFrames);
            state.counters[name + "_quiet_alloc_frames"] = static_cast<double>(k.quietAllocatingFrames);
            state.counters[name + "_most_allocs"] = static_cast<double>(k.mostInOneFrame);
        }
    }
    TearDownAtExit();
}
BENCHMARK(BM_LevelKindFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// The main level's frames at the fire in the attempts above: the truck driven there through the
// traffic, the key on the way, the hose in hand (target: median at most 1 ms, 99th percentile at
// most 2 ms, no allocation in a steady frame).
void BM_MainLevelFireFrame(benchmark::State& state) {
    for (auto _ : state) {
    }
    if (g_fireFrames.frames == 0) {
        state.SkipWithError("no frame at the fire (run BM_LevelKindFrames first)");
        return;
    }
    state.counters["frames"] = static_cast<double>(g_fireFrames.frames);
    state.counters["median_us"] = Percentile(g_fireFrames.micros, 0.5);
    state.counters["p99_us"] = Percentile(g_fireFrames.micros, 0.99);
    state.counters["steady_frames"] = static_cast<double>(g_fireFrames.steadyFrames);
    state.counters["steady_alloc_frames"] = static_cast<double>(g_fireFrames.steadyAllocatingFrames);
    state.counters["steady_allocs"] = static_cast<double>(g_fireFrames.steadyAllocations);
}
BENCHMARK(BM_MainLevelFireFrame)->Iterations(1);

void BM_WalletAddCurrency(benchmark::State& state) {
    Game& game = TheGame();
    if (!game.EnsureInGame()) {
        state.SkipWithError("the game scene never loaded");
        return;
    }
    auto* wallet = Tavrick::ServiceLocator::Get<Tavrick::Currency::ICurrencyManager>(true);
    if (!wallet) {
        state.SkipWithError("no wallet");
        return;
    }
    const long before = Tavrick::Bench::Allocations();
    for (auto _ : state)
        wallet->AddCurrency(CURRENCY::Coins, 1, REASON::LevelComplete, "level", PLACE::Loading);
    state.counters["allocs_per_change"] =
        static_cast<double>(Tavrick::Bench::Allocations() - before) / static_cast<double>(state.iterations());
    state.counters["balance"] = wallet->GetCurrency(CURRENCY::Coins);
    TearDownAtExit();
}
// A fixed count: the outlets hold every event until they send it, one a second.
BENCHMARK(BM_WalletAddCurrency)->Iterations(20000)->Unit(benchmark::kNanosecond);

}  // namespace
