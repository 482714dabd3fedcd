#pragma once

#include <memory>
#include <vector>

#include "framework/events/Delegate.h"

namespace Tavrick::Events {

/// What every entry of the events table offers: giving up its handlers.
class IEventsHelperBase {
public:
    virtual ~IEventsHelperBase() = default;
    virtual void Dispose() = 0;
};

/// The operations of an entry whose handlers take `Args` (none, or one fixed type).
template <class... Args>
class IEventsHelper : public IEventsHelperBase {
public:
    virtual void Subscribe(Delegate<Args...> handler) = 0;
    virtual void UnSubscribe(Delegate<Args...> handler) = 0;
    virtual void Publish(Args... args) = 0;
};

/// Base of the entries of `EventsManager`'s table; disposing the base does nothing.
class EventsHelperBase {
public:
    virtual ~EventsHelperBase() = default;
    virtual void Dispose() {}
};

/// One event id's handlers, called in subscription order. `EventsHelper<>` holds handlers without
/// an argument, `EventsHelper<T>` handlers taking a `T`.
///
/// Each change replaces the handler list as a whole, so a publish walks the list it started with:
/// handlers that subscribe or unsubscribe during a publish change the next one, not this one.
template <class... Args>
class EventsHelper : public EventsHelperBase {
    static_assert(sizeof...(Args) <= 1, "EventsHelper: handlers take no argument or one");

public:
    using Handler = Delegate<Args...>;

    void Subscribe(Handler handler) {
        auto next = std::make_shared<std::vector<Handler>>(*OnEvent);
        next->push_back(handler);
        OnEvent = std::move(next);
    }

    /// Removes the last subscription of `handler`; a handler subscribed twice keeps one.
    void UnSubscribe(Handler handler) {
        for (size_t i = OnEvent->size(); i-- > 0;) {
            if ((*OnEvent)[i] == handler) {
                auto next = std::make_shared<std::vector<Handler>>(*OnEvent);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                OnEvent = std::move(next);
                return;
            }
        }
    }

    /// Calls every handler; one that throws ends the publish and the failure reaches the caller.
    void Publish(Args... args) {
        std::shared_ptr<const std::vector<Handler>> handlers = OnEvent;
        for (const Handler& h : *handlers) h(args...);
    }

    void Dispose() override {
        while (!OnEvent->empty()) UnSubscribe(OnEvent->back());
    }

    size_t Count() const { return OnEvent->size(); }

    std::shared_ptr<const std::vector<Handler>> OnEvent = std::make_shared<std::vector<Handler>>();
};

}  // namespace Tavrick::Events
