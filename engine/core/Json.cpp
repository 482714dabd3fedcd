#include "engine/core/Record.h"

namespace Engine::Json {

std::optional<Value> Parse(std::string_view text, std::string* error) {
    Value v = Value::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (v.is_discarded()) {
        if (error) *error = "malformed JSON";
        return std::nullopt;
    }
    return v;
}

std::optional<OrderedValue> ParseOrdered(std::string_view text, std::string* error) {
    OrderedValue v = OrderedValue::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (v.is_discarded()) {
        if (error) *error = "malformed JSON";
        return std::nullopt;
    }
    return v;
}

std::string Dump(const Value& v, bool indented) {
    return v.dump(indented ? 2 : -1, ' ', false, Value::error_handler_t::replace);
}

std::string Dump(const OrderedValue& v, bool indented) {
    return v.dump(indented ? 2 : -1, ' ', false, OrderedValue::error_handler_t::replace);
}

}  // namespace Engine::Json
