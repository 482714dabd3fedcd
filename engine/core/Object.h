#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/TypeInfo.h"

namespace Engine {

class Object;

namespace detail {
// One per object, shared with every handle to it; `object` turns null when the object dies.
struct ObjectControl {
    Object* object = nullptr;
};
}  // namespace detail

/// Base of everything the engine owns by identity: game objects, components, assets.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;

    int GetInstanceID() const { return id_; }
    /// The runtime class name without namespaces ("SaveService").
    std::string TypeName() const { return SimpleTypeName(typeid(*this)); }
    /// The runtime class name with namespaces ("Tavrick.Saves.SaveService").
    std::string FullTypeName() const { return DottedTypeName(typeid(*this)); }
    const std::shared_ptr<detail::ObjectControl>& Control() const { return control_; }

private:
    friend class World;
    int id_;
    std::shared_ptr<detail::ObjectControl> control_;
};

/// Whether a pointer names a live object: false for null and for destroyed objects reached
/// through a `Ref`.
inline bool IsAlive(const Object* o) { return o != nullptr && o->Control()->object != nullptr; }

/// A weak handle to an object (or to an interface an object implements). Reads null once the
/// object is destroyed, so a stored target is never a dangling pointer. Handles to plain
/// (non-engine) objects cannot see their death and behave as raw pointers.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* p) : ptr_(p) {   // NOLINT: handles convert from pointers as freely as pointers do
        if (p) {
            const Object* o;
            if constexpr (std::is_base_of_v<Object, T>) o = p;
            else o = dynamic_cast<const Object*>(p);
            if (o) control_ = o->Control();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT

    T* Get() const {
        if (!ptr_) return nullptr;
        if (control_ && control_->object == nullptr) return nullptr;
        return ptr_;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() {
        ptr_ = nullptr;
        control_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<detail::ObjectControl> control_;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Engine
