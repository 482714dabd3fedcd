#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace Engine {

namespace detail {
/// One address per looked-up type, naming it in a game object's remembered look-ups.
template <class T>
inline constexpr char kLookupTag = 0;
}  // namespace detail

/// An object in a scene: a name, a tag, a layer, an active flag, ordered components (the first
/// is always its transform) and children (owned, in sibling order).
class GameObject final : public Object {
public:
    /// Creates an object in the scene being built or, outside a build, the active scene. With a
    /// parent it becomes that parent's last child. `TTransform` lets UI objects carry a
    /// rectangle transform.
    template <class TTransform = Transform>
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr) {
        auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
        GameObject* raw = go.get();
        raw->AttachTransform(std::make_unique<TTransform>());
        Adopt(std::move(go), parent);
        return raw;
    }
    ~GameObject() override;

    std::string tag = "Untagged";
    /// Layer 0-31, for physics masks and cameras.
    int layer = 0;

    Transform* transform() const { return transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activation runs Awake / OnEnable or OnDisable on the affected behaviours at once.
    void SetActive(bool active);
    Scene scene() const;
    bool CompareTag(std::string_view t) const { return tag == t; }

    /// Adds a component. On an active object it wakes at once (Awake, OnEnable); inside a scene
    /// or prefab build it wakes when the build ends, after its fields were set.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }

    /// The first component of exactly class `T`, else the first that is a `T` (a base class or
    /// an interface). The last few answers are remembered until the components change; a new
    /// question probes a table by each component's class (ComponentCast.h).
    template <class T>
    T* GetComponent() const {
        const void* tag = &detail::kLookupTag<T>;
        for (const LookupMemo& m : memo_)
            if (m.tag == tag && m.version == componentsVersion_) return static_cast<T*>(m.result);
        T* found = FindComponent<T>();
        LookupMemo& slot = memo_[memoNext_++ % kMemoSlots];
        slot.tag = tag;
        slot.version = componentsVersion_;
        slot.result = found;
        return found;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        CollectOwn(out);
        return out;
    }
    /// Self first, then children depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    /// Self first, then up the parents.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* g = this; g; g = g->parent_) {
            if (!includeInactive && !g->activeInHierarchy_) continue;
            if (T* t = g->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const GameObject* g = this; g; g = g->parent_)
            if (includeInactive || g->activeInHierarchy_) g->CollectOwn(out);
        return out;
    }

    /// Components in order (the transform first). Destroyed ones leave at the end of the frame.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    GameObject* parentObject() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }

    /// The first active object with that name, or with that path ("a/b") from a root.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class World;
    friend class Transform;
    friend class Component;
    explicit GameObject(std::string n);
    static void Adopt(std::unique_ptr<GameObject> go, Transform* parent);
    void AttachTransform(std::unique_ptr<Transform> t);
    void AttachComponent(std::unique_ptr<Component> c);
    template <class T>
    T* FindComponent() const {
        T* first = nullptr;
        for (const auto& c : components_) {
            if (c->dead_) continue;
            const ComponentCastEntry& e = ComponentCastTable<T>::Of(c.get());
            // No component is exactly an interface (a type that is not a component, or an
            // abstract one): the first that converts is the answer.
            if constexpr (!std::is_base_of_v<Component, T> || std::is_abstract_v<T>)
                if (e.convertible) return ComponentAs<T>(c.get(), e);
            if (e.exact) return ComponentAs<T>(c.get(), e);
            if constexpr (!std::is_final_v<T>)
                if (!first && e.convertible) first = ComponentAs<T>(c.get(), e);
        }
        return first;
    }
    /// Forgets remembered look-ups: a component came, died or left.
    void ComponentsChanged() { ++componentsVersion_; }

    template <class T>
    void CollectOwn(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (c->dead_) continue;
            const ComponentCastEntry& e = ComponentCastTable<T>::Of(c.get());
            if (e.convertible) out.push_back(ComponentAs<T>(c.get(), e));
        }
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        CollectOwn(out);
        for (const auto& child : children_) child->CollectInChildren(out, includeInactive);
    }

    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    int sceneHandle_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;

    struct LookupMemo {
        const void* tag = nullptr;  // which type was asked for
        uint32_t version = 0;
        void* result = nullptr;     // already converted to that type
    };
    static constexpr uint8_t kMemoSlots = 4;
    uint32_t componentsVersion_ = 1;  // memo slots start at 0: never valid before a look-up
    mutable uint8_t memoNext_ = 0;
    mutable LookupMemo memo_[kMemoSlots];
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace Engine
