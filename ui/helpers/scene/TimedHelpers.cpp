#include "ui/helpers/SceneHelpers.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "platform/Haptics.h"
#include "ui/helpers/ObjectPool.h"

namespace Tavrick::Components {

void ActiveByPlatform::Start() {
    bool listed = std::find(platforms.begin(), platforms.end(), Engine::Application::platform()) != platforms.end();
    if (listed != activateOnThisPlatforms) gameObject()->SetActive(false);
}

void ActiveTargetByTime::Start() { StartCoroutine(Activate(), "Activate"); }

Engine::Task<void> ActiveTargetByTime::Activate() {
    co_await Engine::WaitForSeconds(activateOnTime);
    if (auto* target = TargetObject.Get()) target->SetActive(!deactivate);
}

void Deactivator::Start() { gameObject()->SetActive(!deactiveOnStart); }

void DontDestroy::Start() { Engine::DontDestroyOnLoad(gameObject()); }

void SetActiveByTime::Start() {
    if (_setActive) gameObject()->SetActive(false);
    // Free-running: the object may be switched off meanwhile (this very component's doing).
    (void)Engine::RunTask(Delay(this, _activateDelay,
                                _ignoreTimeScale ? Engine::TimeBase::Unscaled : Engine::TimeBase::Scaled, _setActive));
}

Engine::Task<void> SetActiveByTime::Delay(Engine::Ref<SetActiveByTime> self, double seconds, Engine::TimeBase base,
                                          bool value) {
    co_await Engine::Delay(seconds, base);
    if (auto* me = self.Get()) me->gameObject()->SetActive(value);
}

void InvokeByTime::Start() { StartCoroutine(Invoke(), "Invoke"); }

Engine::Task<void> InvokeByTime::Invoke() {
    co_await Engine::Delay(TimeToInvoke, Realtime ? Engine::TimeBase::Realtime : Engine::TimeBase::Scaled);
    EventsToInvoke.Invoke();
}

void DestroyByTime::Update() {
    if (_timer <= 0) return;
    _timer -= Engine::Time::deltaTime;
    if (_timer > 0) return;
    Engine::GameObject* go = gameObject();
    if (auto* effect = destroyEffect.Get())
        ObjectPool::Spawn(*effect, go->transform()->parent(), go->transform()->localPosition(), Engine::Quaternion::identity());
    if (isRecycle) {
        ObjectPool::Return(go);
        DestroyEvent.Invoke(go);
    } else {
        Engine::Destroy(go);
    }
}

void DestroyByTime::OnDestroy() { DestroyEvent.Invoke(gameObject()); }

void DestroyByCameraDistance::OnEnable() {
    _grace = checkInterval;
    StopAllCoroutines();
    StartCoroutine(Check(), "Check");
}

void DestroyByCameraDistance::Update() {
    if (_grace > 0) _grace -= Engine::Time::unscaledDeltaTime;
}

Engine::Task<void> DestroyByCameraDistance::Check() {
    for (;;) {
        Engine::GameObject* go = gameObject();
        Engine::Camera* camera = Engine::Camera::main();
        if (go->activeInHierarchy() && _grace <= 0 && camera &&
            Engine::Vector3::Distance(go->transform()->position(), camera->transform()->position()) > distance) {
            DestroyEvent.Invoke(go);
            if (isRecycle) ObjectPool::Return(go);
            else Engine::Destroy(go);
            co_return;
        }
        co_await Engine::WaitForSecondsRealtime(checkInterval);
    }
}

void SceneLoaderBehavior::LoadScene() {
    Engine::Ref<SceneLoaderBehavior> self = this;
    _loaded = Engine::SceneManager::sceneLoaded().Subscribe([self](Engine::Scene, Engine::LoadSceneMode) {
        auto* me = self.Get();
        if (!me) return;
        me->_loaded.Reset();
        me->OnSceneLoaded.Invoke();
    });
    Engine::SceneManager::LoadScene(_sceneToLoad, _loadMode);
}

}  // namespace Tavrick::Components

namespace Game::Helpers {

void DisableOnAwake::Awake() { gameObject()->SetActive(false); }

void DestroyAnAwake::Awake() {
    gameObject()->SetActive(false);
    Engine::Destroy(gameObject(), 1.0f);
}

void ParticleSystemActivator::OnEnable() {
    if (auto* ps = _partileSystem.Get()) ps->Play(true);
}

void ParticleSystemActivator::OnDisable() {
    if (auto* ps = _partileSystem.Get()) ps->Stop(true);
}

LoopInt::LoopInt(int value, std::string prefsCacheKey) : _value(value), _prefsCacheKey(std::move(prefsCacheKey)) {
    if (!_prefsCacheKey.empty()) _value = Engine::PlayerPrefs::GetInt(_prefsCacheKey, value);
}

int LoopInt::GetCurrentValue(int maxLimit) {
    if (_value >= maxLimit) _value = 0;
    return _value;
}

int LoopInt::GetNextValue(int maxLimit) {
    int before = _value;
    _value = _value + 1 >= maxLimit ? 0 : _value + 1;
    Store();
    return before;
}

int LoopInt::GetPrevValue(int maxLimit) {
    int before = _value;
    _value = _value - 1 < 0 ? maxLimit - 1 : _value - 1;
    Store();
    return before;
}

void LoopInt::Store() const {
    if (!_prefsCacheKey.empty()) Engine::PlayerPrefs::SetInt(_prefsCacheKey, _value);
}

}  // namespace Game::Helpers

namespace Tavrick::Game::Helpers {

void RemoveAllInvisible::Update() {
    if (!_remove) return;
    _remove = false;
    std::vector<Engine::GameObject*> inactive;
    for (const auto& child : gameObject()->Children())
        if (!child->activeSelf()) inactive.push_back(child.get());
    for (auto* go : inactive) Engine::DestroyImmediate(go);
}

void TapticPlatfrom::Light() { Platform::Haptics::Play(Platform::Haptics::Pattern::Selection); }

}  // namespace Tavrick::Game::Helpers
