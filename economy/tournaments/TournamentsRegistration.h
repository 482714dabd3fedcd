#pragma once

namespace Tavrick::Economy {

/// The build index of the tournament development scene, apart from the game's own scenes.
inline constexpr int kFakeTournamentTestSceneIndex = 100;

/// Registers the tournament development scene "FakeTournamentTest" with its panel template
/// and flag sprites.
void RegisterTournaments();

}  // namespace Tavrick::Economy
