/*
 * Looks up tournament models by id for the bracket factory; `Awake` normalises their participant
 * counts first.
 */
#include "economy/tournaments/FakeTournamentController.h"

#include "engine/core/Resources.h"

namespace Tavrick::Tournaments {

void FakeTournamentController::Awake() {
    // The models as read from scene data.
    for (FakeTournamentModel& model : _tournaments) model.OnAfterDeserialize();
}

// A linear search in which the first of duplicate ids wins. The pointer refers into
// `_tournaments`, so changing that vector can invalidate it.
const FakeTournamentModel* FakeTournamentController::GetTournamentModel(const std::string& id) const {
    for (const FakeTournamentModel& model : _tournaments)
        if (model.Id() == id) return &model;
    return nullptr;
}

bool FakeTournamentController::ValidateTournament(const std::string& id, const FakeTournamentModel** model) const {
    const FakeTournamentModel* found = GetTournamentModel(id);
    // Written on failure too, so the caller's pointer becomes null.
    if (model) *model = found;
    if (!found) Engine::Debug::LogError("Tournament with id: " + id + " not exist!", this);
    return found != nullptr;
}

}  // namespace Tavrick::Tournaments
