#include "game/levels/scenelevels/SimpleSceneLevelLoader.h"

#include <memory>

#include "engine/core/Scene.h"

namespace Tavrick::Services {

void SimpleSceneLevelLoader::Load(int level) {
    if (_isLoading) return;
    StartCoroutine(LoadRoutine(level), "LoadRoutine");
}

Engine::Task<void> SimpleSceneLevelLoader::LoadRoutine(int level) {
    std::shared_ptr<Engine::AsyncOperation> operation = Engine::SceneManager::LoadSceneAsync(level);
    // A level the build lacks never loads (the scene manager logs it): the loader stays free.
    if (!operation) co_return;
    _isLoading = true;
    while (!operation->isDone()) co_await Engine::NextFrame();
    _isLoading = false;
}

}  // namespace Tavrick::Services
