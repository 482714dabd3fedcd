#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/tournaments/FakeTournamentBracket.h"
#include "economy/tournaments/FakeTournamentModel.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"

namespace Engine {
class TextAsset;
}

namespace Tavrick::Tournaments {

/// The scene's tournament models by id, and the brackets generated from them.
class FakeTournamentController : public Engine::Behaviour {
public:
    /// The model with that id, or null.
    const FakeTournamentModel* GetTournamentModel(const std::string& id) const;
    /// Whether a model with that id exists; logs an error when none does.
    bool ValidateTournament(const std::string& id, const FakeTournamentModel** model) const;

    /// A generated bracket of the model, or none when the id has no model.
    template <class T = TournamentPlayer>
    std::unique_ptr<FakeTournamentBracket<T>> GenerateFakeTournament(const std::string& tournamentId,
                                                                     std::shared_ptr<TournamentPlayer> myPlayer) {
        const FakeTournamentModel* model = nullptr;
        if (!ValidateTournament(tournamentId, &model)) return nullptr;
        auto bracket = std::make_unique<FakeTournamentBracket<T>>(*model, std::move(myPlayer), _fakeNamesList.Get());
        bracket->Generate();
        Engine::Debug::Log("Tournament " + tournamentId + " Generated!", this);
        return bracket;
    }

    /// Scene data: a text asset of names, one per line, and the models.
    Engine::Ref<Engine::TextAsset> _fakeNamesList;
    std::vector<FakeTournamentModel> _tournaments;

protected:
    void Awake() override;
};

}  // namespace Tavrick::Tournaments
