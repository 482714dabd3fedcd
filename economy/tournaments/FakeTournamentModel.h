#pragma once

#include <string>

#include "engine/core/Record.h"

namespace Tavrick::Tournaments {

enum class TournamentsType : int { PlayOff = 0 };
enum class TournamentDrawType : int { Random = 0 };

/// What a finished tour reports.
struct FakeTournamentEventArgs {
    bool youWin = false;
    int tour = 0;
    int totalTours = 0;
};

/// A tournament as the scene configures it: the number of participants and how opponents are made.
class FakeTournamentModel {
public:
    static constexpr int MinPlayersCount = 4;
    /// The largest bracket whose opponents all get distinct name numbers and names.
    static constexpr int MaxPlayersCount = 128;

    FakeTournamentModel() = default;
    FakeTournamentModel(std::string id, int totalPlayers, int startScore = 0)
        : _id(std::move(id)), _totalPlayers(totalPlayers), startBotFakeScore(startScore) {}

    const std::string& Id() const { return _id; }
    int TotalPlayers() const { return _totalPlayers; }
    TournamentsType Type() const { return _type; }

    /// After being read from scene data: a play-off's count becomes the nearest power of two
    /// between 4 and 128 (midway rounds up; above 128 with a warning).
    void OnAfterDeserialize();
    /// A uniform random share of `bound` (0 to `bound`, truncated toward zero), kept inside
    /// 32 bits; `base` is added without overflow.
    static int RandomScore(int bound, int base = 0);
    /// The participant count a play-off of `count` players is played with.
    static int NormalisedPlayers(int count, bool* capped = nullptr);

    std::string _id;
    int _totalPlayers = MinPlayersCount;
    TournamentsType _type = TournamentsType::PlayOff;
    TournamentDrawType drawType = TournamentDrawType::Random;
    /// The upper bound of an opponent's starting score.
    int startBotFakeScore = 0;
    std::string fakeUserNamePrefix = "bot_";
    std::string fakeAvatarIdPrefix = "bot_icon_";

    TAVRICK_RECORD(_id, _totalPlayers, _type, drawType, startBotFakeScore, fakeUserNamePrefix, fakeAvatarIdPrefix)
};

/// Labels of tours, for views that want one.
class TournamentUtils {
public:
    /// Always empty.
    static std::string GetTournamentLabel(int tour, int totalTours) { return ""; }
};

}  // namespace Tavrick::Tournaments
