#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Record.h"
#include "framework/config/Constants.h"
#include "framework/contracts/IPopupsManager.h"
#include "framework/services/InjectService.h"

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine

namespace Tavrick::UI {

/// An animator bool and the value to give it.
struct TriggerData {
    std::string AnimationTrigger;
    bool TriggerBoolValue = false;

    TAVRICK_RECORD(AnimationTrigger, TriggerBoolValue)
};

/// The trigger used instead while one of `Popups` is current.
struct SwitcherData {
    TriggerData Trigger;
    std::vector<POPUP> Popups;

    TAVRICK_RECORD(Trigger, Popups)
};

/// Moves a piece of UI out of the way through its animator while popups are open.
class AnimateSwitcher : public Engine::Behaviour, public Injectable {
public:
    enum class States { Shown = 0, Hidden = 1 };

    Engine::Ref<Engine::Animator> animator;
    TriggerData onPopupShowTrigger;
    SwitcherData exceptPopups;
    TriggerData onAllPopupsClosedTrigger;
    States CurrentState() const { return _currentState; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    void Set(const TriggerData& trigger, States state);
    InjectService<IPopupsManager> _popupsManager{this};
    States _currentState = States::Shown;
    Engine::SubscriptionSet _subscriptions;
};

/// Scales its object by device class at its first frame.
class AdaptiveSize : public Engine::Behaviour {
public:
    float _sizeOnSmallScreen = 1.0f;
    float _sizeOnBigScreen = 1.0f;

protected:
    void Start() override;
};

/// Scales the event system's drag threshold by screen density at its first frame.
class EventSystemDragThresholdNormaliser : public Engine::Behaviour {
public:
    static constexpr float MediumScreenSideDevicesDpi = 160.0f;

protected:
    void Start() override;
};

}  // namespace Tavrick::UI

/// Switches a few objects of the early level canvas; wired in the scene.
class CanvasManagerOld : public Engine::Behaviour {
public:
    void StartNewLevel();
    void LevelComplete();
    void StartLevel();
    void RestartLevel();
    void TestCallback();

    Engine::Event<> OnStartLevel;
    Engine::Ref<Engine::GameObject> nextLevelLabel;
    Engine::Ref<Engine::GameObject> lobby;
    Engine::Ref<Engine::GameObject> buttonRestart;
    Engine::Ref<Engine::GameObject> buttonSettings;

protected:
    void Awake() override { StartNewLevel(); }
};
