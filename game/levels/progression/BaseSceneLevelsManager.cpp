/*
 * Runs a level manager's start and end around hooks that its subclass supplies, and packs the
 * level counter into a JSON object for saving.
 */
#include "game/levels/progression/BaseSceneLevelsManager.h"

#include "engine/core/Json.h"
#include "framework/saves/JSON.h"

namespace Game::Managers::Levels {

using Tavrick::Services::LevelSaveInfo;

std::string BaseSceneLevelsManager::SaveId() const { return std::string(LevelSaveInfo::LevelsKey); }

Engine::Json::OrderedValue BaseSceneLevelsManager::Save() {
    Engine::Json::OrderedValue out = Engine::Json::OrderedValue::object();
    out[std::string(LevelSaveInfo::LevelsDataKey)] = Tavrick::Utils::UrlEscape(Engine::Json::ToJson(*_saveInfo));
    return out;
}

void BaseSceneLevelsManager::Awake() {
    BindSelf();
    // Must come before Load, which may read the save service from an injected field.
    ResolveInjectedFields(true);
    Load();
}

void BaseSceneLevelsManager::OnDestroy() { UnbindSelf(); }

}  // namespace Game::Managers::Levels
