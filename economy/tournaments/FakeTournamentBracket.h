#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/tournaments/FakeTournamentModel.h"
#include "economy/tournaments/TournamentRound.h"
#include "engine/core/Event.h"

namespace Engine {
class TextAsset;
}

namespace Tavrick::Tournaments {

/// A single-elimination bracket of the player against generated opponents, played one tour
/// (a level of the tree) at a time. The participant class is chosen by `FakeTournamentBracket<T>`.
class FakeTournamentBracketBase {
public:
    using PlayerPtr = std::shared_ptr<TournamentPlayer>;
    using RoundPtr = std::shared_ptr<TournamentRound>;

    FakeTournamentBracketBase(const FakeTournamentModel& model, PlayerPtr myPlayer,
                              const Engine::TextAsset* fakeNameListAsset);
    virtual ~FakeTournamentBracketBase();
    FakeTournamentBracketBase(const FakeTournamentBracketBase&) = delete;
    FakeTournamentBracketBase& operator=(const FakeTournamentBracketBase&) = delete;

    Engine::Event<const FakeTournamentEventArgs&> OnTourComplete;

    /// Every tour played; false before `Generate`.
    bool IsComplete() const { return _isGenerated && _currentTour == _totalTours; }
    const std::string& TournamentId() const { return _model.Id(); }
    const FakeTournamentModel& Model() const { return _model; }
    const std::vector<PlayerPtr>& GetReadOnlyPlayers() const { return _players; }
    int CurrentTour() const { return _currentTour; }
    int TotalTours() const { return _totalTours; }
    int TotalRounds() const { return _totalRounds; }
    int WinnerId() const { return _winnerId; }
    const PlayerPtr& MyPlayer() const { return _myPlayer; }
    /// None before generation or for an unknown id.
    PlayerPtr GetPlayer(int id) const;
    /// Every round, tour 1 first, each tour in creation order.
    std::vector<std::shared_ptr<ITournamentRound>> GetAllRounds() const;
    /// "Final" for a tour of one round, else "1/<rounds>"; "" for a tour that does not exist.
    std::string GetTourLabel(int tourId) const;
    /// The player's round in the next tour, or none.
    std::shared_ptr<ITournamentRound> GetNextPlayerRound() const { return GetPlayerRound(_currentTour + 1); }
    std::shared_ptr<ITournamentRound> GetPlayerRound(int tour) const;

    /// Makes the opponents, draws them and builds the tours; later calls do nothing.
    void Generate();
    /// Plays the next tour; logs and does nothing before `Generate` or once complete.
    void PlayTournament();
    /// Steps back over the last tour played.
    void RevertLastPlayedTour();
    /// Removes every listener of `OnTourComplete`.
    void Dispose();

protected:
    virtual PlayerPtr CreatePlayer(int id) const = 0;

private:
    std::vector<PlayerPtr> CreateFakeParticipants();
    std::vector<PlayerPtr> TournamentDraw();

    FakeTournamentModel _model;
    PlayerPtr _myPlayer;
    const Engine::TextAsset* _fakeNameListAsset;
    int _winnerId = -1;
    std::map<int, std::vector<RoundPtr>> _rounds;
    std::vector<PlayerPtr> _players;
    int _currentTour = 0;
    int _totalTours = 0;
    int _totalRounds = 0;
    bool _isGenerated = false;
};

/// A bracket whose opponents are `T`s (a `TournamentPlayer` or a class derived from it that is
/// constructed with its id).
template <class T = TournamentPlayer>
class FakeTournamentBracket : public FakeTournamentBracketBase {
public:
    using FakeTournamentBracketBase::FakeTournamentBracketBase;

protected:
    PlayerPtr CreatePlayer(int id) const override { return std::make_shared<T>(id); }
};

}  // namespace Tavrick::Tournaments
