#pragma once

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventData.h"

namespace Engine {

/// Sends an event to the handlers of one kind on an object. A handler is a component that
/// implements the handler interface; behaviours take part while active and enabled. A handler
/// that throws is logged and the others still run.
namespace ExecuteEvents {

template <class T>
void GetEventList(const GameObject* go, std::vector<T*>& out) {
    out.clear();
    if (!go || !IsAlive(go) || !go->activeInHierarchy()) return;
    for (const auto& c : go->Components()) {
        T* handler = dynamic_cast<T*>(c.get());
        if (!handler) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
        out.push_back(handler);
    }
}

template <class T>
bool CanHandle(const GameObject* go) {
    if (!go || !IsAlive(go) || !go->activeInHierarchy()) return false;
    for (const auto& c : go->Components()) {
        if (!dynamic_cast<T*>(c.get())) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
        return true;
    }
    return false;
}

/// The object itself or its nearest ancestor that handles `T`; null when none does.
template <class T>
GameObject* GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->parentObject())
        if (CanHandle<T>(g)) return g;
    return nullptr;
}

/// Calls `call(handler, data)` on every `T` handler of the object; true when there was one.
template <class T, class F>
bool Execute(GameObject* go, PointerEventData& data, F&& call) {
    std::vector<T*> handlers;
    GetEventList<T>(go, handlers);
    std::vector<Ref<Component>> alive;
    alive.reserve(handlers.size());
    for (T* h : handlers) alive.emplace_back(dynamic_cast<Component*>(h));
    for (size_t i = 0; i < handlers.size(); ++i) {
        // An earlier handler may have destroyed or disabled this one.
        Component* c = alive[i].Get();
        if (!c) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
        try {
            call(*handlers[i], data);
        } catch (const std::exception& e) {
            Debug::LogException(std::string("Pointer event handler failed: ") + e.what(), c);
        } catch (...) {
            Debug::LogException("Pointer event handler failed: unknown exception", c);
        }
    }
    return !handlers.empty();
}

/// Sends the event to the nearest object from `root` upwards that handles it; returns that
/// object, or null when none handles it or a handler destroyed it.
template <class T, class F>
GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& data, F&& call) {
    GameObject* target = GetEventHandler<T>(root);
    if (!target) return nullptr;
    Ref<GameObject> kept = target;
    Execute<T>(target, data, std::forward<F>(call));
    // Null when a handler destroyed it.
    return kept.Get();
}

// The calls for each handler kind, for use as `call`.
inline void PointerEnter(IPointerEnterHandler& h, PointerEventData& d) { h.OnPointerEnter(d); }
inline void PointerExit(IPointerExitHandler& h, PointerEventData& d) { h.OnPointerExit(d); }
inline void PointerDown(IPointerDownHandler& h, PointerEventData& d) { h.OnPointerDown(d); }
inline void PointerUp(IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); }
inline void PointerClick(IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); }
inline void InitializePotentialDrag(IInitializePotentialDragHandler& h, PointerEventData& d) {
    h.OnInitializePotentialDrag(d);
}
inline void BeginDrag(IBeginDragHandler& h, PointerEventData& d) { h.OnBeginDrag(d); }
inline void Drag(IDragHandler& h, PointerEventData& d) { h.OnDrag(d); }
inline void EndDrag(IEndDragHandler& h, PointerEventData& d) { h.OnEndDrag(d); }

}  // namespace ExecuteEvents
}  // namespace Engine
