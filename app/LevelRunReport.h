#pragma once

#include <functional>
#include <string>

#include "game/levels/progression/LevelType.h"

namespace Tavrick {
class ILevelController;
}

namespace Tavrick::App {

/// What a level kind adds to the report lines of its attempts. Both are asked when the attempt
/// ends, with the level object as it stands then; either may be left empty.
struct LevelKindReport {
    /// The word in "failed (crash)"; empty (or no function): the line says "failed" alone.
    std::function<std::string(const ILevelController& level)> failure;
    /// Text after the time ("won in 30.2 s, bonus coins +14 kept"); empty: nothing added.
    std::function<std::string(const ILevelController& level, bool won)> extra;
};

/// Sets what attempts of `kind` add to their lines (replacing what was set for it before).
/// The main level's is set by `InstallLevelRunReport`; the other kinds set their own.
void SetLevelKindReport(LevelType kind, LevelKindReport report);

/// Prints each ended attempt of a level, as a player would tell it:
///   "level 3 Main/2: won in 38.4 s, coins +50 (balance 150)"
///   "level 3 Main/2: failed (crash) in 12.0 s"
/// (displayed level, kind/sublevel, game seconds of play). A won line waits until the
/// level-complete screen is left, so its coins take in the level's reward (and a chest room's):
/// the soft coins gained since the attempt was shown, and the balance after.
void InstallLevelRunReport();

/// Prints a won line still waiting (the run stopped on the level-complete screen), then
/// "levels: 5 won, 1 failed; saved lastLevelId 6, levelAdd 0, week 1 day 5" from the level
/// progression records the save holds.
void FinishLevelRunReport();

/// Levels won so far in this run whose line is printed.
int LevelsWon();

/// Whether the game scene is in and its level manager has no level object to hand out.
bool NothingToPlay();

}  // namespace Tavrick::App
