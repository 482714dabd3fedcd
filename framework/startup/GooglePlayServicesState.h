#pragma once

namespace Tavrick::Utils {

/// Whether Google Play services are usable on this device.
class GooglePlayServicesState {
public:
    enum class PlayServicesState {
        Available = 0,
        Service_missing = 1,
        UpdateRequired = 2,
        ServiceDisabled = 3,
        Updating = 4,
        Invalid = 5,
        Null = 6
    };

    static inline bool available = false;
    static inline bool checkRunning = false;

    /// The availability check's connection result mapped to a state.
    static PlayServicesState GetPlayServicesState();
    static bool IsAvaliable() { return GetPlayServicesState() == PlayServicesState::Available; }
};

}  // namespace Tavrick::Utils
