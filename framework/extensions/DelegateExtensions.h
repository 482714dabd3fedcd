#pragma once

#include "engine/core/Event.h"

class DelegateExtensions {
public:
    /// Removes every handler from the caller's own event; components call it on their events
    /// when they are destroyed or disposed.
    template <class... Args>
    static void RemoveAll(Engine::Event<Args...>& event) {
        event.UnsubscribeAll();
    }
};
