/*
 * Builds the event data that outlets share, and gives an outlet its own parameter map only when it
 * asks for one it can change. Reads go to that copy once it exists, else to the shared map, and
 * turn a parameter into text or a 32-bit integer.
 */
#include "analytics/service/AnalyticsEvent.h"

#include <cstdint>

#include "analytics/service/InvariantNumbers.h"

namespace Tavrick::Analytics {

AnalyticsEventData::AnalyticsEventData(std::string_view eventKey, AnalyticsParameters eventParameters)
    : key(eventKey),
      preparedKey(AnalyticsEvent::PrepareEventKey(eventKey)),
      parameters(std::move(eventParameters)) {
    // Done before the null scan: an argument that is no object becomes an empty one, so later
    // lookups can rely on an object.
    if (!parameters.is_object()) parameters = AnalyticsParameters::object();
    for (const auto& value : parameters)
        if (value.is_null()) hasNulls = true;
}

AnalyticsEvent::AnalyticsEvent(std::string_view eventKey, AnalyticsParameters parameters)
    : _shared(std::make_shared<const AnalyticsEventData>(eventKey, std::move(parameters))) {}

AnalyticsEvent::AnalyticsEvent(std::shared_ptr<const AnalyticsEventData> shared)
    : _shared(std::move(shared)) {}

AnalyticsParameters& AnalyticsEvent::Parameters() {
    // The first non-const call copies the map, even if the caller only reads; later calls return
    // the same copy.
    if (!_own) _own = _shared->parameters;
    return *_own;
}

std::string AnalyticsEvent::PrepareEventKey(std::string_view eventKey) {
    std::string key(eventKey);
    for (char& c : key)
        if (c == ':' || c == ' ' || c == '.') c = '_';
    return key;
}

bool AnalyticsEvent::HasParameter(std::string_view key) const {
    return Parameters().contains(key);
}

std::string AnalyticsEvent::GetStringParameter(AnalyticsProperties property) const {
    const AnalyticsParameters& parameters = Parameters();
    auto it = parameters.find(KeyOf(property));
    return it == parameters.end() ? std::string() : InvariantNumbers::ParameterText(*it);
}

int AnalyticsEvent::GetIntParameter(AnalyticsProperties property) const {
    const AnalyticsParameters& parameters = Parameters();
    auto it = parameters.find(KeyOf(property));
    if (it == parameters.end()) return 0;
    // A JSON integer outside the 32-bit range, such as 3000000000, gives 0; a text such as "12" is
    // parsed below.
    if (it->is_number_integer()) {
        const auto v = it->get<int64_t>();
        return v >= INT32_MIN && v <= INT32_MAX ? static_cast<int>(v) : 0;
    }
    return InvariantNumbers::ParseInt32(InvariantNumbers::ParameterText(*it)).value_or(0);
}

}  // namespace Tavrick::Analytics
