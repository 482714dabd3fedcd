#pragma once

#include <optional>

namespace Platform {

/// Stand-in for the ad-mediation SDK's consent switch: keeps the last value set.
class MaxSdkAndroid {
public:
    static void SetHasUserConsent(bool hasUserConsent);
    /// The last value set; nothing before the first call.
    static std::optional<bool> HasUserConsent();
};

}  // namespace Platform
