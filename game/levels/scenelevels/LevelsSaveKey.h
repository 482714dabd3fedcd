#pragma once

#include <string_view>

#include "framework/saves/ISaveService.h"

namespace Engine {
class Object;
}

namespace Tavrick::Services {

/// Registers `record` under "levelsData", the key the game's own level records are kept under,
/// and fills it from the save. When another owner keeps that key already, nothing is
/// registered or read and an error names `owner`: a second writer of the key would overwrite
/// the game's progression. Returns whether the record is registered (false too without a save
/// service).
bool ClaimLevelsSaveKey(Saves::ISaveService* saveService, const Saves::SaveRecord& record, std::string_view owner,
                        const Engine::Object* context);

}  // namespace Tavrick::Services
