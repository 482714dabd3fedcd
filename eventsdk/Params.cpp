/*
 * Reads and writes the ordered map behind Params; the setters return the record itself, so calls
 * can be chained.
 */
#include "eventsdk/Params.h"

#include "eventsdk/Utils.h"

namespace TavrickDL {

Params& Params::AddParam(std::string_view key, Value value) {
    _params->Set(key, std::move(value));
    return *this;
}

Params& Params::AddParam(std::string_view key, const Params& nested) {
    _params->Set(key, Value(nested._params));
    return *this;
}

Params& Params::AddParam(std::string_view key, const Engine::DateTime& time) {
    _params->Set(key, Value(Utils::FormatTimestamp(time)));
    return *this;
}

Value Params::GetParam(std::string_view key) const {
    const Value* v = _params->Find(key);
    // A key stored as null and an absent key look the same to the caller.
    return v ? *v : Value();
}

}  // namespace TavrickDL
