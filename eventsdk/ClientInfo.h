#pragma once

#include <optional>
#include <string>

namespace TavrickDL {

/// Facts about the device, each worked out on first use and kept for the rest of the process.
/// An absent value is nothing.
class ClientInfo {
public:
    static const std::string& Platform();
    static const std::optional<std::string>& DeviceName();
    static const std::optional<std::string>& DeviceModel();
    static const std::string& DeviceType();
    static const std::string& OperatingSystem();
    static const std::optional<std::string>& OperatingSystemVersion();
    static const std::optional<std::string>& Manufacturer();
    /// The local UTC offset in whole hours as text: "+02", "-05", "+00".
    static const std::string& TimezoneOffset();
    static const std::optional<std::string>& CountryCode();
    static const std::string& LanguageCode();
    static const std::string& Locale();
};

}  // namespace TavrickDL
