#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Tavrick::Game::Levels {

class LevelsManager;

/// The first-time hints of the driving levels (gear handle, hold to drive, horn) and the
/// overload level's hold-to-pour hint; which were completed is kept in the preference store.
/// Bound in the service locator under its own class while it lives.
class TutorialController : public Engine::Behaviour {
public:
    static constexpr const char* GearsTutorPrefKey = "tutor_gearbox_prefkey";
    static constexpr const char* StartMoveTutorPrefKey = "tutor_startmove_prefkey";
    static constexpr const char* StartOverloadTutorPrefKey = "tutor_overload_prefkey";
    static constexpr const char* GearboxEvent = "tutorial_step1_gearbox";
    static constexpr const char* StartDriveEvent = "tutorial_step2_start_drive";
    static constexpr float HandSwing = 200.0f;
    static constexpr float HandSwingTime = 0.5f;

    Engine::Ref<LevelsManager> _levelsManager;
    int _overloadTutorShowCount = 0;
    Engine::Ref<Engine::GameObject> _signalTutorial;
    Engine::Ref<Engine::GameObject> _steeringTutorial;
    Engine::Ref<Engine::GameObject> _overloadTapToPlayTutorial;
    Engine::Ref<Engine::Image> _hand;
    Engine::Ref<Engine::CanvasGroup> _overloadTurorialGroup;
    bool _isSignalTutorialShowed = false;

    /// False (and nothing changes) while the hint shows; else shows it, fading in. The
    /// argument is not used.
    bool ShowOverloadTutorial(bool startAutoHide);
    bool IsOverloadTutorVisible() const;
    bool CanShowOverloadTutorial() const { return true; }
    void HideOverloadTutorial(bool cache);

    void HideGearsTutorial();
    void ShowSteeringTutorial();
    void HideSteeringTutorial(bool sendAnalytics);
    /// True until the first drive press hid the hold-to-drive hint.
    bool CheckIsGearsSteeringTutorial() const;
    bool ShowSignalTutorial();
    bool HideSignalTutorial();

    bool IsSteeringTutorialShown() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task<void> WaitForLevelsManager();
    Engine::Task<void> SwingHand();
    Engine::Task<void> WatchPress();
    void SendEvent(const char* eventKey);

    Engine::Tween _overloadFade;
    Engine::RoutineHandle _swing;
    Engine::RoutineHandle _pressWatch;
};

}  // namespace Tavrick::Game::Levels
