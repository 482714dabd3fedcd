/*
 * Checks that the ads adapter of the upgrades answers whether an advertisement is ready and
 * reports how a shown one ended. The fixture binds a fake ads manager, initializes the shared
 * wrapper over it and adds the adapter to a game object. The test then sets the fake's ready flags
 * and ends each advertisement by hand, so every outcome travels from the fake through the wrapper
 * to the callback given to ShowAds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "framework/ads/AdsWrapperManager.h"
#include "game/levels/upgrades/UpgradeWrapperAds.h"
#include "tests/framework/ServiceFixture.h"
#include "tests/framework/ads/FakeAdsManager.h"

namespace {

using Tavrick::PLACE;
using Tavrick::Game::Levels::IUpgradeAds;
using Tavrick::Game::Levels::UpgradeWrapperAds;
using Tavrick::Wrappers::AdsWrapperManager;

class UpgradeWrapperAdsTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        // The wrapper is one shared instance, so it is reset before the fake is bound and again
        // after the test; otherwise state would leak between tests.
        AdsWrapperManager::ResetForTests();
        Tavrick::ServiceLocator::Bind<Tavrick::Ads::IAdsManager>(&ads);
        AdsWrapperManager::Instance().Initialize(PLACE::Banner, false);
        auto* go = Engine::GameObject::Create("UpgradeWrapperAds");
        adapter = go->AddComponent<UpgradeWrapperAds>();
        StepFrames(2);
    }
    void TearDown() override {
        ServiceFixture::TearDown();
        AdsWrapperManager::ResetForTests();
    }

    AdsFakes::FakeAdsManager ads;
    UpgradeWrapperAds* adapter = nullptr;
};

TEST_F(UpgradeWrapperAdsTest, AsksTheWrapperAtTheUpgradesPlacementAndPassesOnItsOutcome) {
    EXPECT_FALSE(adapter->IsAnyAdsReady());
    ads.interstitialReady = true;
    EXPECT_TRUE(adapter->IsAnyAdsReady());
    ads.interstitialReady = false;
    ads.rewardedReady = true;
    // Either kind is enough: the interstitial alone gave true above, and here the rewarded one
    // does.
    ASSERT_TRUE(adapter->IsAnyAdsReady());

    std::vector<bool> outcomes;
    adapter->ShowAds([&](bool result) { outcomes.push_back(result); });
    EXPECT_EQ(ads.lastPlace, PLACE::Upgrades);
    ads.CompleteReward();
    ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 1; }, 30));
    EXPECT_TRUE(outcomes[0]);

    StepFrames(2);  // the wrapper's routine ends
    adapter->ShowAds([&](bool result) { outcomes.push_back(result); });
    ads.CancelReward();
    ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 2; }, 30));
    EXPECT_FALSE(outcomes[1]);

    // Nothing ready: answered false at once.
    ads.rewardedReady = false;
    adapter->ShowAds([&](bool result) { outcomes.push_back(result); });
    // No frame is stepped after ShowAds, so a third outcome here proves that the callback ran
    // inside the call.
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_FALSE(outcomes[2]);
    // Only the completed and the cancelled request reached the ads manager; the third was refused
    // before a show.
    EXPECT_EQ(ads.rewardedShows, 2);
}

}  // namespace
