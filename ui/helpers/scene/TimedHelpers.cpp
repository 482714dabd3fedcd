/*
 * Waits a set time, then switches an object, raises an event or removes the object. Most of the
 * waits are tasks, but DestroyByTime counts in Update, so Init can restart it when a pooled object
 * is enabled again.
 */
#include "ui/helpers/scene/TimedHelpers.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "ui/helpers/ObjectPool.h"

namespace Tavrick::Components {

void ActiveTargetByTime::Start() { StartCoroutine(Activate(), "Activate"); }

Engine::Task<void> ActiveTargetByTime::Activate() {
    co_await Engine::WaitForSeconds(activateOnTime);
    if (auto* target = TargetObject.Get()) target->SetActive(!deactivate);
}

void SetActiveByTime::Start() {
    // An object that is to appear later has to be hidden first.
    if (_setActive) gameObject()->SetActive(false);
    // Free-running: the object may be switched off meanwhile (this very component's doing).
    (void)Engine::RunTask(Delay(this, _activateDelay,
                                _ignoreTimeScale ? Engine::TimeBase::Unscaled : Engine::TimeBase::Scaled, _setActive));
}

Engine::Task<void> SetActiveByTime::Delay(Engine::Ref<SetActiveByTime> self, double seconds, Engine::TimeBase base,
                                          bool value) {
    co_await Engine::Delay(seconds, base);
    // The task can outlive the component, so the reference is checked after the wait.
    if (auto* me = self.Get()) me->gameObject()->SetActive(value);
}

void InvokeByTime::Start() { StartCoroutine(Invoke(), "Invoke"); }

Engine::Task<void> InvokeByTime::Invoke() {
    co_await Engine::Delay(TimeToInvoke, Realtime ? Engine::TimeBase::Realtime : Engine::TimeBase::Scaled);
    EventsToInvoke.Invoke();
}

void DestroyByTime::Update() {
    // Also stops a finished countdown from firing again until Init refills it.
    if (_timer <= 0) return;
    _timer -= Engine::Time::deltaTime;
    if (_timer > 0) return;
    Engine::GameObject* go = gameObject();
    // The effect takes its parent and local position from the object, so it is spawned before the
    // removal.
    if (auto* effect = destroyEffect.Get())
        ObjectPool::Spawn(*effect, go->transform()->parent(), go->transform()->localPosition(), Engine::Quaternion::identity());
    if (isRecycle) {
        ObjectPool::Return(go);
        DestroyEvent.Invoke(go);
    } else {
        Engine::Destroy(go);
    }
}

// The destroying branch of Update leaves the event to this method.
void DestroyByTime::OnDestroy() { DestroyEvent.Invoke(gameObject()); }

}  // namespace Tavrick::Components
