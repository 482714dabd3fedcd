/*
 * Turns configured participant counts into valid bracket sizes and draws bounded random scores.
 */
#include "economy/tournaments/FakeTournamentModel.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"

namespace Tavrick::Tournaments {

// For example, 5 is 1 above 4 and 3 below 8, so it gives 4, while 6 is midway and gives 8. Exactly
// 128 is not reported as capped.
int FakeTournamentModel::NormalisedPlayers(int count, bool* capped) {
    if (capped) *capped = count > MaxPlayersCount;
    if (count <= MinPlayersCount) return MinPlayersCount;
    if (count >= MaxPlayersCount) return MaxPlayersCount;
    int lower = MinPlayersCount;
    while (lower * 2 <= count) lower *= 2;
    const int upper = lower * 2;
    // Midway between two powers of two rounds up.
    return count - lower < upper - count ? lower : upper;
}

int FakeTournamentModel::RandomScore(int bound, int base) {
    // Computed in double and clamped before the cast, since converting an out-of-range double to
    // int is undefined. A draw of 0.5 with bound 25 and base 100 gives 100 + 12 = 112.
    const double score = static_cast<double>(base) + std::trunc(static_cast<double>(Engine::Random::value()) * bound);
    return static_cast<int>(std::clamp<double>(score, INT_MIN, INT_MAX));
}

// Repeating this is harmless: a normalised count maps to itself and no longer triggers the
// warning.
void FakeTournamentModel::OnAfterDeserialize() {
    if (_type != TournamentsType::PlayOff) return;
    bool capped = false;
    const int normalised = NormalisedPlayers(_totalPlayers, &capped);
    if (capped)
        Engine::Debug::LogWarning("FakeTournamentModel: tournament " + _id + " asks for " +
                                  std::to_string(_totalPlayers) + " participants; it is played with " +
                                  std::to_string(MaxPlayersCount));
    _totalPlayers = normalised;
}

}  // namespace Tavrick::Tournaments
