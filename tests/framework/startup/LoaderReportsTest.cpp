// The loader's calls out: loading reports to analytics and the wait for an advertisement.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "framework/contracts/IAdsManager.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/startup/Loader.h"
#include "tests/framework/ServiceFakes.h"
#include "tests/framework/StartupFixture.h"

using namespace StartupTest;
using ServiceFakes::AdsOnScreen;
using ServiceFakes::MockAnalytics;
using Tavrick::PLACE;
using Tavrick::Analytics::AnalyticsParameters;
using OptionalCurrency = Tavrick::Analytics::IAnalyticsManager::OptionalCurrency;
using ::testing::NiceMock;

namespace {

// Runs the loader as scene 0 and counts the builds of scene 1, so a test sees both what the loader
// reports and when it moves on. Fake services are bound before LoadScene(0), because the loader is
// created inside that scene's build.
class LoaderReportsTest : public StartupFixture {
protected:
    /// A first scene whose loader has two chunks; the game scene counts its builds.
    void RegisterScenes(bool stepEvents, bool waitForAds) {
        // The two flags are captured by value because this runs after RegisterScenes has returned.
        Engine::SceneManager::RegisterScene(0, "Boot", [=, this](Engine::Scene) {
            loader = MakeLoader([&](Engine::GameObject& root) {
                auto* s = Child(root, "A").AddComponent<TestService>();
                s->loadAtOnce = true;
                Marker(root, 0);
                Child(root, "B").AddComponent<TestService>();
            });
            // Both are set after the wake in which the first chunk loads, so they count just for
            // what the loader reads later.
            loader->sendStepAnalyticEvents = stepEvents;
            loader->_autoLoadWaitsForAdsToEnd = waitForAds;
        });
        Engine::SceneManager::RegisterScene(1, "Game", [this](Engine::Scene) { ++gameBuilds; });
    }

    Tavrick::Loader* loader = nullptr;
    int gameBuilds = 0;
};

TEST_F(LoaderReportsTest, FirstSceneReportsStartStepsAndEnd) {
    NiceMock<MockAnalytics> analytics;
    Tavrick::ServiceLocator::Bind<Tavrick::Analytics::IAnalyticsManager>(&analytics);
    ::testing::InSequence order;
    // The sequence makes the order part of the check: the start, steps 0 and 1 for the two chunks,
    // then the end. The expectations must stand before the scene is loaded, as the loader may
    // report from its wake on.
    EXPECT_CALL(analytics, LoadingStart()).Times(1);
    EXPECT_CALL(analytics, LoadingStep(0, 0)).Times(1);
    EXPECT_CALL(analytics, LoadingStep(1, 0)).Times(1);
    EXPECT_CALL(analytics, LoadingEnd(0)).Times(1);
    RegisterScenes(/*stepEvents=*/true, /*waitForAds=*/false);
    Engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(StepUntil([&] { return gameBuilds == 1; }, 30));
    EXPECT_TRUE(logs.Has(Engine::LogType::Log, "Loader track analytics about loading"));
}

TEST_F(LoaderReportsTest, GameSceneWaitsWhileAnAdvertisementIsOnScreen) {
    AdsOnScreen ads;
    ads.showing = true;
    Tavrick::ServiceLocator::Bind<Tavrick::Ads::IAdsManager>(&ads);
    RegisterScenes(/*stepEvents=*/false, /*waitForAds=*/true);
    Engine::SceneManager::LoadScene(0);
    // The test above reaches the game scene within 30 frames with the same services, so 60 frames
    // without a build point to the advertisement.
    StepFrames(60);
    EXPECT_EQ(gameBuilds, 0);
    EXPECT_FALSE(logs.Has(Engine::LogType::Log, "Loader load next scene"));
    ads.showing = false;
    Step();
    EXPECT_TRUE(logs.Has(Engine::LogType::Log, "Loader load next scene"))
        << "requested in the first frame after";
    ASSERT_TRUE(StepUntil([&] { return gameBuilds == 1; }, 10));
}

}  // namespace
