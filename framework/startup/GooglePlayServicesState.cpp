/*
 * Translates Android's numeric connection result into the state enum; the two number differently,
 * so 18 becomes Updating, which is 4, and a cast would not do.
 */
#include "framework/startup/GooglePlayServicesState.h"

#include "platform/GoogleApiAvailability.h"

namespace Tavrick::Utils {

GooglePlayServicesState::PlayServicesState GooglePlayServicesState::GetPlayServicesState() {
    switch (Platform::GoogleApiAvailability::IsGooglePlayServicesAvailable()) {
        case 0:
            return PlayServicesState::Available;
        case 1:
            return PlayServicesState::Service_missing;
        case 2:
            return PlayServicesState::UpdateRequired;
        case 3:
            return PlayServicesState::ServiceDisabled;
        case 9:
            return PlayServicesState::Invalid;
        case 18:
            return PlayServicesState::Updating;
        // Every other code, such as 4, ends up as Null.
        default:
            return PlayServicesState::Null;
    }
}

}  // namespace Tavrick::Utils
