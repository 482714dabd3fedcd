/*
 * Subscribes before it starts the load, so the notification cannot be missed.
 */
#include "ui/helpers/scene/SceneLoaderBehavior.h"

namespace Tavrick::Components {

void SceneLoaderBehavior::LoadScene() {
    Engine::Ref<SceneLoaderBehavior> self = this;
    _loaded = Engine::SceneManager::sceneLoaded().Subscribe([self](Engine::Scene, Engine::LoadSceneMode) {
        auto* me = self.Get();
        if (!me) return;
        // Dropped first, so that a later scene load does not raise the event again.
        me->_loaded.Reset();
        me->OnSceneLoaded.Invoke();
    });
    Engine::SceneManager::LoadScene(_sceneToLoad, _loadMode);
}

}  // namespace Tavrick::Components
