/*
 * Answers device queries from scripted state: the advertising identifier comes later through a
 * callback, a system setting at once as a return value.
 */
#include "platform/DeviceServices.h"

#include "platform/StandIn.h"

namespace Platform {

AdvertisingIdentifier::State& AdvertisingIdentifier::state() { return StandInState<State>(); }
AndroidSystemSettings::State& AndroidSystemSettings::state() { return StandInState<State>(); }

void AdvertisingIdentifier::RequestAdvertisingIdentifierAsync(Callback callback) {
    State& s = state();
    ++s.requests;
    // The answer is copied at request time, so later script changes do not alter it.
    AnswerLater(1, [id = s.id, tracking = s.trackingEnabled, error = s.error, cb = std::move(callback)] {
        cb(id, tracking, error);
    });
}

std::optional<std::string> AndroidSystemSettings::GetString(const std::string& name) {
    const State& s = state();
    // Checked before the lookup, so even a stored value is withheld.
    if (s.unreadable) return std::nullopt;
    auto it = s.values.find(name);
    return it == s.values.end() ? std::string() : it->second;
}

}  // namespace Platform
