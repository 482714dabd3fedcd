/*
 * Stores a participant's name and score and notifies listeners.
 */
#include "economy/tournaments/TournamentPlayer.h"

namespace Tavrick::Tournaments {

void TournamentPlayer::SetName(std::string name) {
    _name = std::move(name);
    OnChanged.Invoke();
}

void TournamentPlayer::SetScore(int score) {
    _score = score;
    // Scores of 30 and then 45 leave 30; a first score of 0 counts too.
    if (!_originScore) _originScore = score;
    OnChanged.Invoke();
}

void TournamentPlayer::OnAfterDeserialize() {
    if (!_originScore) _originScore = _score;
}

}  // namespace Tavrick::Tournaments
