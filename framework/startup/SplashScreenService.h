#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "framework/services/InjectService.h"
#include "framework/services/Service.h"

namespace Engine {
class Animator;
}

namespace Tavrick {

class ISplashScreenService {
public:
    virtual ~ISplashScreenService() = default;
    virtual void Show() = 0;
    virtual void ShowInstantly() = 0;
    virtual void Hide() = 0;
};

/// On the splash overlay's root: the animator that plays its show and hide.
class SplashScreenView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Animator> _animator;
    /// `_animator`, or the animator of its own object (kept once found).
    Engine::Animator* Animator();
};

/// Creates the splash overlay and plays its triggers.
class SplashScreenService : public Service, public ISplashScreenService {
    TAVRICK_SERVICE_BIND(ISplashScreenService)

public:
    static constexpr const char* SPLASH_SCREEN_PREFAB_PATH = "SplashScreen/DefaultSplashScreen";

    /// Show the overlay once it is created (scene data).
    bool ShowOnStart = false;

    void Load() override;
    void Show() override { SetTrigger("Show"); }
    void ShowInstantly() override { SetTrigger("ShowInstantly"); }
    void Hide() override { SetTrigger("Hide"); }

    SplashScreenView* View() const { return _splashScreen.Get(); }

private:
    Engine::Task<void> LoadOverlay();
    void SetTrigger(const char* trigger);

    Engine::Ref<SplashScreenView> _splashScreen;
};

}  // namespace Tavrick
