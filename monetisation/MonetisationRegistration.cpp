#include "monetisation/MonetisationRegistration.h"

#include "monetisation/ads/AdsRegistration.h"
#include "monetisation/ads/mock/MockRegistration.h"
#include "monetisation/iap/IapRegistration.h"

namespace Tavrick::Monetisation {

void RegisterMonetisation() {
    Ads::RegisterAds();
    Ads::Mock::RegisterMockAds();
    IAP::RegisterIap();
}

}  // namespace Tavrick::Monetisation
