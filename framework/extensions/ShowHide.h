#pragma once

#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Tavrick {

/// Shows or hides a scene object (its active flag); a null or dead one is left alone, and one
/// already in that state is not touched.
inline void SetShown(Engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

inline void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) { SetShown(object.Get(), shown); }

/// The same for the object a component sits on.
template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, Engine::GameObject>)
void SetShown(T* component, bool shown) {
    if (component) SetShown(component->gameObject(), shown);
}

template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, Engine::GameObject>)
void SetShown(const Engine::Ref<T>& component, bool shown) {
    SetShown(component.Get(), shown);
}

}  // namespace Tavrick
