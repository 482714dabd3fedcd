#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

namespace Engine {
class Component;
class GameObject;
}  // namespace Engine

namespace Tavrick {

/// The process-wide table from a type key (an interface or a class) to the one instance bound
/// under it. It holds references only: the engine's hierarchy owns the services. A destroyed
/// service keeps its entry (`IsBind` stays true) but reads null, never as a dangling pointer.
/// Main thread only.
class ServiceLocator {
public:
    ServiceLocator() = delete;

    /// Puts `instance` under the key `T` ("ServiceLocator: Bind new " / "... Bind override " + key).
    template <class T>
    static void Bind(T* instance) {
        Entry e;
        e.ptr = const_cast<void*>(static_cast<const void*>(instance));
        e.storedAs = &typeid(T);
        if constexpr (std::is_base_of_v<Engine::Object, T>) {
            e.object = instance;
        } else if constexpr (std::is_polymorphic_v<T>) {
            e.object = instance ? dynamic_cast<Engine::Object*>(instance) : nullptr;
        }
        if (e.object) e.control = e.object->Control();
        Store(SlotOf<T>(), Engine::TypeKey::Of<T>(), std::move(e));
    }
    /// Puts an engine object under a key known only at run time (binders, `ServiceBind`). The
    /// typed `Get` converts it to the key's type on first use.
    static void Bind(const Engine::TypeKey& bindedType, Engine::Object* instance);

    /// Logs "ServiceLocator: Unbind " + key, then removes the key; a missing key is no error.
    static void Unbind(const Engine::TypeKey& bindedType);
    template <class T>
    static void Unbind() {
        Unbind(Engine::TypeKey::Of<T>());
    }

    static bool IsBind(const Engine::TypeKey& bindedType);
    template <class T>
    static bool IsBind() {
        return SlotOf<T>().bound;
    }

    /// The engine object under the key, or null (missing key: a warning unless `withoutWarnings`).
    /// A value bound through the typed `Bind` that is not an engine object reads null here.
    static Engine::Object* Get(const Engine::TypeKey& bindedType, bool withoutWarnings = false);

    /// The instance under the key `T`, or null: missing key (warning unless `withoutWarnings`),
    /// bound to null, destroyed, or bound to an object that is not a `T` (an error line).
    template <class T>
    static T* Get(bool withoutWarnings = false) {
        Slot& s = SlotOf<T>();
        if (!s.bound) {
            if (!withoutWarnings) WarnNotRegistered(Engine::TypeKey::Of<T>());
            return nullptr;
        }
        Entry& e = s.entry;
        if (e.control && e.control->object == nullptr) return nullptr;
        if (e.storedAs == &typeid(T) || *e.storedAs == typeid(T)) return static_cast<T*>(e.ptr);
        return Convert<T>(e);
    }

    /// Binds the component under the key of its class's `ServiceBind`; other classes: nothing.
    static void BindServicesFromComponent(Engine::Component* component);
    /// `BindServicesFromComponent` for each component of the object, in component order.
    static void BindServicesFromObject(Engine::GameObject* gameObject);
    /// Fills every `InjectService` field of the component (its base classes' fields included);
    /// an unbound key sets the field to null.
    static void ResolveServicesInComponent(Engine::Component* component, bool withoutWarnings = false);
    /// `ResolveServicesInComponent` for each component of the object (not its children).
    static void ResolveServicesInObject(Engine::GameObject* gameObject, bool withoutWarnings = false);

    /// Empties the table. The game never does; test fixtures call it in SetUp.
    static void ResetForTests();

private:
    struct Entry {
        void* ptr = nullptr;  // the instance, as `*storedAs`
        const std::type_info* storedAs = &typeid(void);
        Engine::Object* object = nullptr;                        // the same instance as an engine object
        std::shared_ptr<Engine::detail::ObjectControl> control;  // reads null once it died
    };
    // Slots never move or go away, so the typed forms can keep a pointer to theirs.
    struct Slot {
        bool bound = false;
        Entry entry;
    };

    static std::unordered_map<Engine::TypeKey, std::unique_ptr<Slot>>& Table();
    static Slot& SlotFor(const Engine::TypeKey& key);
    template <class T>
    static Slot& SlotOf() {
        static Slot& slot = SlotFor(Engine::TypeKey::Of<T>());
        return slot;
    }
    static void Store(Slot& slot, const Engine::TypeKey& key, Entry entry);
    static void WarnNotRegistered(const Engine::TypeKey& key);
    static void ErrorWrongType(const Engine::TypeKey& key, const Engine::Object* object);

    // An object bound by run-time key: cast once, then keep the pointer typed as the key.
    template <class T>
    static T* Convert(Entry& e) {
        T* typed = nullptr;
        if constexpr (std::is_base_of_v<Engine::Object, T> || std::is_polymorphic_v<T>) {
            if (e.object) typed = dynamic_cast<T*>(e.object);
        }
        if (!typed) {
            if (e.object || e.ptr) ErrorWrongType(Engine::TypeKey::Of<T>(), e.object);
            return nullptr;
        }
        e.ptr = const_cast<void*>(static_cast<const void*>(typed));
        e.storedAs = &typeid(T);
        return typed;
    }
};

}  // namespace Tavrick
