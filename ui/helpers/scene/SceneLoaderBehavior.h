#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace Tavrick::Components {

/// Scene loading by a component: `LoadScene` loads `_sceneToLoad` and raises `OnSceneLoaded` at
/// the next scene-loaded notification.
class SceneLoaderBehavior : public Engine::Behaviour {
public:
    void LoadScene();

    Engine::Event<> OnSceneLoaded;
    std::string _sceneToLoad;
    bool _loadAtStart = false;
    Engine::LoadSceneMode _loadMode = Engine::LoadSceneMode::Single;

protected:
    void Start() override {
        if (_loadAtStart) LoadScene();
    }
    void OnDestroy() override { _loaded.Reset(); }

private:
    Engine::Subscription _loaded;
};

}  // namespace Tavrick::Components
