/*
 * Creates the overlay under the service's own transform, waits for it and keeps its view, through
 * which Show and Hide reach the animator as triggers. Loading is reported complete with or without
 * an overlay, so a missing prefab does not hold it up.
 */
#include "framework/startup/SplashScreenService.h"

#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"

namespace Tavrick {

Engine::Animator* SplashScreenView::Animator() {
    if (!_animator) _animator = GetComponent<Engine::Animator>();
    return _animator.Get();
}

void SplashScreenService::Load() {
    StartCoroutine(LoadOverlay(), "LoadOverlay");
}

Engine::Task<void> SplashScreenService::LoadOverlay() {
    auto handle = Engine::Addressables::InstantiateAsync(SPLASH_SCREEN_PREFAB_PATH, transform());
    while (!handle.IsDone()) co_await Engine::NextFrame();
    // The view stays empty if no object was created or if it has no SplashScreenView; both cases
    // end in the warning below.
    if (Engine::GameObject* overlay = handle.Result())
        _splashScreen = overlay->GetComponent<SplashScreenView>();
    if (!_splashScreen)
        Engine::Debug::LogWarning(
            std::string("SplashScreenService: no overlay at ") + SPLASH_SCREEN_PREFAB_PATH, this);
    else if (ShowOnStart)
        Show();
    ServiceLoadingComplete();
}

// A trigger sent before the view and its animator exist is dropped, not queued.
void SplashScreenService::SetTrigger(const char* trigger) {
    SplashScreenView* view = _splashScreen.Get();
    Engine::Animator* animator = view ? view->Animator() : nullptr;
    if (animator) animator->SetTrigger(trigger);
}

}  // namespace Tavrick
