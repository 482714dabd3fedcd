#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace Tavrick::Tournaments {

/// A participant of a tournament: the player or a generated opponent.
class TournamentPlayer {
public:
    TournamentPlayer() = default;
    explicit TournamentPlayer(int id) : _id(id) {}
    virtual ~TournamentPlayer() = default;

    /// Raised when the name or the score is set.
    Engine::Event<> OnChanged;

    int Id() const { return _id; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name);
    int Score() const { return _score; }
    /// Stores the score; the first score ever set is kept as the origin score.
    void SetScore(int score);
    std::optional<int> OriginScore() const { return _originScore; }
    /// After being read from scene data: an empty origin score takes the score.
    void OnAfterDeserialize();

    /// The tour and round of the participant's latest round; -1 before any.
    int tourId = -1;
    int roundId = -1;
    /// Set and read by nothing.
    int place = 0;
    std::string avatarId;

private:
    std::optional<int> _originScore;
    std::string _name;
    int _score = 0;
    int _id = 0;
};

}  // namespace Tavrick::Tournaments
