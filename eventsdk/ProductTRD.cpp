/*
 * Converts decimal currency amounts to whole minor units, using a table of decimal places per
 * currency code. The table is parsed from an XML resource on first use and then kept. A conversion
 * looks up the code, prints the amount as decimal digits, shifts them by the currency's units,
 * cuts off what remains below one unit and checks the int range. Failures log a warning and give
 * 0, the same value a zero amount gives.
 */
#include "eventsdk/ProductTRD.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/util/XmlReader.h"

namespace TavrickDL {

namespace {

std::map<std::string, int, std::less<>> LoadTable() {
    std::map<std::string, int, std::less<>> table;
    auto* asset = Engine::Resources::Load<Engine::TextAsset>("eventsdk/iso_4217");
    if (!asset) return table;
    Engine::XmlReader reader;
    if (!reader.Load(asset->text)) {
        Engine::Debug::LogWarning("Failed to read currency table iso_4217: " + reader.Error());
        return table;
    }
    // Walk the node stream: the text after <Ccy> is the code, after <CcyMnrUnts> the units;
    // </CcyNtry> closes an entry.
    std::string code, units;
    // Points at the string the next text node fills, or is null when that text is of no interest.
    std::string* target = nullptr;
    while (reader.Read()) {
        switch (reader.NodeType()) {
            case Engine::XmlNodeType::Element:
                target = reader.Name() == "Ccy" ? &code : reader.Name() == "CcyMnrUnts" ? &units : nullptr;
                break;
            case Engine::XmlNodeType::Text:
                if (target) *target = reader.Value();
                // Reset after one text node, so later text cannot overwrite the value.
                target = nullptr;
                break;
            case Engine::XmlNodeType::EndElement:
                target = nullptr;
                if (reader.Name() == "CcyNtry") {
                    if (!code.empty() && !units.empty()) {
                        char* end = nullptr;
                        long n = std::strtol(units.c_str(), &end, 10);
                        // Units that are not a whole number from 0 to 9, such as "N.A.", count as
                        // 0, so the code stays known. A repeated code takes its last entry's
                        // units.
                        table[code] = (end && *end == '\0' && n >= 0 && n < 10) ? static_cast<int>(n) : 0;
                    }
                    // Without clearing, an entry lacking a code or units would inherit the
                    // previous entry's.
                    code.clear();
                    units.clear();
                }
                break;
            default:
                break;
        }
    }
    return table;
}

}  // namespace

const std::map<std::string, int, std::less<>>& ISO4217() {
    // Initialised once, even with concurrent first calls; an empty table from a failed load is
    // kept too.
    static const auto table = LoadTable();
    return table;
}

int ConvertCurrencyAmount(std::string_view code, double value, int significantDigits) {
    const auto& table = ISO4217();
    auto it = table.find(code);
    if (it == table.end()) {
        Engine::Debug::LogWarning("Failed to find currency for: " + std::string(code));
        return 0;
    }
    if (!std::isfinite(value)) {
        Engine::Debug::LogWarning("Currency amount is not a number for: " + std::string(code));
        return 0;
    }
    // Decimal arithmetic on the amount's text: binary fractions would make 1.13 * 100 fall
    // just below 113.
    char buf[64];
    // Rounds to the type's precision before any truncation: 1.13 with 15 digits prints as
    // 1.13000000000000e+00.
    std::snprintf(buf, sizeof buf, "%.*e", significantDigits - 1, value);
    std::string text(buf);
    bool negative = text[0] == '-';
    if (negative) text.erase(0, 1);
    size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.') digits.push_back(c);
    // value = digits * 10^(exponent - (digits - 1))
    int shift = std::atoi(text.c_str() + e + 1) - static_cast<int>(digits.size() - 1) + it->second;
    // For 1.13 with 2 units the shift is 0 - 14 + 2 = -12, and dropping 12 of 15 digits leaves
    // 113. For 0.001 the shift is -15, which drops them all and gives 0.
    if (shift < 0) {
        size_t drop = static_cast<size_t>(-shift);
        digits = drop >= digits.size() ? "0" : digits.substr(0, digits.size() - drop);
    } else {
        digits.append(static_cast<size_t>(shift), '0');
    }
    size_t first = digits.find_first_not_of('0');
    digits = first == std::string::npos ? "0" : digits.substr(first);
    // The length test comes first, so strtoll only sees texts of at most 10 digits. A negative
    // amount may reach 2147483648, one more than a positive one, as int's range does.
    if (digits.size() > 10 || std::strtoll(digits.c_str(), nullptr, 10) > (negative ? 2147483648LL : 2147483647LL)) {
        Engine::Debug::LogWarning("Currency amount out of range for: " + std::string(code));
        return 0;
    }
    long long n = std::strtoll(digits.c_str(), nullptr, 10);
    return static_cast<int>(negative ? -n : n);
}

}  // namespace TavrickDL
