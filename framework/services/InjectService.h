#pragma once

// Declarative binding and injection without runtime reflection.
//
// A component that takes part derives from `Injectable` (every `Service` does). A field marked
// for injection is an `InjectService<T>` member constructed with its owner:
//
//     class LevelView : public Engine::Behaviour, public Tavrick::Injectable {
//         Tavrick::InjectService<ICurrencyManager> _currencyManager{this};
//     };
//
// The member registers itself with its owner, so fields of base classes are found too, and
// `ServiceLocator::ResolveServicesInComponent` fills them all. A class that start-up binds
// names its key once, inside the class body: `TAVRICK_SERVICE_BIND(ISaveService)`.

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick {

/// The key under which declarative binding puts a component of the class that carries it.
struct ServiceBindAttribute {
    Engine::TypeKey bindedType;
};

class InjectSlot;

/// Base of components that carry injected fields or a `ServiceBind` key.
class Injectable {
public:
    Injectable() = default;
    Injectable(const Injectable&) = delete;
    Injectable& operator=(const Injectable&) = delete;
    virtual ~Injectable() = default;

    /// The class's `ServiceBind` key, or null for a class without one.
    virtual const ServiceBindAttribute* GetServiceBind() const { return nullptr; }
    /// Binds this component under its `ServiceBind` key; nothing without one.
    virtual void BindDeclaredService() {}
    /// The interfaces the class offers to `ServiceInterfaceBinder`, first one first.
    virtual std::vector<Engine::TypeKey> ServiceInterfaces() const { return {}; }

    /// Fills every injected field, in declaration order (base classes first).
    void ResolveInjectedFields(bool withoutWarnings);

private:
    friend class InjectSlot;
    std::vector<InjectSlot*> injectSlots_;
};

/// The part of an injected field that its owner sees.
class InjectSlot {
public:
    explicit InjectSlot(Injectable* owner) { owner->injectSlots_.push_back(this); }
    InjectSlot(const InjectSlot&) = delete;
    InjectSlot& operator=(const InjectSlot&) = delete;
    virtual void Resolve(bool withoutWarnings) = 0;

protected:
    ~InjectSlot() = default;
};

inline void Injectable::ResolveInjectedFields(bool withoutWarnings) {
    for (InjectSlot* slot : injectSlots_) slot->Resolve(withoutWarnings);
}

/// A field filled with the instance bound under `T`. Reads like a pointer and reads null once
/// the service it holds was destroyed.
template <class T>
class InjectService final : public InjectSlot {
public:
    explicit InjectService(Injectable* owner) : InjectSlot(owner) {}

    void Resolve(bool withoutWarnings) override { value_ = ServiceLocator::Get<T>(withoutWarnings); }

    /// Sets the field by hand (scene data, tests).
    InjectService& operator=(T* value) {
        value_ = value;
        return *this;
    }
    T* Get() const { return value_.Get(); }
    T* operator->() const { return value_.Get(); }
    T& operator*() const { return *value_.Get(); }
    operator T*() const { return value_.Get(); }  // NOLINT: a field reads as its pointer
    explicit operator bool() const { return value_.Get() != nullptr; }

private:
    Engine::Ref<T> value_;
};

}  // namespace Tavrick

/// Marks a class for declarative binding under `Key` (an interface it implements, or itself).
/// Place it in the class body; it leaves the access at public.
#define TAVRICK_SERVICE_BIND(Key)                                                             \
public:                                                                                       \
    const ::Tavrick::ServiceBindAttribute* GetServiceBind() const override {                  \
        static const ::Tavrick::ServiceBindAttribute attribute{::Engine::TypeKey::Of<Key>()}; \
        return &attribute;                                                                    \
    }                                                                                         \
    void BindDeclaredService() override {                                                     \
        ::Tavrick::ServiceLocator::Bind<Key>(this);                                           \
    }

/// Lists the interfaces that `ServiceInterfaceBinder` may bind the class under, first one first.
#define TAVRICK_SERVICE_INTERFACES(...)                                 \
public:                                                                 \
    std::vector<::Engine::TypeKey> ServiceInterfaces() const override { \
        return ::Tavrick::detail::TypeKeysOf<__VA_ARGS__>();            \
    }

namespace Tavrick::detail {
template <class... Ts>
std::vector<Engine::TypeKey> TypeKeysOf() {
    return {Engine::TypeKey::Of<Ts>()...};
}
}  // namespace Tavrick::detail
