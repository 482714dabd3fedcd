#include "monetisation/MonetisationRegistration.h"

#include "monetisation/ads/AdsRegistration.h"
#include "monetisation/ads/mock/MockRegistration.h"

namespace Tavrick::Monetisation {

void RegisterMonetisation() {
    Ads::RegisterAds();
    Ads::Mock::RegisterMockAds();
}

}  // namespace Tavrick::Monetisation
