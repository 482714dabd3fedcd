#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/autoplay/Screen.h"
#include "engine/core/Math.h"

namespace Tavrick::Autoplay {

class ScriptedPlayer;

/// Plays one level kind or one screen: looks at the screen and, when it is its turn, feeds
/// input through the player.
class Driver {
public:
    virtual ~Driver() = default;
    virtual std::string_view Name() const = 0;
    /// True when it fed input this frame (later drivers then wait).
    virtual bool Act(ScriptedPlayer& player) = 0;
};

/// Plays the game as a person would: it reads only what is on screen (visible controls, their
/// texts and positions) and acts only through the simulated input, which reaches the game
/// through the event system. One action at a time; each driver gets its turn in the order added.
class ScriptedPlayer {
public:
    void AddDriver(std::unique_ptr<Driver> driver);
    /// Once a frame, before the engine steps.
    void Tick();

    /// A finger tap at the control's centre: down in the next frame, up in the one after.
    void Tap(const VisibleButton& button);
    void TapAt(Engine::Vector2 position, std::string what);
    /// Whether an action is still under way (no new one starts then).
    bool Busy() const { return _busyFrames > 0; }
    /// Seconds of the game's unscaled clock: how long something has been on screen.
    static double Now();
    /// When a driver last fed input (`Now()` clock; the start of play before any).
    double LastActed() const { return _lastActed; }
    /// What it did, in order ("tap TAP TO PLAY", ...).
    const std::vector<std::string>& Actions() const { return _actions; }
    /// A visit's line of the run's report ("shop: bought skin window_night for 300 coins"):
    /// kept, and printed at once when the player prints its report.
    void Report(std::string line);
    const std::vector<std::string>& Reports() const { return _reports; }
    /// Whether `Report` prints its lines to standard output (the runner's report).
    void SetPrintReports(bool print) { _printReports = print; }

private:
    std::vector<std::unique_ptr<Driver>> _drivers;
    std::vector<std::string> _actions;
    std::vector<std::string> _reports;
    bool _printReports = false;
    int _busyFrames = 0;
    double _lastActed = 0;
};

/// Waits `delay` seconds after `text` appears on a visible control (under `ancestor`, when
/// given), then taps it once per appearance.
std::unique_ptr<Driver> MakeTapDriver(std::string name, std::string ancestor, std::string text, double delay);
/// Taps "TAP TO PLAY" when a fresh attempt shows it.
std::unique_ptr<Driver> MakeTapToPlayDriver();
/// Presses restart on the level-failed view.
std::unique_ptr<Driver> MakeLevelFailedDriver();
/// Presses restart on the in-game view once it has stood there `patience` seconds with no
/// driver feeding input all that time (a level no driver plays).
std::unique_ptr<Driver> MakeInGameRestartDriver(double patience);
/// Closes a popup that stands over the game (a promotion at start-up, say) a second after it
/// shows, through its close button.
std::unique_ptr<Driver> MakePopupCloseDriver();
/// Every driver there is, in the order they get their turn.
void AddStandardDrivers(ScriptedPlayer& player);
/// The drivers of the level kinds, in their order: the main level, the hose yard, the
/// water-bomb yard, the sorter shelf, the overload tank, the bonus road. `loseEvery` as the runner's option
/// (0: never on purpose).
void AddLevelDrivers(ScriptedPlayer& player, int loseEvery);

}  // namespace Tavrick::Autoplay
