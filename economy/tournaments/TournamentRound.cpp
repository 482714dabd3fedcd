/*
 * Decides who takes a match and tells which of its two players an id belongs to. Player A is the
 * anchor: with A absent, lookups by id find nobody and Play changes nothing. Revert clears the
 * result, so the match can be played again.
 */
#include "economy/tournaments/TournamentRound.h"

#include "engine/core/Random.h"

namespace Tavrick::Tournaments {

bool TournamentRound::IsPlayerRound(int myPlayerId) const {
    return _playerA && (_playerA->Id() == myPlayerId || (_playerB && _playerB->Id() == myPlayerId));
}

bool TournamentRound::isFakeRound(int myPlayerId) const {
    return _playerA && _playerA->Id() != myPlayerId && !(_playerB && _playerB->Id() == myPlayerId);
}

ITournamentRound::PlayerPtr TournamentRound::GetOpponent(int myPlayerId) const {
    // When A has the id and B is absent, the result is null.
    return _playerA && _playerA->Id() == myPlayerId ? _playerB : _playerA;
}

ITournamentRound::PlayerPtr TournamentRound::GetPlayer(int id) const {
    if (!_playerA) return nullptr;
    if (_playerA->Id() == id) return _playerA;
    if (_playerB && _playerB->Id() == id) return _playerB;
    return nullptr;
}

void TournamentRound::Play() {
    if (!_playerA) return;
    if (!_playerB) {
        _winnerId = _playerA->Id();
        return;
    }
    const int a = _playerA->Score(), b = _playerB->Score();
    // Scores 7 and 5 give A the win; 5 and 5 go to the draw, so replaying a tie can change the
    // winner.
    if (a != b) _winnerId = a > b ? _playerA->Id() : _playerB->Id();
    else _winnerId = Engine::Random::value() > 0.5f ? _playerA->Id() : _playerB->Id();
}

void TournamentRound::SetPlayers(PlayerPtr a, PlayerPtr b) {
    if (!a || !b) return;
    _playerA = std::move(a);
    _playerB = std::move(b);
    for (TournamentPlayer* p : {_playerA.get(), _playerB.get()}) {
        p->tourId = _tourId;
        p->roundId = _roundId;
    }
}

void TournamentRound::Revert() {
    _winnerId = -1;
    // A player without an origin score keeps the current one.
    for (TournamentPlayer* p : {_playerA.get(), _playerB.get()})
        if (p && p->OriginScore()) p->SetScore(*p->OriginScore());
}

}  // namespace Tavrick::Tournaments
