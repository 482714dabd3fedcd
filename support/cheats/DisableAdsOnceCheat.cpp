/*
 * Asks the ads manager to disable advertisements. An empty reference is looked up again on the
 * call, and without a manager nothing happens.
 */
#include "support/cheats/DisableAdsOnceCheat.h"

#include "framework/contracts/IAdsManager.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Cheats {

void DisableAdsOnceCheat::Start() { _adsManager = ServiceLocator::Get<Ads::IAdsManager>(); }

void DisableAdsOnceCheat::Disable() {
    if (!_adsManager) _adsManager = ServiceLocator::Get<Ads::IAdsManager>();
    if (Ads::IAdsManager* ads = _adsManager.Get()) ads->DisableAd();
}

}  // namespace Tavrick::Cheats
