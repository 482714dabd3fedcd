#include "platform/MaxSdk.h"

#include "platform/StandIn.h"

namespace Platform {

namespace {
struct MaxConsentState {
    std::optional<bool> hasUserConsent;
};
}  // namespace

void MaxSdkAndroid::SetHasUserConsent(bool hasUserConsent) {
    StandInState<MaxConsentState>().hasUserConsent = hasUserConsent;
}

std::optional<bool> MaxSdkAndroid::HasUserConsent() { return StandInState<MaxConsentState>().hasUserConsent; }

}  // namespace Platform
