#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>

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

/// One small open-addressed table per looked-up type, keyed by the address of the concrete
/// class's type information. Main thread only, like every lookup of the object model.
template <class T>
class ComponentCastTable {
public:
    static const ComponentCastEntry& Of(const Component* c) {
        const std::type_info* type = &typeid(*c);
        if (last_ && last_->type == type) return *last_;
        Table& table = Instance();
        std::size_t mask = table.capacity - 1;
        for (std::size_t i = Hash(type) & mask;; i = (i + 1) & mask) {
            ComponentCastEntry& e = table.slots[i];
            if (e.type == type) {
                last_ = &e;
                return e;
            }
            if (!e.type) break;
        }
        return Insert(table, c, type);
    }

private:
    struct Table {
        std::size_t capacity = 0;
        std::size_t count = 0;
        std::unique_ptr<ComponentCastEntry[]> slots;
    };

    static Table& Instance() {
        static Table table = [] {
            Table t;
            t.capacity = 16;
            t.slots = std::make_unique<ComponentCastEntry[]>(t.capacity);
            return t;
        }();
        return table;
    }

    static std::size_t Hash(const std::type_info* type) {
        auto v = reinterpret_cast<std::uintptr_t>(type);
        v ^= v >> 17;
        v *= 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(v >> 32);
    }

    static void Place(Table& table, const ComponentCastEntry& entry) {
        std::size_t mask = table.capacity - 1;
        std::size_t i = Hash(entry.type) & mask;
        while (table.slots[i].type) i = (i + 1) & mask;
        table.slots[i] = entry;
    }

    static const ComponentCastEntry& Insert(Table& table, const Component* c, const std::type_info* type) {
        ComponentCastEntry entry;
        entry.type = type;
        // The full comparison also matches a class whose type information another module holds.
        entry.exact = *type == typeid(T);
        if (const T* t = dynamic_cast<const T*>(c)) {
            entry.convertible = true;
            entry.offset = reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c);
        }
        if ((table.count + 1) * 2 > table.capacity) {
            // Grow at half load; the memo points into the old slots, so it goes too.
            Table bigger;
            bigger.capacity = table.capacity * 2;
            bigger.slots = std::make_unique<ComponentCastEntry[]>(bigger.capacity);
            for (std::size_t i = 0; i < table.capacity; ++i)
                if (table.slots[i].type) Place(bigger, table.slots[i]);
            bigger.count = table.count;
            table = std::move(bigger);
            last_ = nullptr;
        }
        Place(table, entry);
        ++table.count;
        // Find the slot just written for the memo.
        std::size_t mask = table.capacity - 1;
        for (std::size_t i = Hash(type) & mask;; i = (i + 1) & mask)
            if (table.slots[i].type == type) return *(last_ = &table.slots[i]);
    }

    static inline ComponentCastEntry* last_ = nullptr;
};

/// `c` as a `T`, given its table entry says it is convertible.
template <class T>
T* ComponentAs(Component* c, const ComponentCastEntry& e) {
    return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + e.offset);
}

}  // namespace Engine
