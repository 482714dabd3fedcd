#include "framework/SplashScreenService.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Animator.h"

namespace Tavrick {

Engine::Animator* SplashScreenView::Animator() {
    if (!_animator) _animator = GetComponent<Engine::Animator>();
    return _animator.Get();
}

void SplashScreenService::Load() { StartCoroutine(LoadOverlay(), "LoadOverlay"); }

Engine::Task<void> SplashScreenService::LoadOverlay() {
    // The overlay is built from its registered prefab; the build completes within the call, so
    // the frame-by-frame wait of an asynchronous asset system is not needed here.
    const Engine::Prefab* prefab = Engine::Resources::TryLoad<Engine::Prefab>(SPLASH_SCREEN_PREFAB_PATH);
    Engine::GameObject* overlay = prefab ? Engine::Instantiate(*prefab, transform()) : nullptr;
    if (overlay) _splashScreen = overlay->GetComponent<SplashScreenView>();
    if (!_splashScreen)
        Engine::Debug::LogWarning(std::string("SplashScreenService: no overlay at ") + SPLASH_SCREEN_PREFAB_PATH, this);
    else if (ShowOnStart)
        Show();
    ServiceLoadingComplete();
    co_return;
}

void SplashScreenService::SetTrigger(const char* trigger) {
    SplashScreenView* view = _splashScreen.Get();
    Engine::Animator* animator = view ? view->Animator() : nullptr;
    if (animator) animator->SetTrigger(trigger);
}

}  // namespace Tavrick
