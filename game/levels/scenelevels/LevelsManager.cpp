/*
 * Runs a scene-per-level game by moving a saved counter and handing the resulting level to an
 * `ILevelsLoader` on the same object. Each request refreshes the level count, moves the counter,
 * raises the start event and calls the loader, whose callback raises the complete event. `Load`
 * must run first, as it fills the counter from the save and finds the loader.
 */
#include "game/levels/scenelevels/LevelsManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "framework/saves/JSON.h"
#include "game/levels/scenelevels/LevelsSaveKey.h"

namespace Tavrick::Services {

void LevelsManager::Load() {
    Service::Load();
    // Claiming the key also reads the saved values into the counter, so it has to come before the
    // clamp.
    _ownsSaveKey = ClaimLevelsSaveKey(_saveService.Get(), Saves::SaveRecord::Of(_levelSaveInfo), "LevelsManager", this);
    // A counter read back from a damaged save is put inside its range before it is used.
    _levelSaveInfo->Clamp();
    _levelsLoader = gameObject()->GetComponent<ILevelsLoader>();
    if (!_levelsLoader)
        Engine::Debug::LogError(std::string(kLog) + "no ILevelsLoader on " + gameObject()->name + ", levels can't load",
                                this);
    _levelSaveInfo->SetRepeatFromLevel(_repeatFromLevel);
    RefreshTotal();
    // Subscribed last, so counter changes made during the set-up above don't trigger a save.
    // Without the key nothing is saved here, as the record isn't registered.
    _levelChanged = _levelSaveInfo->OnLevelChanged.Subscribe([this] {
        if (_ownsSaveKey && _saveService) _saveService->Save(false);
    });
}

// Runs before every counter move, since wrapping depends on the loader's current level count.
// Without a loader the last known total stays.
void LevelsManager::RefreshTotal() {
    if (ILevelsLoader* loader = _levelsLoader.Get()) _levelSaveInfo->SetTotalLevels(loader->TotalLevels());
    // A repeat point past the last level would number the next pass backwards.
    const int total = _levelSaveInfo->TotalLevels();
    // With 10 levels a repeat point of 15 becomes 10 and one of 0 becomes 1.
    _levelSaveInfo->SetRepeatFromLevel(total > 0 ? std::clamp(_repeatFromLevel, 1, total) : 1);
}

void LevelsManager::SaveAll(bool force) {
    if (_saveService) _saveService->Save(force);
}

void LevelsManager::LoadLevel(int level) {
    RefreshTotal();
    _levelSaveInfo->SetLevel(level);
    ReportOpened();
    Engine::Debug::Log(std::string(kLog) + "load level:" + std::to_string(_levelSaveInfo->lastLevelId), this);
    LoadCurrent();
}

void LevelsManager::NextLevel() {
    RefreshTotal();
    _levelSaveInfo->SetNextLevel();
    ReportOpened();
    Engine::Debug::Log(std::string(kLog) + "load next level:" + std::to_string(_levelSaveInfo->lastLevelId), this);
    LoadCurrent();
}

void LevelsManager::RestartLevel() {
    RefreshTotal();
    // The stored level goes through the counter again after the refresh. Unlike the other two
    // requests, a restart isn't reported to analytics.
    _levelSaveInfo->SetLevel(_levelSaveInfo->lastLevelId);
    Engine::Debug::Log(std::string(kLog) + "restart level:" + std::to_string(_levelSaveInfo->lastLevelId), this);
    LoadCurrent();
}

void LevelsManager::ReportOpened() {
    if (_analyticsManager) _analyticsManager->LevelOpened(_levelSaveInfo->CurrentLastLevel(), "default");
}

void LevelsManager::LoadCurrent() {
    // Raised before the loader is checked, so listeners can see a start that no completion
    // follows.
    _onLevelStartLoad.Invoke();
    ILevelsLoader* loader = _levelsLoader.Get();
    if (!loader) {
        Engine::Debug::LogError(std::string(kLog) + "no ILevelsLoader to load level " +
                                    std::to_string(_levelSaveInfo->lastLevelId),
                                this);
        return;
    }
    // The callback may come after this manager is gone, hence the reference that is tested before
    // use.
    loader->LoadLevel(_levelSaveInfo->lastLevelId, [self = Engine::Ref<LevelsManager>(this)] {
        if (LevelsManager* manager = self.Get()) manager->_onLevelCompleteLoad.Invoke();
    });
}

std::string LevelsManager::SaveId() const { return std::string(LevelSaveInfo::LevelsKey); }

Engine::Json::OrderedValue LevelsManager::Save() {
    Engine::Json::OrderedValue out = Engine::Json::OrderedValue::object();
    out[std::string(LevelSaveInfo::LevelsDataKey)] = Utils::UrlEscape(Engine::Json::ToJson(*_levelSaveInfo));
    return out;
}

}  // namespace Tavrick::Services
