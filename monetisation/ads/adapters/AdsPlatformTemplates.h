#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Resources.h"

namespace Tavrick::Ads {

/// The settings of the live adapter's template for a store ("AdsPlatforms/" + the template's
/// name): the SDK key of the app's account and the network's ad units. They are data, kept out
/// of the program.
class AdsPlatformApplovinSettings : public Engine::ScriptableObject {
public:
    std::string SDKKey;
    std::string _interstitialUnitID;
    std::string _rewardedUnitID;
    std::string _bannerUnitID;
    std::string _appOpenUnitID;
    Engine::Color _bannerBackgroundColor = Engine::Color::black();

    TAVRICK_ASSET_RECORD(Engine::ScriptableObject, SDKKey, _interstitialUnitID, _rewardedUnitID, _bannerUnitID,
                         _appOpenUnitID, _bannerBackgroundColor)
};

/// Template paths of the adapters, as the configuration's store rows name them.
struct AdsPlatformTemplates {
    static constexpr const char* Applovin = "Ads/AdsPlatformApplovin";
    static constexpr const char* Admob = "Ads/AdsPlatformAdmob";
    static constexpr const char* Vungle = "Ads/AdsPlatformVungle";
    /// Registers the three templates as built-in prefabs.
    static void Register();
};

}  // namespace Tavrick::Ads
