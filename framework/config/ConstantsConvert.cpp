/*
 * Picks what a caller gets when a text names no member. Four conversions fall back to a real
 * member, so only the logged warning tells a bad text from that member's own name; currency and
 * screen leave the value empty instead.
 */
#include "framework/config/ConstantsConvert.h"

namespace Tavrick {

PLACE ConstantsConvert::StringToPlace(std::string_view text) {
    return StringToEnum<PLACE>(text).value_or(PLACE::Loading);
}

REASON ConstantsConvert::StringToReason(std::string_view text) {
    return StringToEnum<REASON>(text).value_or(REASON::Iap);
}

POPUP ConstantsConvert::StringToPopup(std::string_view text) {
    return StringToEnum<POPUP>(text).value_or(POPUP::PurchaseSuccess);
}

STORE ConstantsConvert::StringToStore(std::string_view text) {
    return StringToEnum<STORE>(text).value_or(STORE::Unknown);
}

std::optional<CURRENCY> ConstantsConvert::StringToCurrency(std::string_view text) {
    return StringToEnum<CURRENCY>(text);
}

std::optional<SCREEN> ConstantsConvert::StringToScreen(std::string_view text) {
    return StringToEnum<SCREEN>(text);
}

std::string_view ConstantsConvert::Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(blanks);
    // Past this test a non-blank character exists, so `last` is valid too: " Shop " gives 1 and 4,
    // hence four characters.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

}  // namespace Tavrick
