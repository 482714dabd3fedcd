/*
 * Runs the ads, mock ads, purchase and promo registrations one after another, giving start-up a
 * single call for the whole layer.
 */
#include "monetisation/MonetisationRegistration.h"

#include "monetisation/ads/AdsRegistration.h"
#include "monetisation/ads/mock/MockRegistration.h"
#include "monetisation/iap/IapRegistration.h"
#include "monetisation/promo/PromoRegistration.h"

namespace Tavrick::Monetisation {

void RegisterMonetisation() {
    Ads::RegisterAds();
    Ads::Mock::RegisterMockAds();
    IAP::RegisterIap();
    Promo::RegisterPromo();
}

}  // namespace Tavrick::Monetisation
