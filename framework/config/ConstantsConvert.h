#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "framework/config/Constants.h"

namespace Tavrick {

/// Turns member names that arrive as text (configuration, remote JSON, scene object names)
/// back into the shared enumerations. Only a defined member's name is accepted, in any letter
/// case and with surrounding white space ignored; anything else (numbers, comma lists, unknown
/// names) logs a warning and takes the fallback.
class ConstantsConvert {
public:
    /// `Loading` when the text names no member.
    static PLACE StringToPlace(std::string_view text);
    /// `Iap` when the text names no member.
    static REASON StringToReason(std::string_view text);
    /// `PurchaseSuccess` when the text names no member.
    static POPUP StringToPopup(std::string_view text);
    /// `Unknown` when the text names no member.
    static STORE StringToStore(std::string_view text);
    /// No value when the text names no member.
    static std::optional<CURRENCY> StringToCurrency(std::string_view text);
    /// No value when the text names no member.
    static std::optional<SCREEN> StringToScreen(std::string_view text);

    /// The generic form behind the others.
    template <NamedEnum T>
    static std::optional<T> StringToEnum(std::string_view text) {
        if (auto value = EnumFromName<T>(Trim(text), true)) return value;
        Engine::Debug::LogWarning("ConstantsConvert " + std::string(EnumTypeName<T>()) +
                                  " doesn't contain any values with name: " + std::string(text));
        return std::nullopt;
    }

private:
    static std::string_view Trim(std::string_view text);
};

}  // namespace Tavrick
