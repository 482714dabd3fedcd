/*
 * Removes objects by distance, after a delay or on request, and keeps one kind across scene loads.
 * The distance check runs in a coroutine while Update runs down the grace period; the two meet in
 * `_grace`.
 */
#include "ui/helpers/scene/Destroyers.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "ui/helpers/ObjectPool.h"

namespace Tavrick::Components {

void DontDestroy::Start() { Engine::DontDestroyOnLoad(gameObject()); }

void DestroyByCameraDistance::OnEnable() {
    _grace = checkInterval;
    // Enabling the object again must not leave two checks running.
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
        // The first pass finds the grace still full, so with the default interval nothing is
        // removed for about 5 seconds.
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

}  // namespace Tavrick::Components

namespace Game::Helpers {

void DestroyAnAwake::Awake() {
    gameObject()->SetActive(false);
    Engine::Destroy(gameObject(), 1.0f);
}

}  // namespace Game::Helpers

namespace Tavrick::Game::Helpers {

void RemoveAllInvisible::Update() {
    if (!_remove) return;
    _remove = false;
    // Collected first, because destroying at once inside the loop would change the child list
    // being walked.
    std::vector<Engine::GameObject*> inactive;
    for (const auto& child : gameObject()->Children())
        if (!child->activeSelf()) inactive.push_back(child.get());
    for (auto* go : inactive) Engine::DestroyImmediate(go);
}

}  // namespace Tavrick::Game::Helpers
