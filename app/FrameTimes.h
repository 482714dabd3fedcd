#pragma once

namespace Tavrick::App {

/// Runs one `Engine::Step(dt)`, timing it alone (what the scripted player does before it is
/// not counted) when `record`, under what the frame shows as it starts: the kind of the level
/// being played, "menus" for the game's other screens, "start-up" before the game scene.
void StepTimed(float dt, bool record);

/// Prints, per level kind and for the menus, the frames timed, their median, 99th percentile
/// and longest step in milliseconds, and how many took over 16.7 ms and over 4 ms:
///   "frame times (Engine::Step alone, ms)"
///   "  Main         4210 frames  median 0.021  p99 0.083  max 2.412  >16.7ms 0  >4ms 0"
/// after "  first game frame: frame 84, 0.412 s after the first" (wall time, the scripted
/// player's included). Nothing when no frame was timed.
void PrintFrameTimes();

}  // namespace Tavrick::App
