#pragma once

// Small single-purpose scene components: activation, lifetime, delayed and triggered events,
// scene loading, particles with their object, cleaning out inactive children, a haptic helper
// and a looping counter.

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Task.h"
#include "engine/render/Animator.h"

namespace Engine {
class Collider;
class GameObject;
class ParticleSystem;
}  // namespace Engine

namespace Tavrick::Components {

/// Keeps its object only on the listed platforms (or only on the others).
class ActiveByPlatform : public Engine::Behaviour {
public:
    bool activateOnThisPlatforms = false;
    std::vector<Engine::RuntimePlatform> platforms;

protected:
    void Start() override;
};

/// Sets a target active (or inactive) some game seconds after its first frame.
class ActiveTargetByTime : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> TargetObject;
    float activateOnTime = 0.0f;
    bool deactivate = false;

protected:
    void Start() override;

private:
    Engine::Task<void> Activate();
};

class Deactivator : public Engine::Behaviour {
public:
    bool deactiveOnStart = false;

protected:
    void Start() override;
};

class DontDestroy : public Engine::Behaviour {
protected:
    void Start() override;
};

/// Makes its object appear (`_setActive`) or disappear after a delay, whatever happens to the
/// object meanwhile.
class SetActiveByTime : public Engine::Behaviour {
public:
    bool _setActive = true;
    float _activateDelay = 1.0f;
    bool _ignoreTimeScale = true;

protected:
    void Start() override;

private:
    static Engine::Task<void> Delay(Engine::Ref<SetActiveByTime> self, double seconds, Engine::TimeBase base, bool value);
};

class InvokeByTime : public Engine::Behaviour {
public:
    float TimeToInvoke = 0.0f;
    bool Realtime = false;
    Engine::Event<> EventsToInvoke;

protected:
    void Start() override;

private:
    Engine::Task<void> Invoke();
};

/// Counts its object's lifetime down in game time and removes it (to the object pool with
/// `isRecycle`); a lifetime of 0 or less never counts.
class DestroyByTime : public Engine::Behaviour {
public:
    void Init() { _timer = lifetime; }

    Engine::Event<Engine::GameObject*> DestroyEvent;
    float lifetime = 0.0f;
    bool isRecycle = false;
    Engine::Ref<Engine::Prefab> destroyEffect;

protected:
    void Start() override { Init(); }
    void OnEnable() override { Init(); }
    void Update() override;
    void OnDestroy() override;

private:
    float _timer = 0.0f;
    bool _raised = false;
};

/// Removes its object once it is farther than `distance` from the main camera, checked every
/// `checkInterval` seconds of real time after a grace period of one interval.
class DestroyByCameraDistance : public Engine::Behaviour {
public:
    Engine::Event<Engine::GameObject*> DestroyEvent;
    float distance = 100.0f;
    float checkInterval = 5.0f;
    bool isRecycle = false;

protected:
    void OnEnable() override;
    void Update() override;

private:
    Engine::Task<void> Check();
    float _grace = 0.0f;
};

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

class TriggerEvent : public Engine::Behaviour {
public:
    Engine::Event<> EnterEvent;
    void OnTriggerEnter(Engine::Collider&) override { EnterEvent.Invoke(); }
};

}  // namespace Tavrick::Components

namespace Game::Helpers {

class DisableOnAwake : public Engine::Behaviour {
protected:
    void Awake() override;
};

class DestroyAnAwake : public Engine::Behaviour {
protected:
    void Awake() override;
};

class EnableDisableEvents : public Engine::Behaviour {
public:
    Engine::Event<> OnEnabled;
    Engine::Event<> OnDisabled;

protected:
    void OnEnable() override { OnEnabled.Invoke(); }
    void OnDisable() override { OnDisabled.Invoke(); }
};

/// Plays its particle system (with children) while enabled.
class ParticleSystemActivator : public Engine::Behaviour {
public:
    Engine::Ref<Engine::ParticleSystem> _partileSystem;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Counts round 0 .. maxLimit - 1, remembering its value in the preference store under a key.
class LoopInt {
public:
    explicit LoopInt(int value = 0, std::string prefsCacheKey = {});
    int GetCurrentValue(int maxLimit);
    /// The value before the step.
    int GetNextValue(int maxLimit);
    int GetPrevValue(int maxLimit);

private:
    void Store() const;
    int _value;
    std::string _prefsCacheKey;
};

}  // namespace Game::Helpers

namespace Tavrick::Game::Helpers {

class AnimationCompleteEventHelper : public Engine::Behaviour, public Engine::IAnimationEventReceiver {
public:
    /// An animation event "OnAnimationComplete" with its text.
    void OnAnimationEvent(const Engine::AnimationEvent& e) override {
        if (e.functionName == "OnAnimationComplete") OnAnimationComplete(e.stringParameter);
    }
    void OnAnimationComplete(const std::string& key) { OnComplete.Invoke(key); }
    Engine::Event<std::string> OnComplete;
};

/// Destroys its inactive direct children once when `_remove` is set.
class RemoveAllInvisible : public Engine::Behaviour {
public:
    bool _remove = false;

protected:
    void Update() override;
};

class TapticPlatfrom {
public:
    /// The haptics plugin's selection feedback.
    static void Light();
};

}  // namespace Tavrick::Game::Helpers
