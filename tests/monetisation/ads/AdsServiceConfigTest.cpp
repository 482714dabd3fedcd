/*
 * Loads the shipped ads configuration and checks that its placement names match real enum members,
 * that its app-open and time-limit settings have the expected values, and that each store's
 * platform template can be loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Resources.h"
#include "framework/config/EnumNames.h"
#include "monetisation/ads/AdsServiceConfig.h"
#include "monetisation/ads/adapters/AdsPlatformTemplates.h"
#include "tests/framework/ServiceFixture.h"

using namespace Tavrick::Ads;

namespace {

class AdsServiceConfigTest : public ServiceFixture {};

TEST_F(AdsServiceConfigTest, TheShippedConfigurationNamesRealPlacementsAndTemplates) {
    // Drops what is already loaded, so that the configuration is loaded afresh for this test.
    Engine::Resources::UnloadAll();
    const auto* config = Engine::Resources::TryLoad<AdsServiceConfig>("ServiceConfigs/AdsService");
    ASSERT_NE(config, nullptr);
    // The lookup gives an empty optional for an unknown name, so a misspelt placement fails here
    // with its name printed.
    auto named = [](const std::string& name) { return Tavrick::EnumFromName<Tavrick::PLACE>(name).has_value(); };
    for (const auto& e : config->_adsPlacesRewarded) EXPECT_TRUE(named(e.Name) && e.Enabled) << e.Name;
    for (const auto& e : config->_adsPlacesInterstitial) EXPECT_TRUE(named(e.Name) && e.Enabled) << e.Name;
    // An ASSERT, because the next line indexes the first element.
    ASSERT_EQ(config->_adsPlacesBanner.size(), 1u);
    EXPECT_EQ(config->_adsPlacesBanner[0].Name, "Banner");
    EXPECT_TRUE(config->_permitInterstitialPopup.empty());
    EXPECT_TRUE(config->_appOpenEnabledOnStart);
    EXPECT_EQ(config->_appOpenStartSession, 1);
    EXPECT_TRUE(config->_appOpenEnabledAfterAppPause);
    EXPECT_EQ(config->_appOpenAfterAppPauseSeconds, 120);
    EXPECT_EQ(config->_fullScreenSafetyLimitSeconds, 120.0f);
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(config->Stores.empty());
    // The templates must be registered before the loop tries to load them.
    AdsPlatformTemplates::Register();
    for (const auto& store : config->Stores)
        EXPECT_NE(Engine::Resources::TryLoad<Engine::Prefab>(store.AdsPlatformConfigPrefab), nullptr)
            << store.AdsPlatformConfigPrefab;
    const auto* settings = Engine::Resources::TryLoad<AdsPlatformApplovinSettings>("AdsPlatforms/AdsPlatformApplovin");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->SDKKey.size(), 86u);
    EXPECT_FALSE(settings->_rewardedUnitID.empty());
}

}  // namespace
