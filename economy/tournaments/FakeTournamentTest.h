#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/tournaments/FakeTournamentBracket.h"
#include "economy/tournaments/FakeTournamentModel.h"
#include "economy/tournaments/TournamentPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Task.h"

namespace Engine {
class GameObject;
class Prefab;
class ScrollRect;
}  // namespace Engine

namespace Tavrick::Tournaments {

class FakeTournamentController;
class FlagsSettings;
class TournamentPlayerPanel;

/// A development scene's driver: shows a generated tournament as round panels and plays it on
/// its own, one tour every 5 seconds, raising the player's score before each.
class FakeTournamentTest : public Engine::Behaviour {
public:
    static constexpr float kTourDelaySeconds = 5.0f;

    /// Starts (or restarts) the tournament `_tournamentId`.
    void StartTournament();

    Engine::Ref<FakeTournamentController> _controller;
    Engine::Ref<Engine::ScrollRect> _scroller;
    /// Kept inactive inside the scroll content; panels are built beside it from `_panelPrefab`.
    Engine::Ref<Engine::GameObject> _playerPanelPrefabTemplate;
    Engine::Ref<Engine::Prefab> _panelPrefab;
    Engine::Ref<FlagsSettings> _flagSettings;
    std::shared_ptr<TournamentPlayer> _myPlayer;
    std::string _tournamentId;

    const FakeTournamentBracket<TournamentPlayer>* Tournament() const { return _tournament.get(); }
    const std::vector<Engine::Ref<TournamentPlayerPanel>>& Panels() const { return _panels; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task<void> PlayRoutine();
    void OnTourComplete(const FakeTournamentEventArgs& args);

    std::unique_ptr<FakeTournamentBracket<TournamentPlayer>> _tournament;
    std::vector<Engine::Ref<TournamentPlayerPanel>> _panels;
    Engine::Subscription _tourSubscription;
};

/// The development scene's data ("Tournaments/FakeTournamentTest"): the models, which one to
/// play and the player's starting participant.
class FakeTournamentTestData : public Engine::ScriptableObject {
public:
    std::string _tournamentId;
    std::vector<FakeTournamentModel> _tournaments;
    int playerId = 0;
    std::string playerName;
    int playerScore = 0;

    TAVRICK_ASSET_RECORD(Engine::ScriptableObject, _tournamentId, _tournaments, playerId, playerName, playerScore)
};

}  // namespace Tavrick::Tournaments
