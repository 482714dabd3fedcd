#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Task.h"
#include "framework/services/InjectService.h"
#include "framework/services/Service.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Tavrick {

/// Scene changes after start-up: announce, optionally fade an overlay in, load by name while a
/// progress image follows, and announce the completion at the next active-scene change.
class ISceneLoadingHandler {
public:
    virtual ~ISceneLoadingHandler() = default;
    virtual Engine::Event<>& LoadBeginEvent() = 0;
    virtual Engine::Event<>& LoadCompletedEvent() = 0;
    virtual void LoadScene(const std::string& sceneName, bool fadeOverlay = true) = 0;
    virtual void OnSceneChanged(Engine::Scene previous, Engine::Scene next) = 0;
};

class SceneLoadingHandler : public Service, public ISceneLoadingHandler {
    TAVRICK_SERVICE_BIND(ISceneLoadingHandler)

public:
    /// The loading overlay (scene data; may be absent).
    Engine::Ref<Engine::CanvasGroup> loaderCanvasGroup;
    float fadeTime = 0.25f;
    /// The progress image (scene data; may be absent).
    Engine::Ref<Engine::Image> processbar;
    bool hideOnStart = true;

    Engine::Event<>& LoadBeginEvent() override { return _loadBegin; }
    Engine::Event<>& LoadCompletedEvent() override { return _loadCompleted; }
    void LoadScene(const std::string& sceneName, bool fadeOverlay = true) override;
    void OnSceneChanged(Engine::Scene previous, Engine::Scene next) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void StartLoading();
    Engine::Task<void> LoadRoutine(std::string sceneName);
    void SetFill(float value);

    Engine::Event<> _loadBegin;
    Engine::Event<> _loadCompleted;
    std::string _loadingScene;
    bool _loadingFade = false;
    bool _loadingStarted = false;
    Engine::Subscription _activeSceneChanged;
};

/// Loads a scene by name, or reloads the active one, from a control; raises
/// `OnSceneLoadComplete` when a load completes.
class SceneLoadWrapper : public Engine::Behaviour {
public:
    Engine::Event<> OnSceneLoadComplete;

    void LoadScene(const std::string& sceneName, bool fadeOverlay = false);
    void ReloadScene(bool fadeOverlay = false);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Task<void> LoadDirectly(std::string sceneName);

    Engine::Ref<ISceneLoadingHandler> _sceneLoader;
    Engine::Subscription _completed;
};

/// Loads one configured scene from a control.
class SceneLoadingComponent : public Engine::Behaviour {
public:
    std::string sceneLoading;
    bool fade = false;

    void LoadScene();
};

}  // namespace Tavrick
