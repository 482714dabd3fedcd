#pragma once

#include "engine/core/Component.h"
#include "framework/config/Constants.h"

namespace Tavrick::Ads {

class IAdsManager;

/// Shows its screen's banner while enabled. A banner of another placement that was showing
/// when it was enabled is hidden and comes back when the placer closes; it is then forgotten.
class BannerAdPlacer : public Engine::Behaviour {
public:
    /// Hides this screen's banner (once per enable) and brings back the one it replaced.
    void Hide();

    Engine::Ref<IAdsManager> _adsManager;
    PLACE Place = PLACE::Banner;

protected:
    void OnEnable() override;
    void OnDisable() override { Hide(); }

private:
    bool _hided = false;
    bool _rememberedBanner = false;
    PLACE _rememberedBannerAdsPlace = PLACE::Loading;
};

}  // namespace Tavrick::Ads
