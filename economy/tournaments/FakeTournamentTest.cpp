/*
 * Runs a tournament by itself and mirrors it in panels. `StartTournament` clears the previous run,
 * has the controller generate a bracket, hands out scores and flags, subscribes to the bracket and
 * starts `PlayRoutine`. That coroutine builds one panel per round and then plays tour after tour.
 * The bracket's event leads back to `OnTourComplete`, which refreshes the panels of the finished
 * tour and logs the outcome after the last.
 */
#include "economy/tournaments/FakeTournamentTest.h"

#include "economy/tournaments/FakeTournamentController.h"
#include "economy/tournaments/FlagsSettings.h"
#include "economy/tournaments/TournamentPlayerPanel.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "framework/extensions/EngineExtensions.h"
#include "framework/extensions/ListExtensions.h"

TAVRICK_ASSET_RECORD_JSON(Tavrick::Tournaments::FakeTournamentTestData)

namespace Tavrick::Tournaments {

void FakeTournamentTest::Awake() {
    _panels.clear();
    _controller = GetComponent<FakeTournamentController>();
}

void FakeTournamentTest::Start() { StartTournament(); }

// The bracket may be absent here, since `StartTournament` can return before creating one.
void FakeTournamentTest::OnDestroy() {
    _tourSubscription.Reset();
    if (_tournament) _tournament->Dispose();
}

void FakeTournamentTest::StartTournament() {
    if (_tournament) {
        // The routine holds a raw pointer to the bracket, so it has to stop before `_tournament`
        // is reset.
        StopCoroutine("PlayRoutine");
        _tourSubscription.Reset();
        _tournament->Dispose();
        _tournament.reset();
        if (Engine::GameObject* templateObject = _playerPanelPrefabTemplate.Get()) {
            // The panels share a parent with the template. The template goes in the keep list
            // because the next run finds that parent through it.
            Engine::GameObject* keep[] = {templateObject};
            EngineExtensions::DestroyChildren(templateObject->transform()->parent(), keep);
        }
        _panels.clear();
    }
    FakeTournamentController* controller = _controller.Get();
    if (!controller) return;
    // The participant is reused across restarts, so its origin score stays the first one it was
    // ever given.
    if (!_myPlayer) _myPlayer = std::make_shared<TournamentPlayer>();
    _tournament = controller->GenerateFakeTournament<TournamentPlayer>(_tournamentId, _myPlayer);
    // An unknown id ends here, with the old run already cleared and no bracket in its place.
    if (!_tournament) return;

    // A copy, so shuffling leaves the settings asset's own order alone.
    std::vector<FlagData> flags;
    if (const FlagsSettings* settings = _flagSettings.Get()) flags = settings->FlagsProvider();
    ListExtensions::Shuffle(flags);
    _myPlayer->avatarId = Engine::SystemInfo::region;
    // The draw has already been made, so this score does not affect the seating.
    _myPlayer->SetScore(FakeTournamentModel::RandomScore(_tournament->Model().startBotFakeScore));
    ListExtensions::Shuffle(flags);
    // The player sits at index 0 and keeps the region as avatar id, so the flag at that index goes
    // unused. With 8 participants and 5 flags, indices 1 to 4 get flags and 5 to 7 keep their
    // generated ids.
    const std::vector<FakeTournamentBracketBase::PlayerPtr>& players = _tournament->GetReadOnlyPlayers();
    // Participants beyond the flags keep their own avatar ids, which show the default flag.
    for (size_t i = 0; i < players.size() && i < flags.size(); ++i)
        if (players[i] != _myPlayer) players[i]->avatarId = flags[i].Name;

    // The handler captures a reference object and checks it on each event, instead of relying on a
    // raw `this`.
    Engine::Ref<FakeTournamentTest> self = this;
    _tourSubscription = _tournament->OnTourComplete.Subscribe([self](const FakeTournamentEventArgs& args) {
        if (auto* me = self.Get()) me->OnTourComplete(args);
    });
    // Started after subscribing, so that the first tour's event is not missed.
    StartCoroutine(PlayRoutine(), "PlayRoutine");
}

Engine::Task<void> FakeTournamentTest::PlayRoutine() {
    // The bracket is owned by this component; a restart stops this routine before replacing it.
    FakeTournamentBracket<TournamentPlayer>* tournament = _tournament.get();
    // Does nothing for a bracket from the controller, which has already generated it.
    tournament->Generate();
    Engine::GameObject* templateObject = _playerPanelPrefabTemplate.Get();
    Engine::Transform* parent = templateObject ? templateObject->transform()->parent() : nullptr;
    if (const Engine::Prefab* prefab = _panelPrefab.Get())
        for (const std::shared_ptr<ITournamentRound>& round : tournament->GetAllRounds()) {
            Engine::GameObject* copy = Engine::Instantiate(*prefab, parent);
            auto* panel = copy ? copy->GetComponent<TournamentPlayerPanel>() : nullptr;
            if (!panel) continue;
            // The label comes from the bracket because it depends on how many rounds the tour has.
            panel->SetRoundData(round, tournament->GetTourLabel(round->TourId()), _flagSettings.Get());
            copy->SetActive(true);
            _panels.push_back(panel);
        }
    while (!tournament->IsComplete()) {
        co_await Engine::WaitForSeconds(kTourDelaySeconds);
        // The player's score grows by a random share of the opponent's: with 100 against 40 it
        // ends between 100 and 140. This comes before the tour is played. Once the player is out
        // there is no next round, and the score stays as it is.
        if (std::shared_ptr<ITournamentRound> round = tournament->GetNextPlayerRound())
            if (auto opponent = round->GetOpponent(_myPlayer->Id()))
                _myPlayer->SetScore(FakeTournamentModel::RandomScore(opponent->Score(), _myPlayer->Score()));
        tournament->PlayTournament();
        co_await Engine::NextFrame();
    }
}

// Only panels of the tour just played are refreshed; those of later tours keep their initial
// content until their own tour ends.
void FakeTournamentTest::OnTourComplete(const FakeTournamentEventArgs& args) {
    Engine::Debug::Log("Tour " + std::to_string(args.tour) + " Complete", this);
    for (const Engine::Ref<TournamentPlayerPanel>& ref : _panels)
        if (TournamentPlayerPanel* panel = ref.Get(); panel && panel->Round() && panel->Round()->TourId() == args.tour)
            panel->UpdateData(_flagSettings.Get());
    // The bracket advances its counter before raising the event, so this check already passes
    // during the last tour's event.
    if (!_tournament || !_tournament->IsComplete()) return;
    // `youWin` covers a single tour, but here that tour is the final, so it decides the whole
    // tournament.
    Engine::Debug::Log(std::string("Tournament complete you ") + (args.youWin ? "Win" : "Loose"), this);
    if (!args.youWin) {
        auto winner = _tournament->GetPlayer(_tournament->WinnerId());
        Engine::Debug::Log("Winner is " + (winner ? winner->Name() : std::string()), this);
    }
}

}  // namespace Tavrick::Tournaments
