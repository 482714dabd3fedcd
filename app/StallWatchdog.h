#pragma once

#include <string>

namespace Tavrick::App {

/// Ends a run that has stopped going anywhere, so a stall fails at once instead of waiting out
/// the run's cap. Progress is anything a player would notice: another screen or popup, another
/// set of controls to press, a level won; and, inside a level, the player still playing it
/// (an attempt may take more than a minute, but not five). Time is the game's clock
/// (advertisements stop it); a clock that stands still for five minutes counts as a stall too.
class StallWatchdog {
public:
    explicit StallWatchdog(double limitSeconds = 60.0) : _limit(limitSeconds) {}

    /// Once a frame, after the engine stepped, with the time the player last fed input (the
    /// unscaled clock). True once the run has stalled; the screen as it stands is printed then.
    bool Stalled(double playerLastActed);

private:
    std::string Fingerprint() const;
    void PrintScreen(double seconds) const;

    double _limit;
    std::string _seen;
    double _sinceGame = 0;      // game clock at the last progress
    double _sinceUnscaled = 0;  // unscaled clock at the last progress
    double _nextLook = 0;       // unscaled clock of the next look at the screen
    double _attemptSince = -1;  // game clock when the level on screen began to be played
    int _won = -1;
};

}  // namespace Tavrick::App
