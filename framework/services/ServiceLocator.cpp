/*
 * Keeps one slot per type key, holding a bound flag and an entry that pairs the instance with its
 * control block. Binding overwrites the entry, and lookups test the flag first and the control
 * block second. Slots are emptied in place and not erased, because the typed accessors cache their
 * addresses. The component helpers only find Injectable parts and let them bind or resolve
 * themselves.
 */
#include "framework/services/ServiceLocator.h"

#include <string>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/services/InjectService.h"

namespace Tavrick {

// Slots live in nodes of their own so that a slot's address stays fixed for the process.
std::unordered_map<Engine::TypeKey, std::unique_ptr<ServiceLocator::Slot>>& ServiceLocator::Table() {
    // A function-local static is built on first use, so the table is ready even for a call made
    // during static initialisation.
    static std::unordered_map<Engine::TypeKey, std::unique_ptr<Slot>> table;
    return table;
}

ServiceLocator::Slot& ServiceLocator::SlotFor(const Engine::TypeKey& key) {
    // Indexing inserts a null pointer for a new key, which the next line fills; the slot then
    // exists but is not yet bound.
    auto& slot = Table()[key];
    if (!slot) slot = std::make_unique<Slot>();
    return *slot;
}

void ServiceLocator::Store(Slot& slot, const Engine::TypeKey& key, Entry entry) {
    // Logged before the flag changes, since the old flag chooses between the two messages.
    Engine::Debug::Log((slot.bound ? "ServiceLocator: Bind override " : "ServiceLocator: Bind new ") +
                       key.FullName());
    slot.entry = std::move(entry);
    slot.bound = true;
}

void ServiceLocator::Bind(const Engine::TypeKey& bindedType, Engine::Object* instance) {
    Entry e;
    e.ptr = instance;
    // Records that ptr is an Engine::Object pointer. A typed Get for another type then goes
    // through the checked cast in Convert and does not reinterpret the void pointer.
    e.storedAs = &typeid(Engine::Object);
    e.object = instance;
    // A null instance still marks the key as bound, so lookups return null without the "not
    // registered" warning.
    if (instance) e.control = instance->Control();
    Store(SlotFor(bindedType), bindedType, std::move(e));
}

void ServiceLocator::Unbind(const Engine::TypeKey& bindedType) {
    Engine::Debug::Log("ServiceLocator: Unbind " + bindedType.FullName());
    auto& table = Table();
    auto it = table.find(bindedType);
    if (it == table.end()) return;
    Slot& slot = *it->second;
    // Erasing the node would leave the slot reference cached by SlotOf dangling.
    slot.bound = false;
    slot.entry = Entry{};
}

bool ServiceLocator::IsBind(const Engine::TypeKey& bindedType) {
    auto& table = Table();
    // Uses find and not SlotFor, so that asking about a key does not create a slot.
    auto it = table.find(bindedType);
    return it != table.end() && it->second->bound;
}

Engine::Object* ServiceLocator::Get(const Engine::TypeKey& bindedType, bool withoutWarnings) {
    auto& table = Table();
    auto it = table.find(bindedType);
    if (it == table.end() || !it->second->bound) {
        if (!withoutWarnings) WarnNotRegistered(bindedType);
        return nullptr;
    }
    const Entry& e = it->second->entry;
    // The control block outlives the object and its pointer reads null after destruction, so this
    // test must come before the raw pointer is handed out.
    if (e.control && e.control->object == nullptr) return nullptr;
    return e.object;
}

void ServiceLocator::WarnNotRegistered(const Engine::TypeKey& key) {
    Engine::Debug::LogWarning("ServiceLocator: The requested service is not registered " + key.FullName());
}

void ServiceLocator::ErrorWrongType(const Engine::TypeKey& key, const Engine::Object* object) {
    Engine::Debug::LogError(
        "ServiceLocator: The service bound under " + key.FullName() +
            " is of another type: " + (object ? object->FullTypeName() : std::string("unknown")),
        object);
}

void ServiceLocator::BindServicesFromComponent(Engine::Component* component) {
    if (!component) return;
    // Injectable is reached by a runtime cast, and a component without it is passed over silently.
    if (auto* injectable = dynamic_cast<Injectable*>(component)) injectable->BindDeclaredService();
}

void ServiceLocator::BindServicesFromObject(Engine::GameObject* gameObject) {
    if (!gameObject) return;
    for (Injectable* injectable : gameObject->GetComponents<Injectable>()) injectable->BindDeclaredService();
}

void ServiceLocator::ResolveServicesInComponent(Engine::Component* component, bool withoutWarnings) {
    if (!component) return;
    if (auto* injectable = dynamic_cast<Injectable*>(component))
        injectable->ResolveInjectedFields(withoutWarnings);
}

void ServiceLocator::ResolveServicesInObject(Engine::GameObject* gameObject, bool withoutWarnings) {
    if (!gameObject) return;
    for (Injectable* injectable : gameObject->GetComponents<Injectable>())
        injectable->ResolveInjectedFields(withoutWarnings);
}

void ServiceLocator::ResetForTests() {
    // Clears each slot but keeps the map nodes, so addresses cached by earlier typed calls remain
    // valid.
    for (auto& [key, node] : Table()) {
        Slot& slot = *node;
        slot.bound = false;
        slot.entry = Entry{};
    }
}

}  // namespace Tavrick
