/*
 * Turns the text fields of an order entry into a level kind and a list of sublevel numbers, using
 * one strict integer parser for both.
 */
#include "game/levels/progression/LevelRemoteData.h"

#include <charconv>

namespace Tavrick {

bool ParseListInteger(std::string_view part, int& out) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!part.empty() && blank(part.front())) part.remove_prefix(1);
    while (!part.empty() && blank(part.back())) part.remove_suffix(1);
    // std::from_chars accepts a minus but no plus, so one plus is removed here; "+5" gives 5 and
    // "++5" is refused.
    if (!part.empty() && part.front() == '+') part.remove_prefix(1);
    if (part.empty() || part.front() == '+') return false;
    int value = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // Trailing characters such as "3x" and values too large for an int are refused, with `out`
    // left untouched.
    if (ec != std::errc() || end != part.data() + part.size()) return false;
    out = value;
    return true;
}

void LevelRemoteData::OnAfterDeserialize() {
    if (auto named = EnumFromName<Tavrick::LevelType>(_levelType)) {
        _levelEnumType = *named;
    } else if (int number = 0; ParseListInteger(_levelType, number)) {
        _levelEnumType = static_cast<Tavrick::LevelType>(number);
    }
    _sublevelsRange.clear();
    std::string_view rest = _subLevelsOrder;
    while (true) {
        const size_t comma = rest.find(',');
        int value = 0;
        // "0, 2,x,,5" gives 0, 2, 5.
        if (ParseListInteger(rest.substr(0, comma), value)) _sublevelsRange.push_back(value);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
}

}  // namespace Tavrick
