#include "monetisation/ads/widgets/BannerAdPlacer.h"

#include "framework/contracts/IAdsManager.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Ads {

void BannerAdPlacer::OnEnable() {
    _hided = false;
    _adsManager = ServiceLocator::Get<IAdsManager>();
    auto* ads = _adsManager.Get();
    if (!ads) return;
    if (ads->IsBannerShowed()) {
        _rememberedBanner = true;
        _rememberedBannerAdsPlace = ads->GetCurrentBannerAdsPlace();
        ads->HideBanners();
    }
    ads->ShowBanner(Place);
}

void BannerAdPlacer::Hide() {
    if (_hided) return;
    _hided = true;
    auto* ads = _adsManager.Get();
    if (!ads) return;
    ads->HideBanners();
    if (_rememberedBanner && _rememberedBannerAdsPlace != Place) ads->ShowBanner(_rememberedBannerAdsPlace);
    // Restored once: a later close must not bring back a banner that is long gone.
    _rememberedBanner = false;
}

}  // namespace Tavrick::Ads
