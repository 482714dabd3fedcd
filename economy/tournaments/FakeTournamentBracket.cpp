/*
 * Builds a knockout tree over a power-of-two field and plays it one tour at a time. `Generate`
 * takes the drawn order of participants, pairs neighbours into tour 1 and creates the later tours
 * with empty rounds. Each `PlayTournament` call then plays one tour, places its winners in the
 * next tour's rounds and raises `OnTourComplete`. `_rounds` is keyed by tour number from 1, while
 * `_currentTour` is the last tour played and is 0 before any.
 */
#include "economy/tournaments/FakeTournamentBracket.h"

#include <algorithm>
#include <climits>
#include <deque>

#include "economy/tournaments/FakeNamesGenerator.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "framework/extensions/ListExtensions.h"

namespace Tavrick::Tournaments {

FakeTournamentBracketBase::FakeTournamentBracketBase(const FakeTournamentModel& model, PlayerPtr myPlayer,
                                                     const Engine::TextAsset* fakeNameListAsset)
    : _model(model), _myPlayer(std::move(myPlayer)), _fakeNameListAsset(fakeNameListAsset) {
    // A model made in code was never normalised: the tree needs a power of two.
    _model.OnAfterDeserialize();
}

FakeTournamentBracketBase::~FakeTournamentBracketBase() = default;

// Builds everyone except the player, so a field of 8 gives 7 opponents. With a player id of 5 they
// get ids 6 to 12. Ids must be distinct, because `GetPlayer` returns the first match and winners
// are passed on by id.
std::vector<FakeTournamentBracketBase::PlayerPtr> FakeTournamentBracketBase::CreateFakeParticipants() {
    const int opponents = _model.TotalPlayers() - 1;
    const std::vector<std::string> names =
        FakeNamesGenerator::GenerateFakeNames(opponents, _model.fakeUserNamePrefix, _fakeNameListAsset, true);
    // Without a player, opponents number from 1, which leaves 0 free for the participant
    // `TournamentDraw` creates.
    const int myId = _myPlayer ? _myPlayer->Id() : 0;
    std::vector<PlayerPtr> players;
    players.reserve(static_cast<size_t>(opponents));
    for (int i = 0; i < opponents; ++i) {
        // Ids follow the player's; near the top of the range they run below it instead.
        const bool below = myId > INT_MAX - opponents;
        PlayerPtr player = CreatePlayer(below ? myId - i - 1 : myId + i + 1);
        player->SetName(names[static_cast<size_t>(i)]);
        player->SetScore(FakeTournamentModel::RandomScore(_model.startBotFakeScore));
        player->avatarId = _model.fakeAvatarIdPrefix + std::to_string(i);
        players.push_back(std::move(player));
    }
    return players;
}

// Returns the seating order. The player is inserted at index 0 after the sort, whatever their
// score, so the opponent with the lowest score lands at index 1 and shares the first round.
std::vector<FakeTournamentBracketBase::PlayerPtr> FakeTournamentBracketBase::TournamentDraw() {
    std::vector<PlayerPtr> players = CreateFakeParticipants();
    if (_model.drawType == TournamentDrawType::Random) ListExtensions::Shuffle(players);
    // The shuffle only orders equal scores: the player meets the weakest first.
    std::stable_sort(players.begin(), players.end(),
                     [](const PlayerPtr& a, const PlayerPtr& b) { return a->Score() < b->Score(); });
    if (!_myPlayer) _myPlayer = CreatePlayer(0);
    players.insert(players.begin(), _myPlayer);
    return players;
}

// Must run before any tour is played. The pairing takes participants two by two, so it relies on
// the power-of-two count set by the constructor's normalisation.
void FakeTournamentBracketBase::Generate() {
    if (_isGenerated) return;
    _currentTour = 0;
    _players = TournamentDraw();
    const int count = static_cast<int>(_players.size());
    // Counts the halvings down to one winner: for 8 participants 2, 4 and 8 pass and 16 stops the
    // loop, giving 3 tours.
    _totalTours = 0;
    while ((2 << _totalTours) <= count) ++_totalTours;
    int roundId = 0;
    for (int tour = 1; tour <= _totalTours; ++tour) {
        std::vector<RoundPtr>& rounds = _rounds[tour];
        // The field halves with each tour: 8 participants enter tour 1, 4 enter tour 2 and 2 enter
        // tour 3, making 4 + 2 + 1 = 7 rounds with ids 1 to 7.
        const int entering = count >> (tour - 1);
        for (int i = 0; i < entering / 2; ++i) {
            auto round = std::make_shared<TournamentRound>(tour, ++roundId);
            // Only tour 1 has known participants; rounds of later tours are filled by
            // `PlayTournament` from the winners before them.
            if (tour == 1) round->SetPlayers(_players[static_cast<size_t>(2 * i)], _players[static_cast<size_t>(2 * i + 1)]);
            rounds.push_back(std::move(round));
        }
    }
    _totalRounds = roundId;
    _isGenerated = true;
}

// Listeners are called last, when the tour counter, the winner and the next tour's pairings are in
// place. They can therefore query the bracket, and `IsComplete` is already true during the final's
// event.
void FakeTournamentBracketBase::PlayTournament() {
    if (!_isGenerated) {
        Engine::Debug::LogError("Tournament bracket not generated!");
        return;
    }
    if (IsComplete()) {
        Engine::Debug::LogWarning("Tournament " + _model.Id() + " is complete; no tour is left to play");
        return;
    }
    ++_currentTour;
    Engine::Debug::Log("Tournament " + _model.Id() + " start play. Tour:" + std::to_string(_currentTour));
    const int myId = _myPlayer ? _myPlayer->Id() : -1;
    std::deque<int> winners;
    bool youWin = false;
    int lastWinner = -1;
    for (const RoundPtr& round : _rounds[_currentTour]) {
        round->Play();
        // A round without a winner sends nobody on.
        if (round->WinnerId() < 0) continue;
        winners.push_back(round->WinnerId());
        lastWinner = round->WinnerId();
        if (round->WinnerId() == myId) youWin = true;
    }
    if (_currentTour == _totalTours) {
        _winnerId = lastWinner;
    } else {
        // Winners are queued in round order and taken in pairs, so the winners of rounds 1 and 2
        // meet in the first round of the next tour and those of 3 and 4 in the second. Sorting by
        // round id keeps that tree shape.
        std::vector<RoundPtr>& next = _rounds[_currentTour + 1];
        std::sort(next.begin(), next.end(), [](const RoundPtr& a, const RoundPtr& b) { return a->RoundId() < b->RoundId(); });
        for (const RoundPtr& round : next) {
            // With fewer than two winners left, the remaining rounds are not filled.
            if (winners.size() < 2) break;
            PlayerPtr a = GetPlayer(winners.front());
            winners.pop_front();
            PlayerPtr b = GetPlayer(winners.front());
            winners.pop_front();
            round->SetPlayers(a, b);
        }
    }
    OnTourComplete.Invoke(FakeTournamentEventArgs{youWin, _currentTour, _totalTours});
}

void FakeTournamentBracketBase::RevertLastPlayedTour() {
    // `find` is used rather than `[]` so that tour 0, before any play, returns early without
    // adding an empty entry to `_rounds`.
    auto it = _rounds.find(_currentTour);
    if (it == _rounds.end()) return;
    bool reverted = false;
    for (const RoundPtr& round : it->second) {
        if (round->WinnerId() < 0) continue;
        round->Revert();
        reverted = true;
    }
    // The counter steps back once for the whole tour, and only if at least one round had a result
    // to revert.
    if (reverted) --_currentTour;
}

void FakeTournamentBracketBase::Dispose() { OnTourComplete.UnsubscribeAll(); }

FakeTournamentBracketBase::PlayerPtr FakeTournamentBracketBase::GetPlayer(int id) const {
    for (const PlayerPtr& player : _players)
        if (player->Id() == id) return player;
    return nullptr;
}

std::vector<std::shared_ptr<ITournamentRound>> FakeTournamentBracketBase::GetAllRounds() const {
    std::vector<std::shared_ptr<ITournamentRound>> all;
    for (const auto& [tour, rounds] : _rounds) all.insert(all.end(), rounds.begin(), rounds.end());
    return all;
}

// With 8 participants the labels run "1/4", "1/2", "Final": the number is the count of rounds in
// the tour, not of participants.
std::string FakeTournamentBracketBase::GetTourLabel(int tourId) const {
    auto it = _rounds.find(tourId);
    if (it == _rounds.end() || it->second.empty()) return "";
    return it->second.size() == 1 ? "Final" : "1/" + std::to_string(it->second.size());
}

// Gives null when no round of the tour holds the player, as happens in later tours after a defeat.
std::shared_ptr<ITournamentRound> FakeTournamentBracketBase::GetPlayerRound(int tour) const {
    auto it = _rounds.find(tour);
    if (it == _rounds.end() || !_myPlayer) return nullptr;
    for (const RoundPtr& round : it->second)
        if (round->IsPlayerRound(_myPlayer->Id())) return round;
    return nullptr;
}

}  // namespace Tavrick::Tournaments
