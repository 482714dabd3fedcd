#include "monetisation/MonetisationRegistration.h"

#include "monetisation/ads/AdsRegistration.h"
#include "monetisation/ads/mock/MockRegistration.h"
#include "monetisation/promo/PromoRegistration.h"

namespace Tavrick::Monetisation {

void RegisterMonetisation() {
    Ads::RegisterAds();
    Ads::Mock::RegisterMockAds();
    Promo::RegisterPromo();
}

}  // namespace Tavrick::Monetisation
