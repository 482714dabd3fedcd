/*
 * Filters events by key prefix, queues them, and hands them one by one to the subclass's
 * TrackEvent from a timed coroutine. Events may be registered before the outlet is ready: they
 * wait in the queue until InitComplete starts the loop. Exceptions are caught and logged on both
 * sides, so one bad event stops neither the caller nor the loop.
 */
#include "analytics/service/AnalyticsServicePlatform.h"

#include <exception>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Analytics {

namespace {

bool StartsWith(const std::string& key, std::string_view prefix) {
    // An empty prefix would compare equal to the start of every key, so it is made to match
    // nothing. This also covers an enum value without a name, for which KeyView returns an empty
    // view.
    return !prefix.empty() && key.compare(0, prefix.size(), prefix) == 0;
}

// The member's name without building a text: the filter runs for every event and outlet.
std::string_view KeyView(AnalyticsEvents e) {
    for (const auto& m : EnumMembers<AnalyticsEvents>())
        if (m.value == e) return m.name;
    return {};
}

}  // namespace

// With the custom prefix "Level", the key "LevelFailed" is dropped in NotTrackThisEvents mode and
// kept in TrackOnlyThisEvents mode; "Score" fares the opposite way. With both lists empty, the
// first mode keeps everything and the second nothing.
bool AnalyticsServicePlatform::PassesFilter(const std::string& eventKey) const {
    const bool onlyThese = EventsMaskMode == EventsMaskType::TrackOnlyThisEvents;
    bool maskMatched = false;
    for (AnalyticsEvents member : EventsMask) {
        if (!StartsWith(eventKey, KeyView(member))) continue;
        if (!onlyThese) return false;
        maskMatched = true;
        break;
    }
    for (const std::string& prefix : EventsMaskCustom)
        if (StartsWith(eventKey, prefix)) return onlyThese;
    return !onlyThese || maskMatched;
}

// The queue must not be empty. With 200 events stored, the first slide comes at the 100th pop and
// moves the other 100; a slide never moves more events than were popped since the last one, so the
// average cost stays constant.
void AnalyticsEventQueue::pop_front() {
    ++_head;
    if (_head == _events.size()) {
        _events.clear();
        _head = 0;
    } else if (_head >= 64 && _head * 2 >= _events.size()) {
        // Taken events moved out of the front; the rest slides down into the kept storage.
        _events.erase(_events.begin(), _events.begin() + static_cast<std::ptrdiff_t>(_head));
        _head = 0;
    }
}

void AnalyticsServicePlatform::RegisterEvent(const std::shared_ptr<const AnalyticsEventData>& event) {
    // The shared event is const and other outlets may hold it, so nulls are removed from a copy by
    // the other overload, which does its own filtering and counting.
    if (event->hasNulls) {
        RegisterEvent(event->key, event->parameters);
        return;
    }
    try {
        if (!PassesFilter(event->key)) return;
        _eventQueue.emplace_back(event);
        ++_receivedCount;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("AnalyticsServicePlatform RegisterEvent Exception: ") + e.what(),
                                this);
    }
}

void AnalyticsServicePlatform::RegisterEvent(const std::string& eventKey, AnalyticsParameters parameters) {
    try {
        if (!PassesFilter(eventKey)) return;
        // A null or other non-object value becomes an empty map, since the loop below needs
        // entries with keys.
        if (!parameters.is_object()) parameters = AnalyticsParameters::object();
        for (auto it = parameters.begin(); it != parameters.end();) {
            if (it->is_null()) {
                Engine::Debug::LogWarning("AnalyticsServicePlatform : key " + it.key() +
                                          " has null value! Key was removed.");
                it = parameters.erase(it);
            } else {
                ++it;
            }
        }
        _eventQueue.emplace_back(eventKey, std::move(parameters));
        ++_receivedCount;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("AnalyticsServicePlatform RegisterEvent Exception: ") + e.what(), this);
    }
}

void AnalyticsServicePlatform::LogDebug(const std::string& message, bool force) const {
    if (auto* analytics = ServiceLocator::Get<IAnalyticsManager>(true)) analytics->LogDebug(message, force);
    else if (force) Engine::Debug::Log(message);
}

void AnalyticsServicePlatform::InitComplete() {
    IsInited = true;
    Engine::Debug::Log("AnalyticsServicePlatform.InitComplete " + gameObject()->name, this);
    // A second loop on the same queue would double the sending rate.
    if (_dequeueRoutine.IsRunning()) return;
    _dequeueRoutine = StartCoroutine(DequeueEvents(), "DequeueEvents");
}

void AnalyticsServicePlatform::OnEnable() {
    // Routines stop with the object; an initialised outlet that comes back sends again.
    if (IsInited && !_dequeueRoutine.IsRunning()) _dequeueRoutine = StartCoroutine(DequeueEvents(), "DequeueEvents");
}

Engine::Task<void> AnalyticsServicePlatform::DequeueEvents() {
    while (true) {
        if (!_eventQueue.empty()) {
            // The event leaves the queue before TrackEvent runs, so a failing event is not
            // retried, and an event registered during the call cannot move this one in memory.
            AnalyticsEvent current = std::move(_eventQueue.front());
            _eventQueue.pop_front();
            if (Engine::Application::isDevelopmentBuild() || Engine::Application::isEditor())
                Engine::Debug::Log("AnalyticsServicePlatform try track event  " + current.EventKey(), this);
            ++_trackedCount;
            try {
                TrackEvent(current);
            } catch (const std::exception& e) {
                // An outlet should not call EventDropped and then throw for the same event, or it
                // is subtracted twice in SentCount.
                ++_droppedCount;
                Engine::Debug::LogError(std::string("AnalyticsServicePlatform track event Exception ") + e.what(),
                                        this);
            }
        }
        // The wait also runs when the queue is empty, so the loop never spins. At an interval of 1
        // second, the last of 30 waiting events goes out about 29 seconds after the first.
        co_await Engine::WaitForSeconds(TrackingInterval);
    }
}

}  // namespace Tavrick::Analytics
