/*
 * Drives a scene-per-level game from a configured level list. A request first passes `CanLoad`,
 * then moves the progress record, wraps it past the last level, takes the level's model and saves,
 * and finally starts a coroutine that loads the scene. A restart skips the progress steps. The
 * coroutine's handle doubles as the busy flag, so progress can't move while a scene loads. `Load`
 * has to run before any request, since it sets the level total that wrapping relies on.
 */
#include "game/levels/scenelevels/LevelsService.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Scene.h"
#include "framework/saves/JSON.h"
#include "game/levels/progression/LevelSaveInfo.h"
#include "game/levels/scenelevels/LevelsSaveKey.h"

namespace Tavrick::Services {

namespace {

constexpr const char* kLog = "LevelsManager: ";
constexpr const char* kDefaultLevelType = "default";

/// Stands in for a configuration class nobody registered: a list without levels.
class NoLevelsConfig final : public BaseLevelsConfig {
public:
    std::shared_ptr<BaseLevelModel> GetLevelData(int) override { return nullptr; }
    void Initialize() override {}
};

}  // namespace

// Has to return a reference even for an unknown name, hence the empty list as fallback. `Load`
// checks the name itself and leaves `_config` null in that case.
const ConfigTypeInfo& LevelsService::ConfigType() const {
    if (const ConfigTypeInfo* type = BaseLevelsConfig::FindClass(_configClassType)) return *type;
    return ConfigTypeOf<NoLevelsConfig>();
}

void LevelsService::Load() {
    if (BaseLevelScenePreloader* preloader = _preloaderView.Get()) preloader->gameObject()->SetActive(false);

    if (BaseLevelsConfig::FindClass(_configClassType)) {
        LoadServiceConfig();
        // Null when the loaded asset isn't a level list, so every use of `_config` tests it.
        _config = dynamic_cast<BaseLevelsConfig*>(_serviceConfig);
    } else {
        Engine::Debug::LogError("LevelsService: the configuration class '" + _configClassType +
                                    "' is not registered, no levels to load",
                                this);
    }

    // The claim fills the record from the save, so the clamps and the model restore must follow
    // it.
    _ownsSaveKey = ClaimLevelsSaveKey(_saveService.Get(), Saves::SaveRecord::Of(_levelSaveData), "LevelsService", this);
    // Counters read back from a damaged save are put inside their range before they are used.
    _levelSaveData->lastLevelId = std::clamp(_levelSaveData->lastLevelId, 1, LevelSaveData::kMaxCounter);
    _levelSaveData->levelAdd = std::clamp(_levelSaveData->levelAdd, 0, LevelSaveData::kMaxCounter);
    RestoreSavedModel();

    if (_config) {
        // The list is prepared before it is counted, as a project may only know its total
        // afterwards.
        _config->Initialize();
        _totalLevels = std::max(0, _config->TotalLevels());
    }
    if (_loadingMode == LevelsLoadMode::SceneLoadingMode) {
        // One scene of the build is not counted as a level. With 8 scenes and 10 configured levels
        // the total becomes 7, so no level without a scene is requested.
        const int sceneLevels = Engine::SceneManager::sceneCountInBuildSettings() - 1;
        if (sceneLevels < _totalLevels) {
            Engine::Debug::LogError("TotalScenes is not equal to Levels count in LevelsConfig, scenes:" +
                                        std::to_string(sceneLevels) + " , levels:" + std::to_string(_totalLevels),
                                    this);
            _totalLevels = std::max(0, sceneLevels);
        }
    }
    ServiceLoadingComplete();
}

// Only the base fields survive a save, so until the next level change the current model is a plain
// `BaseLevelModel`, not the project's class.
void LevelsService::RestoreSavedModel() {
    if (_levelSaveData->levelModel) _levelModel = std::make_shared<BaseLevelModel>(*_levelSaveData->levelModel);
}

std::shared_ptr<BaseLevelModel> LevelsService::LevelData(int level) const {
    return _config ? _config->GetLevelData(level) : nullptr;
}

std::string LevelsService::SceneName(int level) const {
    if (_loadingMode == LevelsLoadMode::SceneReloadMode) return _levelPrefix;
    return _levelPrefix + std::to_string(level);
}

bool LevelsService::CanLoad(const char* operation) const {
    if (!IsLoadingLevel()) return true;
    Engine::Debug::LogWarning(std::string("LevelsService: ") + operation + " ignored, a level is loading", this);
    return false;
}

void LevelsService::SetLevel(int level) {
    _levelSaveData->lastLevelId = std::clamp(level, 1, LevelSaveData::kMaxCounter);
    ApplyLevel();
}

void LevelsService::SetNextLevel() {
    // Capping before the addition keeps the result in range: at 1,000,000,000 it goes down one and
    // back up to the same value.
    _levelSaveData->lastLevelId = std::min(_levelSaveData->lastLevelId, LevelSaveData::kMaxCounter - 1) + 1;
    ApplyLevel();
}

// Wrapping keeps the shown number continuous. With 10 levels and a repeat point of 3, moving on
// from level 10 gives 11, which becomes level 3 with 10 - 3 + 1 = 8 added, so 11 is shown. The
// next wrap adds 8 again and shows 19 after 18. Without levels the counter returns to 1 and
// nothing is added.
void LevelsService::ApplyLevel() {
    LevelSaveData& data = *_levelSaveData;
    if (data.lastLevelId > _totalLevels) {
        // A repeat point past the last level would number the next pass backwards.
        const int repeatFrom = _totalLevels > 0 ? std::clamp(_repeatFromLevel, 1, _totalLevels) : 1;
        data.lastLevelId = repeatFrom;
        data.levelAdd = std::clamp(data.levelAdd + _totalLevels - repeatFrom + 1, 0, LevelSaveData::kMaxCounter);
    }
    _levelModel = LevelData(data.lastLevelId);
    // Copies just the base part of the project's model into the record; a level without a model
    // clears the old one, so the save never describes another level.
    if (_levelModel)
        data.levelModel = BaseLevelModel(*_levelModel);
    else
        data.levelModel.reset();
    if (_autoSave && _ownsSaveKey && _saveService) _saveService->Save(false);
}

void LevelsService::LoadLevel(int level) {
    // Refused before anything changes, so a rejected request leaves progress, save and analytics
    // untouched.
    if (!CanLoad("LoadLevel")) return;
    SetLevel(level);
    if (_sendAnalytics && _analyticsService) {
        // The model's own number is sent when there is one; after a wrap it need not equal the
        // shown number.
        if (_levelModel)
            _analyticsService->LevelOpened(_levelModel->Level(), _levelModel->LevelType());
        else
            _analyticsService->LevelOpened(CurrentLastLevel(), kDefaultLevelType);
    }
    StartSceneRoutine(_levelSaveData->lastLevelId);
    Engine::Debug::Log(std::string(kLog) + "load level:" + std::to_string(_levelSaveData->lastLevelId), this);
}

void LevelsService::NextLevel() {
    if (!CanLoad("NextLevel")) return;
    SetNextLevel();
    if (_sendAnalytics && _analyticsService)
        _analyticsService->LevelOpened(CurrentLastLevel(), _levelModel ? _levelModel->LevelType() : kDefaultLevelType);
    StartSceneRoutine(_levelSaveData->lastLevelId);
    Engine::Debug::Log(std::string(kLog) + "load next level:" + std::to_string(_levelSaveData->lastLevelId), this);
}

// Reloads the scene of the stored level; counter, model, save and analytics stay as they are.
void LevelsService::RestartLevel() {
    if (!CanLoad("RestartLevel")) return;
    Engine::Debug::Log(std::string(kLog) + "restart level:" + std::to_string(_levelSaveData->lastLevelId), this);
    StartSceneRoutine(_levelSaveData->lastLevelId);
}

void LevelsService::SaveAll(bool force) {
    if (_saveService) _saveService->Save(force);
}

void LevelsService::StartSceneRoutine(int level) {
    // The handle must be kept, because `IsLoadingLevel` reads it to refuse further requests.
    _loadRoutine = StartCoroutine(LoadSceneRoutine(level), "LoadSceneRoutine");
}

// Without a loading screen the scene loads directly. With one, the order is show, load in the
// background, report completion, hide, then activate. The screen can be destroyed during any wait,
// so its reference is fetched again after each one.
Engine::Task<void> LevelsService::LoadSceneRoutine(int level) {
    const std::string sceneName = SceneName(level);
    _onLevelLoadStart.Invoke();
    co_await Engine::NextFrame();

    BaseLevelScenePreloader* preloader = _preloaderView.Get();
    if (!preloader) {
        Engine::SceneManager::LoadScene(sceneName);
        _onLevelLoadComplete.Invoke();
        // Keeps the routine running one more frame, so requests made before then are still
        // refused.
        co_await Engine::NextFrame();
        co_return;
    }

    // `Load` switched this object off, so it is switched on before `Show` runs.
    preloader->gameObject()->SetActive(true);
    co_await preloader->Show();
    std::shared_ptr<Engine::AsyncOperation> operation = Engine::SceneManager::LoadSceneAsync(sceneName);
    if (!operation) {
        // The build has no such scene (the scene manager logged it): the screen goes again.
        if ((preloader = _preloaderView.Get())) {
            co_await preloader->Hide();
            if ((preloader = _preloaderView.Get())) preloader->gameObject()->SetActive(false);
        }
        // Ends without the complete event, so a start event isn't always followed by one.
        co_return;
    }
    // Holds the loaded scene back until the screen has finished hiding.
    operation->allowSceneActivation = false;
    while (!operation->isDone()) {
        // While activation is held back, progress stops at 0.9, so that value is scaled to a full
        // bar: 0.45 is shown as 0.5.
        const float progress = std::clamp(operation->progress() / 0.9f, 0.0f, 1.0f);
        if ((preloader = _preloaderView.Get())) preloader->UpdateLoadProgress(progress);
        if (operation->progress() >= 0.9f) {
            // Listeners run while the old scene is still active and before the screen hides.
            _onLevelLoadComplete.Invoke();
            if ((preloader = _preloaderView.Get())) {
                co_await preloader->Hide();
                if ((preloader = _preloaderView.Get())) preloader->gameObject()->SetActive(false);
            }
            // Activation is released even if the screen has vanished; otherwise the new scene
            // would never appear. The loop ends here without waiting for `isDone`.
            operation->allowSceneActivation = true;
            break;
        }
        co_await Engine::NextFrame();
    }
}

std::string LevelsService::SaveId() const { return std::string(LevelSaveInfo::LevelsKey); }

Engine::Json::OrderedValue LevelsService::Save() {
    Engine::Json::OrderedValue out = Engine::Json::OrderedValue::object();
    // The record is stored as one escaped string under its key, not as a nested object.
    out[std::string(LevelSaveInfo::LevelsDataKey)] = Utils::UrlEscape(Engine::Json::ToJson(*_levelSaveData));
    return out;
}

}  // namespace Tavrick::Services
