/*
 * Pairs a recorded event with its triggers and offers each trigger to the added handlers. The
 * trigger list is never null, since a null one is replaced by the shared empty list, so `Run` can
 * dereference it unchecked. The store is a plain pointer, not owned, and is null for
 * `CreateEmpty`.
 */
#include "eventsdk/EventAction.h"

#include <algorithm>

namespace TavrickDL {

const TriggerList EventAction::EMPTY_TRIGGERS = std::make_shared<const std::vector<std::shared_ptr<EventTrigger>>>();

EventAction::EventAction(std::shared_ptr<const GameEventBase> evnt, TriggerList triggers, ActionStore* store,
                         const Settings* settings, bool dropped)
    : evnt(std::move(evnt)),
      triggers(triggers ? std::move(triggers) : EMPTY_TRIGGERS),
      settings(settings),
      store(store),
      dropped(dropped) {}

EventAction EventAction::CreateEmpty(std::shared_ptr<const GameEventBase> evnt) {
    return EventAction(std::move(evnt), EMPTY_TRIGGERS, nullptr, nullptr);
}

EventAction& EventAction::Add(std::shared_ptr<EventActionHandler> handler) {
    // Duplicates are found by pointer, so two separate handlers of the same type both stay.
    if (handler && std::find(handlers.begin(), handlers.end(), handler) == handlers.end())
        handlers.push_back(std::move(handler));
    return *this;
}

// Handlers are tried in the order they were added; the first to return true ends the search for
// that trigger, and the next trigger starts again from the first handler.
void EventAction::Run() {
    for (const auto& trigger : *triggers)
        for (const auto& handler : handlers)
            if (handler->Handle(*trigger, store)) break;
}

}  // namespace TavrickDL
