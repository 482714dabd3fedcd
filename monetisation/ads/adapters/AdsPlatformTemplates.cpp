/*
 * Registers three ad adapters as prefabs, each through a callback that adds the adapter component
 * to the root and fills in its settings. The Applovin values come from a settings asset, while the
 * Admob and Vungle ones are fixed in the code. Register must run before a template is looked up by
 * its path.
 */
#include "monetisation/ads/adapters/AdsPlatformTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "monetisation/ads/adapters/AdsPlatformAdmob.h"
#include "monetisation/ads/adapters/AdsPlatformApplovin.h"
#include "monetisation/ads/adapters/AdsPlatformVungle.h"

TAVRICK_ASSET_RECORD_JSON(Tavrick::Ads::AdsPlatformApplovinSettings)

namespace Tavrick::Ads {

void AdsPlatformTemplates::Register() {
    Engine::Resources::RegisterPrefab(Applovin, [](Engine::GameObject& root) {
        auto* adapter = root.AddComponent<AdsPlatformApplovin>();
        // The settings path starts with AdsPlatforms/, the prefab path with Ads/. Without the
        // asset the adapter is still created, with empty ids and a black banner background. A
        // field added to the settings takes effect only once it is copied here too.
        if (const auto* settings =
                Engine::Resources::TryLoad<AdsPlatformApplovinSettings>("AdsPlatforms/AdsPlatformApplovin")) {
            adapter->SDKKey = settings->SDKKey;
            adapter->_interstitialUnitID = settings->_interstitialUnitID;
            adapter->_rewardedUnitID = settings->_rewardedUnitID;
            adapter->_bannerUnitID = settings->_bannerUnitID;
            adapter->_appOpenUnitID = settings->_appOpenUnitID;
            adapter->_bannerBackgroundColor = settings->_bannerBackgroundColor;
        }
    });
    Engine::Resources::RegisterPrefab(Admob, [](Engine::GameObject& root) {
        auto* adapter = root.AddComponent<AdsPlatformAdmob>();
        adapter->_interstitialUnitID = "admob-interstitial";
        adapter->_rewardedUnitID = "admob-rewarded";
        adapter->_bannerUnitID = "admob-banner";
        adapter->_appOpenUnitID = "admob-appopen";
        adapter->_rewardedAdsParallelCount = 2;
    });
    Engine::Resources::RegisterPrefab(Vungle, [](Engine::GameObject& root) {
        auto* adapter = root.AddComponent<AdsPlatformVungle>();
        adapter->_platformConfig.AppId = "vungle-app";
        adapter->_platformConfig.InterstitialUnits = {"vungle-interstitial"};
        adapter->_platformConfig.RewardedUnits = {"vungle-rewarded"};
        adapter->_platformConfig.BannerUnits = {"vungle-banner"};
    });
}

}  // namespace Tavrick::Ads
