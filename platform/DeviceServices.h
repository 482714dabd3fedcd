#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Platform {

/// Stand-in for the platform's advertising identifier: answers the scripted id and
/// tracking flag one frame after the request.
class AdvertisingIdentifier {
public:
    using Callback = std::function<void(const std::string& advertisingId, bool trackingEnabled,
                                        const std::string& error)>;
    struct State {
        std::string id = "38400000-8cf0-11bd-b23e-10b96e40000d";
        bool trackingEnabled = true;
        std::string error;
        int requests = 0;
    };
    static void RequestAdvertisingIdentifierAsync(Callback callback);
    static State& state();
};

/// Stand-in for the Android system settings (the string settings of the system table).
class AndroidSystemSettings {
public:
    struct State {
        std::map<std::string, std::string> values;
        /// Reading fails (the bridge is unavailable).
        bool unreadable = false;
    };
    /// The setting's value, "" when it is not set; nothing when the settings cannot be read.
    static std::optional<std::string> GetString(const std::string& name);
    static State& state();
};

}  // namespace Platform
