/*
 * Holds platform names as compile-time text constants in a struct without state, beside a
 * configuration record of one string.
 */
#pragma once

#include <string>
#include <string_view>

namespace TavrickDL {

/// The platform names the collector knows; each text equals its name.
struct Platform {
    // These views point at string literals, so they stay valid for the whole run and can be stored
    // without copying. Static constexpr members are implicitly inline, so many sources may include
    // them without duplicate definitions.
    static constexpr std::string_view ANDROID = "ANDROID";
    static constexpr std::string_view AMAZON = "AMAZON";
    static constexpr std::string_view IOS = "IOS";
    static constexpr std::string_view IOS_TV = "IOS_TV";
    static constexpr std::string_view WINDOWS_MOBILE = "WINDOWS_MOBILE";
    static constexpr std::string_view BLACKBERRY = "BLACKBERRY";
    static constexpr std::string_view FACEBOOK = "FACEBOOK";
    static constexpr std::string_view PC_CLIENT = "PC_CLIENT";
    static constexpr std::string_view MAC_CLIENT = "MAC_CLIENT";
    static constexpr std::string_view WEB = "WEB";
    static constexpr std::string_view PSVITA = "PSVITA";
    static constexpr std::string_view PS4 = "PS4";
    static constexpr std::string_view PS3 = "PS3";
    static constexpr std::string_view XBOXONE = "XBOXONE";
    static constexpr std::string_view XBOX360 = "XBOX360";
    static constexpr std::string_view WIIU = "WIIU";
    static constexpr std::string_view SWITCH = "SWITCH";
    // An ordinary non-empty text, so a check for emptiness does not catch it.
    static constexpr std::string_view UNKNOWN = "UNKNOWN";
};

/// Unused configuration of the SDK's API.
struct APIConfiguration {
    std::string ApiKey;
};

}  // namespace TavrickDL
