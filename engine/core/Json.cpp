#include "engine/core/Json.h"

namespace Engine::Json {

namespace {

// Whether arrays and objects in the text nest deeper than `limit`. Brackets inside strings do
// not count. The scan stops at the first level past the limit, before any tree is built; text
// that is malformed in other ways is left for the parser to refuse.
bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

template <class Tree>
std::optional<Tree> ParseTree(std::string_view text, std::string* error) {
    if (NestsDeeperThan(text, kMaxDepth)) {
        if (error) *error = "JSON nests deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    Tree v = Tree::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (v.is_discarded()) {
        if (error) *error = "malformed JSON";
        return std::nullopt;
    }
    return v;
}

}  // namespace

std::optional<Value> Parse(std::string_view text, std::string* error) {
    return ParseTree<Value>(text, error);
}

std::optional<OrderedValue> ParseOrdered(std::string_view text, std::string* error) {
    return ParseTree<OrderedValue>(text, error);
}

std::string Dump(const Value& v, bool indented) {
    return v.dump(indented ? 2 : -1, ' ', false, Value::error_handler_t::replace);
}

std::string Dump(const OrderedValue& v, bool indented) {
    return v.dump(indented ? 2 : -1, ' ', false, OrderedValue::error_handler_t::replace);
}

}  // namespace Engine::Json
