/*
 * Tests the startup services one at a time: the network check, the splash overlay and the start of
 * the engine's cloud services. MakeService puts each under a loader of its own and configures it
 * before it wakes; the test then steps frames or seconds and looks at IsLoaded. The shared theme
 * is that trouble does not hold loading up for good: a network wait with a time limit, a missing
 * overlay and a failed or silent cloud start all end as loaded.
 */
#include <gtest/gtest.h>

#include "engine/assets/Addressables.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "framework/startup/EngineServicesInitializer.h"
#include "framework/startup/NetworkManager.h"
#include "framework/startup/SplashScreenService.h"
#include "platform/EngineCloudServices.h"
#include "tests/framework/StartupFixture.h"

using Engine::Application;
using Engine::LogType;
using Engine::NetworkReachability;
using namespace StartupTest;

namespace {

class StartupServicesTest : public StartupFixture {};

// Builds a loader with one service and starts it. Both objects are inactive while the service is
// added, so setup can set fields and subscribe before anything wakes. Activating the root then
// wakes the loader, which begins loading before this function returns. Passing {} as setup skips
// that step.
template <class T>
T* MakeService(const std::function<void(T&)>& setup, Engine::GameObject** holder = nullptr) {
    Engine::GameObject* root = Engine::GameObject::Create("Loader");
    root->SetActive(false);
    root->AddComponent<Tavrick::Loader>();
    Engine::GameObject* child = Engine::GameObject::Create("Service", root->transform());
    child->SetActive(false);
    T* service = child->AddComponent<T>();
    if (setup) setup(*service);
    root->SetActive(true);
    if (holder) *holder = child;
    return service;
}

TEST_F(StartupServicesTest, NetworkCheckLogsAndReactsOnlyWithoutNetwork) {
    int reactions = 0;
    auto* network = MakeService<Tavrick::NetworkManager>({});
    auto sub = network->NoNetworkOnCheck.Subscribe([&] { ++reactions; });
    EXPECT_TRUE(network->IsLoaded());
    EXPECT_TRUE(network->CheckNetworkConnection());
    EXPECT_FALSE(logs.Has(LogType::Log, "NetworkManager CheckNetworkConnection: NotReachable"));
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    // The false argument keeps the event from being raised but not the log line, so two failed
    // checks give two lines and one reaction.
    EXPECT_FALSE(network->CheckNetworkConnection(false));
    EXPECT_EQ(reactions, 0);
    EXPECT_FALSE(network->CheckNetworkConnection());
    EXPECT_EQ(reactions, 1);
    EXPECT_EQ(logs.Count(LogType::Log, "NetworkManager CheckNetworkConnection: NotReachable"), 2);
}

TEST_F(StartupServicesTest, BlockingNetworkLoadWaitsForTheNetworkInRealTime) {
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    int reactions = 0;
    Engine::Subscription sub;
    auto* network = MakeService<Tavrick::NetworkManager>([&](Tavrick::NetworkManager& n) {
        n._blockLoadingWithoutInternet = true;
        // Subscribed during setup because the first check runs inside the load. After MakeService
        // returns it would be too late for the reaction expected below.
        sub = n.NoNetworkOnCheck.Subscribe([&] { ++reactions; });
    });
    EXPECT_EQ(reactions, 1);
    // Polling on scaled time would stop at 0, and the service would stay unloaded.
    Engine::Time::timeScale = 0;
    StepSeconds(3.2);
    EXPECT_FALSE(network->IsLoaded());
    Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    // Polls come at about 1, 2, 3 and 4 s, and the network returns at 3.2 s. At 3.7 s nobody has
    // looked again yet; at 4.1 s the poll at 4 s has found it.
    StepSeconds(0.5);
    EXPECT_FALSE(network->IsLoaded()) << "polled once a second";
    StepSeconds(0.4);
    EXPECT_TRUE(network->IsLoaded());
    EXPECT_EQ(reactions, 1);
}

TEST_F(StartupServicesTest, BlockingNetworkLoadEndsAtItsLimit) {
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    auto* network = MakeService<Tavrick::NetworkManager>([&](Tavrick::NetworkManager& n) {
        n._blockLoadingWithoutInternet = true;
        n._blockTimeLimit = 5.0f;
    });
    StepSeconds(4.5);
    EXPECT_FALSE(network->IsLoaded());
    // The total is now 5.6 s against a limit of 5.0, which leaves room for the end of the wait to
    // be noticed a little late.
    StepSeconds(1.1);
    EXPECT_TRUE(network->IsLoaded());
    EXPECT_TRUE(logs.Has(LogType::Warning, "NetworkManager: still no network, loading goes on without it"));
}

TEST_F(StartupServicesTest, SplashOverlayPlaysItsTriggers) {
    // Registered once for both rounds of the loop, as the resets leave registered prefabs in
    // place. For the same reason it is unregistered by hand before the last part.
    Engine::Addressables::RegisterPrefab("SplashScreen/DefaultSplashScreen", [](Engine::GameObject& root) {
        root.AddComponent<Engine::Animator>();
        root.AddComponent<Tavrick::SplashScreenView>();
    });
    for (bool showOnStart : {false, true}) {
        SCOPED_TRACE(showOnStart);
        Engine::Reset();
        ResetProcessState();
        auto* splash = MakeService<Tavrick::SplashScreenService>(
            [&](Tavrick::SplashScreenService& s) { s.ShowOnStart = showOnStart; });
        EXPECT_FALSE(splash->IsLoaded()) << "the overlay arrives on a later frame";
        ASSERT_TRUE(StepUntil([&] { return splash->IsLoaded(); }, 10));
        ASSERT_NE(splash->View(), nullptr);
        Engine::Animator* animator = splash->View()->Animator();
        ASSERT_NE(animator, nullptr);
        // Loading sets the Show trigger just when ShowOnStart is on. Hide and ShowInstantly are
        // called by the test and work in both rounds.
        EXPECT_EQ(animator->IsTriggerSet("Show"), showOnStart);
        splash->Hide();
        EXPECT_TRUE(animator->IsTriggerSet("Hide"));
        splash->ShowInstantly();
        EXPECT_TRUE(animator->IsTriggerSet("ShowInstantly"));
    }
    // Without an overlay asset the service still loads; the triggers do nothing.
    Engine::Reset();
    ResetProcessState();
    Engine::Addressables::Unregister("SplashScreen/DefaultSplashScreen");
    auto* splash = MakeService<Tavrick::SplashScreenService>(
        [](Tavrick::SplashScreenService& s) { s.ShowOnStart = true; });
    EXPECT_TRUE(StepUntil([&] { return splash->IsLoaded(); }, 10));
    EXPECT_EQ(splash->View(), nullptr);
    // Has no view to act on and must simply return, so no check follows.
    splash->Show();
}

TEST_F(StartupServicesTest, EngineServicesStartAlwaysEndsLoaded) {
    // In each case frames is the delay of the scripted answer, with 0 for at once and -1 for no
    // answer, and within is the number of seconds after which the service must be loaded.
    struct Case {
        const char* name;
        bool succeed;
        int frames;
        bool failed;
        double within;
    };
    // The last case is scripted to succeed but stays silent, which counts as a failure after 10 s;
    // its 10.1 s adds a little slack to that limit.
    const Case cases[] = {
        {"at once", true, 0, false, 0.1},
        {"frames later", true, 30, false, 1.0},
        {"fails", false, 5, true, 0.5},
        {"never answers", true, -1, true, 10.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        ResetProcessState();
        // The log would otherwise carry errors over from the round before and spoil the count
        // below.
        logs.Clear();
        // Scripted before MakeService, because the service makes its start request during that
        // call.
        Platform::EngineCloudServices::ScriptNextStart(c.succeed, c.frames, "no connection");
        auto* init = MakeService<Tavrick::EngineServicesInitializer>({});
        EXPECT_TRUE(logs.Has(LogType::Log, "EngineServicesInitializer: Initializing EngineServices now..."));
        StepSeconds(c.within);
        // Loaded is expected in failed cases too, so that the loader can go on. The failure shows
        // in IsFailed and in exactly one error line.
        EXPECT_TRUE(init->IsLoaded());
        EXPECT_EQ(init->IsFailed(), c.failed);
        EXPECT_EQ(logs.CountOfType(LogType::Error), c.failed ? 1 : 0) << logs.Dump();
        EXPECT_EQ(Platform::EngineCloudServices::Starts(), std::vector<std::string>{"production"});
    }
    // The log still holds the last round, the one without an answer.
    EXPECT_TRUE(logs.Has(
        LogType::Error, "EngineServicesInitializer: Initializing EngineServices failed - no answer in 10 s"));
}

}  // namespace
