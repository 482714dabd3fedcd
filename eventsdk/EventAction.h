#pragma once

#include <memory>
#include <string>
#include <vector>

#include "eventsdk/GameEventTRD.h"

namespace TavrickDL {

class ActionStore;
class Settings;

/// A trigger bound to an event name. None are ever registered in this system.
class EventTrigger {
public:
    virtual ~EventTrigger() = default;
};

/// What `EventAction::Run` would hand a trigger to.
class EventActionHandler {
public:
    virtual ~EventActionHandler() = default;
    virtual bool Handle(const EventTrigger& trigger, ActionStore* store) = 0;
    virtual std::string Type() const = 0;
};

using TriggerList = std::shared_ptr<const std::vector<std::shared_ptr<EventTrigger>>>;

/// The result of recording an event: the event and the triggers registered for its name.
class EventAction {
public:
    /// `dropped`: the tracker could not keep the event (the store was full, or it did not
    /// serialise).
    EventAction(std::shared_ptr<const GameEventBase> evnt, TriggerList triggers, ActionStore* store,
                const Settings* settings, bool dropped = false);
    /// An action with no triggers.
    static EventAction CreateEmpty(std::shared_ptr<const GameEventBase> evnt);

    /// Adds a handler not yet in the list.
    EventAction& Add(std::shared_ptr<EventActionHandler> handler);
    /// Offers the event to its triggers; with none (always so here) it does nothing.
    void Run();

    const std::shared_ptr<const GameEventBase>& Event() const { return evnt; }
    /// Whether the tracker dropped the event instead of storing it for upload. A tracker that
    /// does not track (forget-me) records nothing on purpose: that is no drop.
    [[nodiscard]] bool Dropped() const { return dropped; }

    static const TriggerList EMPTY_TRIGGERS;

private:
    std::shared_ptr<const GameEventBase> evnt;
    TriggerList triggers;
    [[maybe_unused]] const Settings* settings;  // kept for triggers, which this build has none of
    ActionStore* store;
    std::vector<std::shared_ptr<EventActionHandler>> handlers;
    bool dropped = false;
};

}  // namespace TavrickDL
