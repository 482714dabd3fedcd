#include "game/levels/scenelevels/SceneLevelsLoader.h"

#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"

namespace Tavrick::Services {

namespace {

/// Starts the background load of build index `level`; null (logged by the scene manager) when
/// the build has no such scene.
std::shared_ptr<Engine::AsyncOperation> StartLoad(int level) { return Engine::SceneManager::LoadSceneAsync(level); }

}  // namespace

int SceneLevelsLoader::TotalLevels() { return Engine::SceneManager::sceneCountInBuildSettings() - 1; }

void SceneLevelsLoader::LoadLevel(int level, std::function<void()> callback) {
    if (_isLoading) return;
    StartCoroutine(LoadRoutine(level, std::move(callback)), "LoadRoutine");
}

Engine::Task<void> SceneLevelsLoader::LoadRoutine(int level, std::function<void()> callback) {
    std::shared_ptr<Engine::AsyncOperation> operation = StartLoad(level);
    // A level the build lacks never loads: the loader stays free and nobody is told it loaded.
    if (!operation) co_return;
    _isLoading = true;
    while (!operation->isDone()) co_await Engine::NextFrame();
    _isLoading = false;
    if (callback) callback();
}

}  // namespace Tavrick::Services
