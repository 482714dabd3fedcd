#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "framework/events/EventsHelper.h"

namespace Tavrick::Events {

/// A process-wide publish and subscribe table keyed by enumeration values. An id takes the kind
/// of its first subscription (handlers without an argument, or with one `T`); calls of another
/// kind for that id are ignored, silently, until `UnSubscribeAll` empties the table.
/// Main thread only.
class EventsManager {
public:
    /// The one instance, made on first use and never replaced.
    static EventsManager& Instance() {
        static EventsManager instance;
        return instance;
    }

    template <class E>
    void Subscribe(E eventId, Delegate<> handler) {
        Add<>(eventId, handler);
    }
    template <class T, class E>
    void Subscribe(E eventId, Delegate<T> handler) {
        Add<T>(eventId, handler);
    }
    template <class E>
    void UnSubscribe(E eventId, Delegate<> handler) {
        if (auto* entry = Find<>(eventId)) entry->UnSubscribe(handler);
    }
    template <class T, class E>
    void UnSubscribe(E eventId, Delegate<T> handler) {
        if (auto* entry = Find<T>(eventId)) entry->UnSubscribe(handler);
    }
    template <class E>
    void Publish(E eventId) {
        if (auto* entry = Find<>(eventId)) entry->Publish();
    }
    template <class T, class E>
    void Publish(E eventId, T arg) {
        if (auto* entry = Find<T>(eventId)) entry->Publish(std::move(arg));
    }

    /// Empties the id's entry; the entry stays, so the id keeps its kind.
    template <class E>
    void UnSubscribe(E eventId) {
        auto it = _eventList.find(Key(eventId));
        if (it != _eventList.end()) it->second->Dispose();
    }

    /// Empties every entry and the table; afterwards an id may take either kind again.
    void UnSubscribeAll() {
        for (auto& [id, entry] : _eventList) entry->Dispose();
        _eventList.clear();
    }

private:
    /// Two ids are one when they are of the same enumeration and have the same value.
    struct EventId {
        std::type_index type;
        int64_t value;
        bool operator==(const EventId&) const = default;
    };
    struct EventIdHash {
        size_t operator()(const EventId& id) const {
            return id.type.hash_code() ^ (std::hash<int64_t>{}(id.value) * 0x9e3779b97f4a7c15ULL);
        }
    };

    template <class E>
    static EventId Key(E eventId) {
        static_assert(std::is_enum_v<E>, "EventsManager: event ids are enumeration values");
        return {std::type_index(typeid(E)), static_cast<int64_t>(eventId)};
    }

    template <class... Args, class E>
    EventsHelper<Args...>* Find(E eventId) {
        auto it = _eventList.find(Key(eventId));
        return it == _eventList.end() ? nullptr : dynamic_cast<EventsHelper<Args...>*>(it->second.get());
    }

    template <class... Args, class E>
    void Add(E eventId, Delegate<Args...> handler) {
        auto [it, added] = _eventList.try_emplace(Key(eventId));
        if (added) it->second = std::make_unique<EventsHelper<Args...>>();
        if (auto* entry = dynamic_cast<EventsHelper<Args...>*>(it->second.get())) entry->Subscribe(handler);
    }

    EventsManager() = default;
    std::unordered_map<EventId, std::unique_ptr<EventsHelperBase>, EventIdHash> _eventList;
};

}  // namespace Tavrick::Events
