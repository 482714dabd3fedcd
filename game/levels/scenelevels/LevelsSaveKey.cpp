/*
 * Guards the one save key that several level records compete for; the first owner to register
 * keeps it.
 */
#include "game/levels/scenelevels/LevelsSaveKey.h"

#include <string>

#include "engine/core/Debug.h"
#include "game/levels/progression/LevelSaveInfo.h"

namespace Tavrick::Services {

bool ClaimLevelsSaveKey(Saves::ISaveService* saveService, const Saves::SaveRecord& record, std::string_view owner,
                        const Engine::Object* context) {
    if (!saveService) return false;
    const std::string key(LevelSaveInfo::LevelsDataKey);
    // The check must precede registration, because registering also loads the saved data into the
    // record. A refused record keeps the values it had.
    if (saveService->IsKeyRegistered(key)) {
        Engine::Debug::LogError(std::string(owner) + ": the save key " + key +
                                    " is kept by another owner already; this service's level progress is not saved",
                                context);
        return false;
    }
    saveService->RegisterAndLoad(key, record);
    return true;
}

}  // namespace Tavrick::Services
