#pragma once

#include <memory>

#include "economy/tournaments/TournamentPlayer.h"

namespace Tavrick::Tournaments {

/// A match as the views see it.
class ITournamentRound {
public:
    using PlayerPtr = std::shared_ptr<TournamentPlayer>;

    virtual ~ITournamentRound() = default;
    virtual PlayerPtr PlayerB() const = 0;
    virtual PlayerPtr PlayerA() const = 0;
    virtual int TourId() const = 0;
    virtual int RoundId() const = 0;
    /// -1 while no one has won.
    virtual int WinnerId() const = 0;
    /// Player A is present and either player has the id.
    virtual bool IsPlayerRound(int myPlayerId) const = 0;
    /// Player A is present and neither player has the id.
    virtual bool isFakeRound(int myPlayerId) const = 0;
    virtual bool isEmptyRound() const = 0;
    /// B when A has the id, else A.
    virtual PlayerPtr GetOpponent(int myPlayerId) const = 0;
    virtual PlayerPtr GetPlayer(int id) const = 0;
};

/// One match of a bracket.
class TournamentRound : public ITournamentRound {
public:
    TournamentRound(int tourId, int roundId) : _tourId(tourId), _roundId(roundId) {}

    PlayerPtr PlayerB() const override { return _playerB; }
    PlayerPtr PlayerA() const override { return _playerA; }
    int TourId() const override { return _tourId; }
    int RoundId() const override { return _roundId; }
    int WinnerId() const override { return _winnerId; }
    bool IsPlayerRound(int myPlayerId) const override;
    bool isFakeRound(int myPlayerId) const override;
    bool isEmptyRound() const override { return !_playerA && !_playerB; }
    PlayerPtr GetOpponent(int myPlayerId) const override;
    PlayerPtr GetPlayer(int id) const override;
    /// The higher score wins; equal scores are a coin flip; a lone player A wins.
    virtual void Play();

    /// Only when both are given: stores them and writes the round's tour and id into both.
    void SetPlayers(PlayerPtr a, PlayerPtr b);
    /// No winner again; both players get their origin scores back.
    void Revert();

private:
    int _tourId;
    int _roundId;
    PlayerPtr _playerA;
    PlayerPtr _playerB;
    int _winnerId = -1;
};

}  // namespace Tavrick::Tournaments
