#include "monetisation/MonetisationRegistration.h"

#include "monetisation/ads/AdsRegistration.h"

namespace Tavrick::Monetisation {

void RegisterMonetisation() { Ads::RegisterAds(); }

}  // namespace Tavrick::Monetisation
