#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

/// What a component of one concrete class is to a looked-up type `T`: the same class, a class
/// derived from it (with the pointer offset from the `Component` part to the `T` part), or
/// unrelated. A complete class has fixed subobject offsets, so the answer of one `dynamic_cast`
/// holds for every later component of that class: interface and base-class lookups become a
/// table probe per component instead of a cast walk.
struct ComponentCastEntry {
    const std::type_info* type = nullptr;  // the component's concrete class; null = free slot
    std::ptrdiff_t offset = 0;
    bool convertible = false;
    bool exact = false;
};

/// A small number for a concrete component class, the same for every component of it; numbers
/// start at 1. Given when a component joins an object; main thread only.
uint32_t ComponentClassIndex(const std::type_info& type);

/// One table per looked-up type, indexed by the concrete class's number: a lookup costs a load
/// per component, whatever the number of classes asked about. Main thread only, like every
/// lookup of the object model.
template <class T>
class ComponentCastTable {
public:
    static const ComponentCastEntry& Of(const Component* c) {
        const uint32_t index = c->classIndex_;
        std::vector<ComponentCastEntry>& entries = Entries();
        if (index < entries.size() && entries[index].type) return entries[index];
        return Insert(entries, c, index);
    }

private:
    static std::vector<ComponentCastEntry>& Entries() {
        static std::vector<ComponentCastEntry> entries;
        return entries;
    }

    static const ComponentCastEntry& Insert(std::vector<ComponentCastEntry>& entries, const Component* c,
                                            uint32_t index) {
        ComponentCastEntry entry;
        entry.type = &typeid(*c);
        // The full comparison also matches a class whose type information another module holds.
        entry.exact = *entry.type == typeid(T);
        if (const T* t = dynamic_cast<const T*>(c)) {
            entry.convertible = true;
            entry.offset = reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c);
        }
        if (index == 0) {
            // Not numbered (not on an object): answered, not kept.
            static ComponentCastEntry loose;
            loose = entry;
            return loose;
        }
        if (index >= entries.size()) entries.resize(index + 1);
        entries[index] = entry;
        return entries[index];
    }
};

/// `c` as a `T`, given its table entry says it is convertible.
template <class T>
T* ComponentAs(Component* c, const ComponentCastEntry& e) {
    return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + e.offset);
}

}  // namespace Engine
