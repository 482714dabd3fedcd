/*
 * Passes per-frame listeners, delayed calls, timers and coroutines to one shared MonoInstance
 * component, which runs them. Initialize has to come first: until then the forwarding calls log a
 * warning and do nothing, and those with a result return null or an empty handle.
 * StartSafeCoroutineEx needs the same set-up although it starts its routine on the caller's
 * component.
 */
#include "framework/services/MonoHelper.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Tavrick {

namespace {

int64_t WholeSeconds(Engine::TimeSpan interval) {
    // The fraction is cut toward zero, so 1.9 seconds becomes 1 and 0.5 becomes 0.
    return static_cast<int64_t>(std::trunc(interval.TotalSeconds()));
}

}  // namespace

void MonoHelper::Initialize() {
    // The host object is meant to live for the whole process; if it was destroyed all the same,
    // build it again rather than leave the facade dead.
    if (_isInitialized && _instance) return;
    // A live instance is adopted before a new host is made, so there are not two.
    MonoInstance* instance = Engine::FindObjectOfType<MonoInstance>();
    if (!instance) {
        Engine::GameObject* go = Engine::GameObject::Create("MonoGameHelper");
        instance = go->AddComponent<MonoInstance>();
    }
    _instance = instance;
    _isInitialized = true;
    Engine::Debug::Log("MonoHelper Initialized!");
}

bool MonoHelper::IsInitialized() {
    // Both are tested because the flag stays true after the host is destroyed.
    if (_isInitialized && _instance) return true;
    Engine::Debug::LogWarning("MonoHelper not Initialized!");
    return false;
}

DelayHandle MonoHelper::DelayCallback(float delay, std::function<void()> callback) {
    if (!IsInitialized()) return {};
    // Shared by the returned handle and the queued closure, so it lasts as long as either needs
    // it.
    auto state = std::make_shared<DelayHandle::State>();
    // The due time is absolute on the unscaled clock: a delay of 2 requested at 10 falls due at
    // 12, whatever the time scale.
    _instance->AddDelayCall(MonoInstance::DelayCallData(
        [state, call = std::move(callback)] {
            if (state->cancelled) return;
            // Set before the call, so a callback that looks at the state already finds it marked
            // as run.
            state->ran = true;
            if (call) call();
        },
        static_cast<float>(Engine::Time::unscaledTime) + delay));
    return DelayHandle(state);
}

void MonoHelper::AddOnUpdate(IUpdate* listener) {
    if (!IsInitialized()) return;
    _instance->AddToUpdate(listener);
}

void MonoHelper::RemoveFromUpdate(IUpdate* listener) {
    if (!IsInitialized()) return;
    _instance->RemoveFromUpdate(listener);
}

void MonoHelper::AddTimerOnce(Engine::TimeSpan interval, std::function<void()> callback, bool unscaledTime) {
    if (!IsInitialized()) return;
    auto timer = std::make_shared<MonoInstance::Timer>(WholeSeconds(interval), std::move(callback),
                                                       std::string(), true, unscaledTime);
    _instance->AddTimer(timer);
    Engine::Debug::Log("Add Timer: " + timer->ToString());
}

std::shared_ptr<MonoInstance::Timer> MonoHelper::AddTimer(Engine::TimeSpan interval,
                                                          std::function<void()> callback,
                                                          const std::string& id, bool unscaledTime) {
    if (!IsInitialized()) return nullptr;
    // Comes before the new timer is added, since both carry the same id and the new one must stay.
    _instance->DisposeTimer(id);
    auto timer = std::make_shared<MonoInstance::Timer>(WholeSeconds(interval), std::move(callback), id, false,
                                                       unscaledTime);
    _instance->AddTimer(timer);
    Engine::Debug::Log("Add Timer: " + timer->ToString());
    return timer;
}

void MonoHelper::StopTimer(const std::string& id) {
    if (!IsInitialized()) return;
    _instance->DisposeTimer(id);
}

Engine::RoutineState* MonoHelper::StartCoroutine(Engine::Task<void> routine, std::string_view methodName) {
    if (!IsInitialized()) return nullptr;
    return _instance->StartCoroutine(std::move(routine), methodName);
}

void MonoHelper::StopCoroutine(Engine::RoutineState* routine) {
    if (!IsInitialized()) return;
    _instance->StopCoroutine(routine);
}

void MonoHelper::StopCoroutine(std::string_view methodName) {
    if (!IsInitialized()) return;
    _instance->StopCoroutine(methodName);
}

void MonoHelper::StopAllCoroutines() {
    if (!IsInitialized()) return;
    _instance->StopAllCoroutines();
}

Engine::RoutineState* MonoHelper::StartSafeCoroutine(Engine::Task<void> routine,
                                                     std::function<void(std::exception_ptr)> callback) {
    if (!IsInitialized()) return nullptr;
    // The wrapper is what gets started, so the returned state belongs to it and not to the bare
    // routine.
    return _instance->StartCoroutine(
        MonoInstance::RunThrowingIterator(std::move(routine), std::move(callback)));
}

Engine::RoutineState* MonoHelper::StartSafeCoroutineEx(Engine::Behaviour* component,
                                                       Engine::Task<void> routine,
                                                       std::function<void(std::exception_ptr)> onError) {
    // The routine belongs to the component, so StopAllCoroutines above, which asks the shared
    // host, is not directed at it.
    if (!IsInitialized() || !Engine::IsAlive(component)) return nullptr;
    return component->StartCoroutine(
        MonoInstance::RunThrowingIterator(std::move(routine), std::move(onError)));
}

// Skips the IsInitialized check, so a null result comes without a warning.
MonoInstance* MonoHelper::Instance() {
    return _instance.Get();
}

// Drops the reference without destroying the host, which a later Initialize can find and adopt
// again.
void MonoHelper::ResetForTests() {
    _instance.Reset();
    _isInitialized = false;
}

}  // namespace Tavrick
