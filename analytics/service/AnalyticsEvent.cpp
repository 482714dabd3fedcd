#include "analytics/service/AnalyticsEvent.h"

#include <cstdint>

#include "analytics/service/InvariantNumbers.h"

namespace Tavrick::Analytics {

AnalyticsEvent::AnalyticsEvent(std::string_view eventKey, AnalyticsParameters parameters)
    : _eventKey(PrepareEventKey(eventKey)), _parameters(std::move(parameters)) {
    if (!_parameters.is_object()) _parameters = AnalyticsParameters::object();
}

std::string AnalyticsEvent::PrepareEventKey(std::string_view eventKey) {
    std::string key(eventKey);
    for (char& c : key)
        if (c == ':' || c == ' ' || c == '.') c = '_';
    return key;
}

bool AnalyticsEvent::HasParameter(std::string_view key) const { return _parameters.contains(key); }

std::string AnalyticsEvent::GetStringParameter(AnalyticsProperties property) const {
    auto it = _parameters.find(KeyOf(property));
    return it == _parameters.end() ? std::string() : InvariantNumbers::ParameterText(*it);
}

int AnalyticsEvent::GetIntParameter(AnalyticsProperties property) const {
    auto it = _parameters.find(KeyOf(property));
    if (it == _parameters.end()) return 0;
    if (it->is_number_integer()) {
        const auto v = it->get<int64_t>();
        return v >= INT32_MIN && v <= INT32_MAX ? static_cast<int>(v) : 0;
    }
    return InvariantNumbers::ParseInt32(InvariantNumbers::ParameterText(*it)).value_or(0);
}

}  // namespace Tavrick::Analytics
