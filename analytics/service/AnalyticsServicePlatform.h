#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analytics/service/AnalyticsEvent.h"
#include "analytics/service/AnalyticsEvents.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "framework/services/InjectService.h"

namespace Tavrick::Analytics {

/// An outlet's events in order. It keeps its storage as it empties, so a steady flow of events
/// costs no allocation.
class AnalyticsEventQueue {
public:
    bool empty() const { return _head == _events.size(); }
    size_t size() const { return _events.size() - _head; }
    const AnalyticsEvent& operator[](size_t i) const { return _events[_head + i]; }
    AnalyticsEvent& front() { return _events[_head]; }
    const AnalyticsEvent& back() const { return _events.back(); }
    auto begin() const { return _events.begin() + static_cast<std::ptrdiff_t>(_head); }
    auto end() const { return _events.end(); }
    template <class... Args>
    void emplace_back(Args&&... args) {
        _events.emplace_back(std::forward<Args>(args)...);
    }
    void pop_front();

private:
    std::vector<AnalyticsEvent> _events;
    size_t _head = 0;
};

/// Base of every analytics outlet: a prefix filter, an unbounded queue, and a dequeue loop that
/// hands at most one event per `TrackingInterval` of game time to the outside service once the
/// outlet has initialised.
class AnalyticsServicePlatform : public Engine::Behaviour, public Injectable {
public:
    enum class EventsMaskType {
        /// Drop events whose key begins with one of the prefixes.
        NotTrackThisEvents = 0,
        /// Keep only such events.
        TrackOnlyThisEvents = 1,
    };

    static constexpr float TrackingInterval = 1.0f;

    EventsMaskType EventsMaskMode = EventsMaskType::NotTrackThisEvents;
    std::vector<AnalyticsEvents> EventsMask;
    std::vector<std::string> EventsMaskCustom;
    bool IsInited = false;

    /// Starts the outside SDK; calls `InitComplete` once it is ready (at once or later).
    virtual void TryToInit() = 0;
    /// Whether purchase-success, checkout and ad-revenue events of a tester reach this outlet.
    virtual bool CanTesterBeTracked() = 0;
    /// Hands one event to the outside service; a failure is thrown to the dequeue loop.
    virtual void TrackEvent(AnalyticsEvent& currentEvent) = 0;
    /// Whether the outlet hands identifiers of the player or the device to an outside party:
    /// such an outlet starts only once the player accepted the terms.
    virtual bool SharesIdentifiers() const { return true; }

    /// Set while the outlet is held back until consent: nothing of it may start the outside SDK.
    bool WaitsForConsent = false;

    /// Marks the outlet initialised and starts its dequeue loop; calling it again (a resume
    /// that re-initialises) never starts a second loop.
    void InitComplete();
    /// Filters the event and queues it with the outlet's own map (null values removed).
    void RegisterEvent(const std::string& eventKey, AnalyticsParameters parameters);
    /// The same for an event all outlets share: queued without a copy unless a value is null.
    void RegisterEvent(const std::shared_ptr<const AnalyticsEventData>& event);
    /// Whether the filter keeps an event of this key.
    bool PassesFilter(const std::string& eventKey) const;

    size_t QueuedCount() const { return _eventQueue.size(); }
    /// Events that passed the filter so far.
    int ReceivedCount() const { return _receivedCount; }
    /// Events handed to `TrackEvent` so far (dropped and failed ones included).
    int TrackedCount() const { return _trackedCount; }
    /// Of those, the events that never left: dropped by the outlet or failed in `TrackEvent`.
    int DroppedCount() const { return _droppedCount; }
    /// The events that reached the outside service.
    int SentCount() const { return _trackedCount - _droppedCount; }

protected:
    void OnEnable() override;
    /// An outlet's own message through `IAnalyticsManager::LogDebug` (forced: always; else for
    /// testers only); without an analytics service a forced message goes to the log directly.
    void LogDebug(const std::string& message, bool force) const;
    /// Called from `TrackEvent` for an event the outlet lets go without sending it.
    void EventDropped() { ++_droppedCount; }

    AnalyticsEventQueue _eventQueue;

private:
    Engine::Task<void> DequeueEvents();
    Engine::RoutineHandle _dequeueRoutine;
    int _trackedCount = 0;
    int _receivedCount = 0;
    int _droppedCount = 0;
};

}  // namespace Tavrick::Analytics
