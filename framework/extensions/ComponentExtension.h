#pragma once

#include <deque>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

/// Component lookups and child creation beyond the engine's own.
class ComponentExtension {
public:
    /// Instantiates `prefab` as a child of `holder` (a plain or a UI rectangle transform), at
    /// the world origin with no rotation; the new object's T, or null when it has none.
    template <class T>
    static T* AddChild(Engine::Transform* holder, const Engine::Prefab& prefab) {
        Engine::GameObject* go =
            Engine::Instantiate(prefab, Engine::Vector3::zero(), Engine::Quaternion::identity(), holder);
        return go ? go->GetComponent<T>() : nullptr;
    }

    /// Breadth-first over the component's object and its descendants (inactive ones too),
    /// children in sibling order, examining at most 1000 objects.
    template <class T>
    static T* GetComponentInChildrenRecursive(const Engine::Component* component) {
        Engine::Debug::LogWarning(
            "GetComponentInChildrenRecursive may decrease perfomance! Only for use inEditor mode.");
        if (!component) return nullptr;
        std::deque<const Engine::GameObject*> queue{component->gameObject()};
        int examined = 0;
        while (!queue.empty() && examined < kMaxExamined) {
            const Engine::GameObject* go = queue.front();
            queue.pop_front();
            ++examined;
            if (T* found = go->GetComponent<T>()) return found;
            for (const auto& child : go->Children()) queue.push_back(child.get());
        }
        return nullptr;
    }

    /// The first T on the parent chain, starting at the parent (not the own object), at most
    /// 100 parents up.
    template <class T>
    static T* GetComponentInParentRecursive(const Engine::Component* component) {
        if (!component) return nullptr;
        const Engine::GameObject* go = component->gameObject()->parentObject();
        for (int steps = 0; go && steps < kMaxParents; ++steps, go = go->parentObject())
            if (T* found = go->GetComponent<T>()) return found;
        return nullptr;
    }

    /// Every T of the nearest parent (from the parent up, at most 100) that has any.
    template <class T>
    static std::vector<T*> GetComponentsInParentRecursive(const Engine::Component* component) {
        if (!component) return {};
        const Engine::GameObject* go = component->gameObject()->parentObject();
        for (int steps = 0; go && steps < kMaxParents; ++steps, go = go->parentObject()) {
            std::vector<T*> found = go->GetComponents<T>();
            if (!found.empty()) return found;
        }
        return {};
    }

private:
    static constexpr int kMaxExamined = 1000;
    static constexpr int kMaxParents = 100;
};
