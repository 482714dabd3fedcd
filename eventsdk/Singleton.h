#pragma once

#include <mutex>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"

namespace TavrickDL {

/// One component of type T per process, found in the loaded scenes or made on first use on an
/// object named after the type that survives scene loads. After its teardown (the application
/// quits) `Instance` answers null. An engine reset ends the instance and allows a new one, so
/// each test starts afresh.
template <class T>
class Singleton : public Engine::Behaviour {
public:
    static T* Instance() {
        if (applicationIsQuitting) {
            Engine::Debug::LogWarning("[Singleton] Instance '" + Engine::FullTypeName<T>() +
                                      "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        std::lock_guard lock(_lock);
        RegisterReset();
        if (!_instance) {
            auto found = Engine::FindObjectsOfType<T>(true);
            if (!found.empty()) _instance = found.front();
            if (found.size() > 1) {
                Engine::Debug::LogWarning(
                    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                    "Reopening the scene might fix it.");
                return _instance.Get();
            }
            if (!_instance) {
                Engine::GameObject* go = Engine::GameObject::Create(Engine::FullTypeName<T>());
                _instance = go->AddComponent<T>();
                Engine::DontDestroyOnLoad(go);
            }
        }
        return _instance.Get();
    }

protected:
    /// Teardown: from now on `Instance` answers null.
    void OnDestroy() override { applicationIsQuitting = true; }

    static inline Engine::Ref<T> _instance;
    // Re-entrant: the instance under construction may be asked for from inside its creation.
    static inline std::recursive_mutex _lock;
    static inline bool applicationIsQuitting = false;

private:
    static void RegisterReset() {
        static bool registered = false;
        if (registered) return;
        registered = true;
        Engine::OnReset([] {
            if (T* t = _instance.Get()) Engine::DestroyImmediate(t->gameObject());
            _instance.Reset();
            applicationIsQuitting = false;
        });
    }
};

}  // namespace TavrickDL
