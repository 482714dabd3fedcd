// tavrick-game: the game's main job. Headless: boots scene 0 when one is registered and runs
// the engine loop for the frames or seconds asked.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/FrameTimes.h"
#include "app/LevelRunReport.h"
#include "app/Registration.h"
#include "app/autoplay/LevelCompleteDriver.h"
#include "app/autoplay/ScriptedPlayer.h"
#include "app/StallWatchdog.h"
#include "app/StartupReport.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "platform/FirebaseRemoteConfig.h"
#include "platform/PlayGamesClient.h"

namespace {

// Filled by Parse and then read by main. A negative frames, seconds, levels or killAt means the
// option was not given, so 0 stays usable as a real limit: --frames 0 steps no frame at all. An
// empty dataDir or appVersion leaves the engine's own value in place, because main calls those
// setters only for non-empty text.
struct Options {
    std::string dataDir;
    long frames = -1;
    double seconds = -1;
    // Seconds added per frame. Any value above 0 gives the same step every frame; 0 or less
    // switches the loop in main to measured real time.
    double fixedStep = 1.0 / 60.0;
    unsigned seed = 1;
    bool help = false;
    bool dumpTree = false;
    bool developmentBuild = false;
    long levels = -1;
    // Stays 0 unless the option is given, since Parse refuses values below 1.
    long loseEvery = 0;
    Tavrick::Autoplay::RewardChoice reward = Tavrick::Autoplay::RewardChoice::Claim;
    bool autoplay = true;
    bool frameTimes = false;
    std::string appVersion;
    double killAt = -1;
};

// Printed both for --help, with exit code 0, and after a failed Parse, with exit code 2. Defaults
// quoted in this text are plain words, so they have to be changed together with the initial values
// in Options.
void PrintUsage() {
    std::printf(
        "usage: tavrick-game [options]\n"
        "  --help            show this text\n"
        "  --data-dir DIR    folder for the save, preferences, caches and logs\n"
        "  --frames N        stop after N frames\n"
        "  --seconds S       stop after S seconds of game time\n"
        "                    (with neither: stop when the game has nothing left to do)\n"
        "  --fixed-step S    seconds per frame (default 1/60; 0 runs in real time)\n"
        "  --seed N          seed of the game's random numbers: every random draw of a level\n"
        "                    (chest prizes, gift contents, the roulette, the scripted player's\n"
        "                    choices) derives from it and the level's number, so a run stopped\n"
        "                    and started again at level N plays level N as an unbroken run does\n"
        "  --levels N        stop after N levels won, each once its level-complete screen\n"
        "                    is left (with neither --frames nor --seconds: at most 10 minutes\n"
        "                    of game time, 2 minutes a level for more than 5); one line per\n"
        "                    attempt (\"level 3 Main/2: won in 38.4 s, coins +50 (balance 150)\"),\n"
        "                    one per visit of a screen (\"hourly bonus: +100 Coins\"),\n"
        "                    the saved progression at the end;\n"
        "                    with the scripted player, a run where nothing changes on screen for\n"
        "                    60 s of game time prints the screen's controls and exits with 3\n"
        "  --autoplay        the scripted player plays (the default)\n"
        "  --no-autoplay     nobody plays: the game only runs\n"
        "  --lose-every K    the scripted player loses the first attempt of every K-th level on\n"
        "                    purpose (into traffic), then restarts and wins it; in a water-bomb\n"
        "                    yard it throws wide until the bombs are out and then, on the 1st,\n"
        "                    4th, ... such level, watches the advertisement, on the 2nd, 5th, ...\n"
        "                    declines, on the 3rd, 6th, ... lets the countdown end\n"
        "  --autoplay-reward claim|double|roulette\n"
        "                    what the scripted player takes on the level-complete screen\n"
        "                    (default claim)\n"
        "  --dump-tree       print the scene tree and the objects alive when the run ends\n"
        "  --development-build\n"
        "                    run as a development build (the development log in the data folder)\n"
        "  --app-version V   the application's version for this run (default 1.0.0)\n"
        "  --kill-at S       the run sends itself SIGKILL at S seconds of game time: a stop\n"
        "                    without any cleanup or last save, as a phone ending the app\n"
        "  --frame-times     time each Engine::Step alone and print, per level kind and for the\n"
        "                    menus, frames, median, p99, max and the frames over 16.7 and 4 ms\n");
}

// Reads the arguments from left to right into o and returns false at the first one it cannot take,
// after saying why on stderr. By then o may be half filled, so the caller must not run with it. A
// repeated option overwrites the earlier one: --autoplay --no-autoplay leaves the player off.
bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Holds i by reference, so taking a value also moves the loop past it. The value is taken
        // whatever it looks like: in "--seconds -1" the -1 is the value, not an unknown option. On
        // null the message has already been printed, and the branches only return false.
        auto next = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "tavrick-game: %s needs a value\n", what);
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--dump-tree") {
            o.dumpTree = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--no-autoplay") {
            o.autoplay = false;
        } else if (a == "--levels") {
            const char* v = next("--levels");
            if (!v) return false;
            o.levels = std::strtol(v, nullptr, 10);
            // strtol gives 0 for text that is not a number, so this one test refuses both
            // "--levels abc" and "--levels 0".
            if (o.levels < 1) {
                std::fprintf(stderr, "tavrick-game: --levels needs a number above 0\n");
                return false;
            }
        } else if (a == "--frame-times") {
            o.frameTimes = true;
        } else if (a == "--development-build") {
            o.developmentBuild = true;
        } else if (a == "--app-version") {
            const char* v = next("--app-version");
            if (!v) return false;
            o.appVersion = v;
        } else if (a == "--data-dir") {
            const char* v = next("--data-dir");
            if (!v) return false;
            o.dataDir = v;
        } else if (a == "--frames") {
            const char* v = next("--frames");
            if (!v) return false;
            o.frames = std::strtol(v, nullptr, 10);
        } else if (a == "--seconds") {
            const char* v = next("--seconds");
            if (!v) return false;
            o.seconds = std::strtod(v, nullptr);
        } else if (a == "--fixed-step") {
            const char* v = next("--fixed-step");
            if (!v) return false;
            o.fixedStep = std::strtod(v, nullptr);
        } else if (a == "--lose-every") {
            const char* v = next("--lose-every");
            if (!v) return false;
            o.loseEvery = std::strtol(v, nullptr, 10);
            if (o.loseEvery < 1) {
                std::fprintf(stderr, "tavrick-game: --lose-every needs a number above 0\n");
                return false;
            }
        } else if (a == "--autoplay-reward") {
            const char* v = next("--autoplay-reward");
            if (!v) return false;
            // The result is empty for a word that is not one of the choices, so it must be tested
            // before it is dereferenced below.
            const auto choice = Tavrick::Autoplay::ParseRewardChoice(v);
            if (!choice) {
                std::fprintf(stderr, "tavrick-game: --autoplay-reward takes claim, double or roulette\n");
                return false;
            }
            o.reward = *choice;
        } else if (a == "--kill-at") {
            const char* v = next("--kill-at");
            if (!v) return false;
            o.killAt = std::strtod(v, nullptr);
        } else if (a == "--seed") {
            const char* v = next("--seed");
            if (!v) return false;
            o.seed = static_cast<unsigned>(std::strtoul(v, nullptr, 10));
        } else {
            std::fprintf(stderr, "tavrick-game: unknown option %s\n", a.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    // Both early exits come before any engine call, so a mistyped option or a request for help
    // boots nothing and leaves no save behind. A wrong option after --help still counts as an
    // error and gives 2.
    if (!Parse(argc, argv, options)) {
        PrintUsage();
        return 2;
    }
    if (options.help) {
        PrintUsage();
        return 0;
    }
    // The folder, build kind, version and seed are set before RegisterAll and the first scene
    // load, so whatever runs there already finds this run's values.
    if (!options.dataDir.empty()) Engine::Application::SetPersistentDataPath(options.dataDir);
    Engine::Application::SetDevelopmentBuild(options.developmentBuild);
    if (!options.appVersion.empty()) Engine::Application::SetVersion(options.appVersion);
    Engine::Random::InitState(options.seed);
    Engine::Debug::SetConsoleLevel(Engine::LogType::Warning);

    Tavrick::App::RegisterAll();
    // The cloud saves answer once their files are stored, so no frame waits for the disk.
    Platform::PlayGamesClient::SetAnswerWhenStored(true);
    // The remote-configuration backend for this run (https, or plain http to a loopback host).
    if (const char* url = std::getenv("TAVRICK_REMOTE_CONFIG_URL"); url && *url)
        Platform::FirebaseRemoteConfig::SetFetchUrl(url);
    // Created even with --no-autoplay, but then it gets no drivers and the loop never ticks it.
    Tavrick::Autoplay::ScriptedPlayer player;
    player.SetPrintReports(true);
    if (options.autoplay) {
        Tavrick::Autoplay::AddStandardDrivers(player);
        Tavrick::Autoplay::AddLevelCompleteDrivers(player, options.reward);
        Tavrick::Autoplay::AddLevelDrivers(player, static_cast<int>(options.loseEvery));
    }

    std::printf("tavrick-game: data folder %s\n", Engine::Application::persistentDataPath().c_str());
    // Without scene 0 the run goes on with an empty engine, so the loop, its limits and the
    // reports can still be exercised.
    if (Engine::SceneManager::HasScene(0)) {
        Engine::SceneManager::LoadScene(0);
    } else {
        std::printf("tavrick-game: no scenes registered; running the engine loop only\n");
    }
    // Without --frames or --seconds the run ends once the game has nothing left to do (at most
    // 600 frames), or with --levels after at most 10 minutes of game time, 2 minutes a level
    // for more (the game's clock, which stands still while an advertisement plays).
    const bool untilIdle = options.frames < 0 && options.seconds < 0;
    const bool untilLevels = options.levels > 0;
    // untilIdle is worked out before this line on purpose: once frames is 600 the same test would
    // be false, and the loop could no longer end early on an idle game. At the default step 600
    // frames are 10 s of game time.
    if (untilIdle && !untilLevels) options.frames = 600;
    // The larger of 600 s and 120 s a level: 3 levels give max(600, 360) = 600, 8 levels give 960.
    // It stays at -1, which turns the check in the loop off, when --frames or --seconds sets the
    // limit or no levels are asked for.
    const double gameTimeCap =
        untilIdle && untilLevels ? std::max(600.0, 120.0 * static_cast<double>(options.levels)) : -1.0;
    Tavrick::App::StallWatchdog watchdog;
    bool stalled = false;

    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    long frame = 0;
    // The stop conditions are tested before each step, so a quit requested during a frame lets
    // that frame finish and ends the loop before the next one.
    while (!Engine::Application::quitRequested()) {
        if (options.frames >= 0 && frame >= options.frames) break;
        if (untilLevels && Tavrick::App::LevelsWon() >= options.levels) break;
        // Waiting for levels makes sense only while there is something to play.
        if (untilIdle && (!untilLevels || Tavrick::App::NothingToPlay()) && Tavrick::App::NothingLeftToDo()) break;
        // This limit and --kill-at read the unscaled clock, while the cap for --levels further
        // down reads Time::time, so the two can drift apart within one run.
        if (options.seconds >= 0 && Engine::Time::unscaledTime >= options.seconds) break;
        if (options.killAt >= 0 && Engine::Time::unscaledTime >= options.killAt) {
            // SIGKILL cannot be caught and ends the process on the spot, so text still in the
            // stdio buffer would be lost without this flush. Nothing after the raise runs: no
            // reports, no quit message, no PlayerPrefs::Save.
            std::fflush(stdout);
            std::raise(SIGKILL);
        }
        if (gameTimeCap >= 0 && Engine::Time::time >= gameTimeCap) break;
        float dt;
        // With a fixed step there is no sleep and the wall clock is not read for dt, so the run
        // goes as fast as the machine allows: 60 frames at 1/60 are one second of game time
        // however long they took.
        if (options.fixedStep > 0) {
            dt = static_cast<float>(options.fixedStep);
        } else {
            // Keeps the real-time loop from spinning. dt is measured from one wake-up to the next,
            // so it covers the sleep as well as the work of the previous frame and is normally a
            // little above 0.016.
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
            auto now = clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            // Must move forward every frame; otherwise dt would be the time since the start of the
            // run and grow with each step.
            last = now;
        }
        // The player acts before the step, on what the previous frame left behind.
        if (options.autoplay) player.Tick();
        Tavrick::App::StepTimed(dt, options.frameTimes);
        ++frame;
        // Asked once after each step, and only when the scripted player is working toward a number
        // of levels; the short circuit keeps the watchdog out of other runs, where a still screen
        // is no reason to stop.
        if (options.autoplay && untilLevels && watchdog.Stalled(player.LastActed())) {
            stalled = true;
            break;
        }
    }
    // The tree and the reports are printed while the scene and services still stand, before the
    // quit message and the reset below.
    if (options.dumpTree) std::printf("%s", Engine::DumpHierarchy().c_str());
    Tavrick::App::PrintAdsReport();
    Tavrick::App::PrintPurchasesReport();
    Tavrick::App::PrintPromoReport();
    Tavrick::App::PrintAnalyticsReport();
    Tavrick::App::PrintLogsReport();
    Tavrick::App::PrintFrameTimes();
    // The quit message goes out before the save, so preferences written by code that reacts to it
    // are still stored.
    Engine::SendApplicationQuit();
    Engine::PlayerPrefs::Save();
    std::printf("tavrick-game: ran %ld frames, %.2f s of game time\n", frame, Engine::Time::time);
    Tavrick::App::FinishLevelRunReport();
    // Read before Engine::Reset and kept, because both the message and the exit code need it.
    const int won = Tavrick::App::LevelsWon();
    // Always true without --levels, so such a run cannot end with code 1.
    const bool levelsMet = !untilLevels || won >= options.levels;
    if (!levelsMet) std::printf("tavrick-game: %d of %ld levels won, stopped before\n", won, options.levels);
    // The objects still standing when the loop ends are the game's services and scene: worth a
    // look only while diagnosing, so they come with the tree.
    if (options.dumpTree)
        for (auto& [type, count] : Engine::LiveObjectCounts())
            std::printf("  alive at exit: %s x%d\n", type.c_str(), count);
    // Destroys what the engine owns. From here on only plain local values such as stalled and
    // levelsMet are used.
    Engine::Reset();
    // After the reset nothing may be left: anything here outlived the engine that owns it.
    for (auto& [type, count] : Engine::LiveObjectCounts())
        std::printf("tavrick-game: left after shutdown: %s x%d\n", type.c_str(), count);
    // A stall wins over the level count. With --levels 5 and 4 won at the time cap the result is
    // 1, with the same 4 won and a stall it is 3, and with all 5 won it is 0. Code 2 is kept for
    // wrong options.
    return stalled ? 3 : levelsMet ? 0 : 1;
}
