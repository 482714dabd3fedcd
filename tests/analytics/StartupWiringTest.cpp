/*
 * Runs the game's whole start-up, from the first scene to the game scene, against a loopback
 * server that plays the remote-config backend. Each test registers its configuration assets,
 * points the fetch at the server and registers the scenes and loaders before it loads scene 0,
 * because the load is what sets the start-up going. It then steps frames until build index 1 is
 * active or a popup appears, and looks up the services through the locator. The first test follows
 * a fetched value into a later service, the second a consent popup that outlives the scene change.
 */
#include <gtest/gtest.h>

#include "analytics/AnalyticsRegistration.h"
#include "analytics/consent/GDPRPopup.h"
#include "analytics/consent/GDPRService.h"
#include "analytics/remoteconfig/RemoteConfigManagerFirebase.h"
#include "analytics/service/AnalyticsService.h"
#include "engine/core/Json.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "framework/startup/FrameworkScenes.h"
#include "engine/ui/Button.h"
#include "engine/web/Web.h"
#include "platform/FirebaseRemoteConfig.h"
#include "tests/engine/web/LoopbackServer.h"
#include "tests/framework/StartupFixture.h"
#include "ui/UiRegistration.h"

using namespace StartupTest;
using Engine::LogType;

namespace {

class TunedConfig : public Tavrick::ServiceConfig {
public:
    int speed = 1;
    TAVRICK_ASSET_RECORD(Tavrick::ServiceConfig, speed)
};
TAVRICK_ASSET_RECORD_JSON(TunedConfig)

/// A later-chunk service whose configuration takes its remote value.
class TunedService : public Tavrick::ServiceWithConfigOf<TunedConfig> {
    TAVRICK_SERVICE_BIND(TunedService)
};

class StartupWiringTest : public StartupFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first; the assets are dropped after it and before a test
        // registers its own.
        StartupFixture::SetUp();
        // The start-up reads the configurations of the assets folder: ones other tests of this
        // process registered in their place are dropped.
        for (const char* service : {"AnalyticsService", "GDPRService", "LocalNotificationService",
                                    "LocalNotificationsService", "NotificationService", "ProjectConfig", "SaveService"})
            Engine::Resources::Unregister(std::string("ServiceConfigs/") + service);
    }
};

TEST_F(StartupWiringTest, AnalyticsAndRemoteConfigJoinTheFirstChunkAndOverlayLaterServices) {
    auto tuned = std::make_unique<TunedConfig>();
    // This name has to match the key in the server's reply below, or the service keeps its local
    // speed.
    tuned->RemoteVarID = "tuned_service";
    Engine::Resources::Register("ServiceConfigs/TunedService", std::move(tuned));
    Engine::Testing::LoopbackServer backend;
    // The fetched speed of 5 differs from the default of 1, so the check on Config()->speed can
    // pass only if the remote value was laid over the asset.
    backend.Reply(200, R"({"ab_marker":"B","tuned_service":{"speed":5}})");
    Platform::FirebaseRemoteConfig::SetFetchUrl(backend.Url("/remote-config"));
    Tavrick::RegisterFrameworkScenes();
    Tavrick::Analytics::RegisterAnalytics();
    Tavrick::AddLoaderChild(2, "TunedService", [](Engine::GameObject& child) { child.AddComponent<TunedService>(); });
    Engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(StepUntil(
        [] {
            // The reply comes from the loopback server and not from the frame stepping, so each
            // poll gives web activity a moment to arrive.
            Engine::Web::WaitForActivity(0.005);
            return Engine::SceneManager::GetActiveScene().buildIndex() == 1;
        },
        600));

    auto* remote = Tavrick::ServiceLocator::Get<Tavrick::IRemoteConfigManager>();
    ASSERT_NE(remote, nullptr);
    EXPECT_TRUE(remote->IsLoaded());
    auto* analytics = Tavrick::ServiceLocator::Get<Tavrick::Analytics::IAnalyticsManager>();
    ASSERT_NE(analytics, nullptr);
    EXPECT_TRUE(analytics->IsLoaded());
    // The count is tied to the platforms the analytics service carries: adding or removing one
    // means changing this number.
    EXPECT_EQ(dynamic_cast<Tavrick::Analytics::AnalyticsService*>(analytics)->Platforms().size(), 7u);
    EXPECT_EQ(Platform::FirebaseRemoteConfig::Source(), Platform::RemoteConfigSource::Fetched);
    // The fetched values carry the later service's tuning.
    EXPECT_EQ(Tavrick::ServiceLocator::Get<TunedService>()->Config()->speed, 5);
    // Either warning would tell that something looked for the remote config manager before it was
    // bound.
    EXPECT_FALSE(logs.HasSubstring(LogType::Warning, "not registered Tavrick.IRemoteConfigManager")) << logs.Dump();
    EXPECT_FALSE(logs.HasSubstring(LogType::Warning, "Can't resolve IRemoteConfigManager")) << logs.Dump();
    // Filled in by the check below and printed if it fails.
    std::string notLoaded;
    EXPECT_TRUE(Tavrick::ServiceLocator::Get<Tavrick::Loader>()->CheckAllServicesLoaded(notLoaded)) << notLoaded;
}

TEST_F(StartupWiringTest, ConsentIsAskedDuringStartUpAndItsPopupWaitsForTheAccept) {
    auto consent = std::make_unique<Tavrick::GDPR::GDPRServiceConfig>();
    consent->versionTos = 2;
    Engine::Resources::Register("ServiceConfigs/GDPRService", std::move(consent));
    Engine::Testing::LoopbackServer backend;
    // An empty object carries no value that could replace the registered versionTos of 2.
    backend.Reply(200, "{}");
    Platform::FirebaseRemoteConfig::SetFetchUrl(backend.Url("/remote-config"));
    Tavrick::RegisterFrameworkScenes();
    Tavrick::UI::RegisterUi();
    Tavrick::Analytics::RegisterAnalytics();
    Engine::SceneManager::LoadScene(0);
    // Gives null while there is no popups manager, no popup, or a popup of another class in front.
    // It looks everything up on each call, so it can be polled.
    auto consentPopup = [] {
        auto* popups = Tavrick::ServiceLocator::Get<Tavrick::IPopupsManager>(true);
        return popups ? dynamic_cast<Tavrick::GDPR::GDPRPopup*>(popups->GetCurrentPopup()) : nullptr;
    };
    ASSERT_TRUE(StepUntil(
        [&] {
            Engine::Web::WaitForActivity(0.005);
            return consentPopup() != nullptr;
        },
        600))
        << logs.Dump();
    auto* service = Tavrick::ServiceLocator::Get<Tavrick::GDPR::GDPRService>();
    ASSERT_NE(service, nullptr);
    EXPECT_FALSE(service->IsLoaded());

    // The consent chunk's time limit lets the game scene come; the popup stays in front of it.
    ASSERT_TRUE(StepUntil([] { return Engine::SceneManager::GetActiveScene().buildIndex() == 1; }, 900));
    // Looked up again after the scene change, so the test proves the popup is still the current
    // one.
    Tavrick::GDPR::GDPRPopup* popup = consentPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(service->IsLoaded());
    // No frame is stepped after the click: loading ends and the version is stored within the
    // handler itself.
    popup->_acceptButon->onClick.Invoke();
    EXPECT_TRUE(service->IsLoaded());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Tavrick::GDPR::GDPRService::VERSION_TOS), 2);
}

}  // namespace
