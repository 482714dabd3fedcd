/*
 * Runs a scene change as a small state machine on two flags. A faded request sets `_loadingFade`,
 * and Update raises the overlay's alpha to 1 before it starts the load; an unfaded request starts
 * it directly. The change of active scene clears both flags and raises the completion event.
 * SceneLoadWrapper goes through the handler if the locator gave it one, and otherwise loads
 * through the scene manager itself.
 */
#include "framework/startup/SceneLoadingHandler.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick {

void SceneLoadingHandler::Awake() {
    _activeSceneChanged = Engine::SceneManager::activeSceneChanged().Subscribe(
        [this](Engine::Scene previous, Engine::Scene next) { OnSceneChanged(previous, next); });
}

void SceneLoadingHandler::LoadScene(const std::string& sceneName, bool fadeOverlay) {
    Engine::Debug::Log("SceneLoadingHandler: LoadScene " + sceneName, this);
    _loadingScene = sceneName;
    _loadBegin.Invoke();
    if (!fadeOverlay) {
        StartLoading();
        return;
    }
    _loadingFade = true;
    if (Engine::CanvasGroup* overlay = loaderCanvasGroup.Get()) overlay->gameObject()->SetActive(true);
}

void SceneLoadingHandler::StartLoading() {
    // `_loadingFade` stays set while the scene loads, so Update calls this again each frame once
    // the overlay is opaque. The flag keeps that to one running load.
    if (_loadingStarted) return;
    _loadingStarted = true;
    StartCoroutine(LoadRoutine(_loadingScene), "LoadRoutine");
}

void SceneLoadingHandler::SetFill(float value) {
    if (Engine::Image* image = processbar.Get()) image->SetFillAmount(value);
}

// The name is taken by value so that it lives in the coroutine's frame; a reference could outlast
// the caller's string.
Engine::Task<void> SceneLoadingHandler::LoadRoutine(std::string sceneName) {
    SetFill(0.0f);
    std::shared_ptr<Engine::AsyncOperation> operation = Engine::SceneManager::LoadSceneAsync(sceneName);
    if (!operation) {
        Engine::Debug::LogError("SceneLoadingHandler: no scene named " + sceneName, this);
        // No scene change follows a failed start, so the flags are cleared here. Left set,
        // `_loadingStarted` would block later loads and keep Update from fading the overlay out.
        _loadingStarted = false;
        _loadingFade = false;
        co_return;
    }
    while (operation->progress() < 0.89f) {
        SetFill(operation->progress());
        co_await Engine::NextFrame();
    }
    SetFill(1.0f);
    co_await Engine::NextFrame();
}

void SceneLoadingHandler::Update() {
    Engine::CanvasGroup* overlay = loaderCanvasGroup.Get();
    // The share of the fade done this frame: 0.025 seconds of a 0.25 second fade gives 0.1, so ten
    // such frames. A fade time of 0 or less finishes in one step and avoids the division.
    const float step = fadeTime > 0 ? Engine::Time::unscaledDeltaTime / fadeTime : 1.0f;
    if (_loadingFade) {
        // A missing overlay counts as fully faded in; otherwise a faded request would never start
        // its load.
        if (!overlay || overlay->alpha >= 1.0f)
            StartLoading();
        else
            overlay->alpha = std::clamp(overlay->alpha + step, 0.0f, 1.0f);
    } else if (overlay && !_loadingStarted && hideOnStart && overlay->alpha > 0.0f) {
        overlay->alpha = std::clamp(overlay->alpha - step, 0.0f, 1.0f);
        if (overlay->alpha <= 0.0f) overlay->gameObject()->SetActive(false);
    }
}

void SceneLoadingHandler::OnSceneChanged(Engine::Scene, Engine::Scene next) {
    Engine::Debug::Log("SceneLoadingHandler: OnSceneChanged " + next.name(), this);
    if (Engine::CanvasGroup* overlay = loaderCanvasGroup.Get()) {
        // With `hideOnStart` false the overlay stays active through this one change. The flag is
        // set back to true below, so Update then fades it out.
        overlay->gameObject()->SetActive(!hideOnStart);
        if (Engine::Canvas* canvas = overlay->GetComponent<Engine::Canvas>())
            canvas->worldCamera = Engine::Camera::main();
    }
    hideOnStart = true;
    // Both flags are cleared before the event is raised, so a subscriber may request the next
    // scene from its handler without having that request wiped.
    _loadingFade = false;
    _loadingStarted = false;
    _loadCompleted.Invoke();
}

void SceneLoadWrapper::Awake() {
    _sceneLoader = ServiceLocator::Get<ISceneLoadingHandler>();
}

// The subscription is made anew at each enable and dropped in OnDisable, so a disabled wrapper
// passes on no completions.
void SceneLoadWrapper::OnEnable() {
    if (ISceneLoadingHandler* handler = _sceneLoader.Get())
        _completed = handler->LoadCompletedEvent().Subscribe([this] { OnSceneLoadComplete.Invoke(); });
    else
        _completed = Engine::SceneManager::sceneLoaded().Subscribe(
            [this](Engine::Scene, Engine::LoadSceneMode) { OnSceneLoadComplete.Invoke(); });
}

void SceneLoadWrapper::OnDisable() {
    _completed.Reset();
}

void SceneLoadWrapper::LoadScene(const std::string& sceneName, bool fadeOverlay) {
    if (ISceneLoadingHandler* handler = _sceneLoader.Get()) {
        handler->LoadScene(sceneName, fadeOverlay);
        return;
    }
    StartCoroutine(LoadDirectly(sceneName), "LoadDirectly");
}

Engine::Task<void> SceneLoadWrapper::LoadDirectly(std::string sceneName) {
    // A null operation ends the coroutine at once, with no completion raised from here.
    auto operation = Engine::SceneManager::LoadSceneAsync(sceneName);
    while (operation && !operation->isDone()) co_await Engine::NextFrame();
}

void SceneLoadWrapper::ReloadScene(bool fadeOverlay) {
    LoadScene(Engine::SceneManager::GetActiveScene().name(), fadeOverlay);
}

void SceneLoadingComponent::LoadScene() {
    if (ISceneLoadingHandler* handler = ServiceLocator::Get<ISceneLoadingHandler>())
        handler->LoadScene(sceneLoading, fade);
}

}  // namespace Tavrick
