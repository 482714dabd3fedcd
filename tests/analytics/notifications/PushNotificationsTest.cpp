/*
 * Tests the push side: the permission request, the way of the registration token to AppsFlyer,
 * deep links in push data, and retries while Firebase is not available. NotificationService picks
 * a platform prefab from its config; that platform listens to Platform::FirebaseMessaging, where
 * the tests deliver tokens and messages by hand. The config, the Firebase status and the scripted
 * permission answer have to be in place before the service is made, because it uses them while
 * starting. Consent matters as well: a token that arrives before it is held back.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "analytics/consent/GDPRService.h"
#include "analytics/notifications/FirebaseCloudMessagingManager.h"
#include "analytics/notifications/NotificationPlatforms.h"
#include "analytics/notifications/NotificationService.h"
#include "analytics/outlets/FirebaseDependencies.h"
#include "engine/core/Resources.h"
#include "framework/contracts/IUserInfoService.h"
#include "platform/AndroidPermission.h"
#include "platform/AppsFlyer.h"
#include "platform/FirebaseMessaging.h"
#include "tests/analytics/RecordingAnalytics.h"
#include "tests/analytics/ServiceMaker.h"
#include "tests/framework/ServiceFixture.h"

using Engine::LogType;
using Platform::DependencyStatus;
using Tavrick::FirebaseSDK::FirebaseDependencies;
using namespace Tavrick::Notification;

namespace {

class UserInfo : public Engine::Behaviour, public Tavrick::IUserInfoService {
public:
    std::string link;
    bool IsFirstLaunch() override { return false; }
    Engine::DateTime InstallDate() override { return {}; }
    Engine::DateTime PreviousLaunchDate() override { return {}; }
    int PlayingDaysCount() override { return 0; }
    int SessionCount() override { return 0; }
    std::string DeepLink() override { return link; }
    void SetDeepLink(const std::string& value) override { link = value; }
    std::string PlayerName() override { return {}; }
    void SetPlayerName(const std::string&) override {}
};

class PushNotificationsTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        // Set again for each test, so a status changed by an earlier one does not carry over.
        // Tests that need another status override it before making their service or manager.
        FirebaseDependencies::SetStatusForTests(DependencyStatus::Available);
        Engine::Resources::RegisterPrefab("Test/PushFirebase", [](Engine::GameObject& root) {
            root.AddComponent<NotificationPlatformFirebase>();
        });
        analytics = AnalyticsTest::RecordingAnalytics::Bind();
        if (consentAtStart) consent = AnalyticsTest::MakeLoaderService<Tavrick::GDPR::GDPRService>(false);
        // Loading is completed by hand, so consent is settled before a test creates its
        // notification service. In PushBeforeConsentTest the pointer stays null and this step is
        // skipped.
        if (consent) consent->CompleteLoading();
    }
    // The Appstore entry names a prefab that the fixture does not register, so a platform that
    // turns up came from the Google Play entry. With manualToken set, the service asks for no
    // token until AskUserForRemoteToken is called.
    void UseConfig(bool manualToken, std::string prefab = "Test/PushFirebase") {
        auto config = std::make_unique<NotificationServiceConfig>();
        config->_manualUserToken = manualToken;
        config->Stores.push_back({Tavrick::STORE::Appstore, "Test/Missing"});
        config->Stores.push_back({Tavrick::STORE::GooglePlay, std::move(prefab)});
        Engine::Resources::Register("ServiceConfigs/NotificationService", std::move(config));
    }
    AnalyticsTest::RecordingAnalytics* analytics = nullptr;
    bool consentAtStart = true;
    Tavrick::GDPR::GDPRService* consent = nullptr;
};

class PushBeforeConsentTest : public PushNotificationsTest {
public:
    // gtest runs the constructor before SetUp, so this is early enough to keep SetUp from creating
    // the consent service.
    PushBeforeConsentTest() { consentAtStart = false; }
};

TEST_F(PushBeforeConsentTest, TheTokenReachesAttributionOnlyOnceThePlayerAccepted) {
    UseConfig(false);
    AnalyticsTest::MakeLoaderService<NotificationService>();
    // Both tokens arrive before consent. Just the newer one is kept, and it is passed on once,
    // when the consent service finishes loading. After that a new token goes through directly,
    // which brings the count to 2.
    Platform::FirebaseMessaging::DeliverToken("first-token-0000000000");
    Platform::FirebaseMessaging::DeliverToken("fresher-token-0000000000");
    StepFrames(3);
    EXPECT_TRUE(Platform::AppsFlyer::state().uninstallTokens.empty());
    AnalyticsTest::MakeLoaderService<Tavrick::GDPR::GDPRService>(false)->CompleteLoading();
    EXPECT_EQ(Platform::AppsFlyer::state().uninstallTokens,
              std::vector<std::string>{"fresher-token-0000000000"});
    Platform::FirebaseMessaging::DeliverToken("later-token-0000000000");
    EXPECT_EQ(Platform::AppsFlyer::state().uninstallTokens.size(), 2u);
}

TEST_F(PushNotificationsTest, PermissionEventsFollowThePlayersAnswer) {
    struct Case {
        bool alreadyGranted;
        bool grant;
        std::vector<std::pair<std::string, int>> events;
        size_t requests;
    };
    // With the permission already granted there is neither a request nor an event. Otherwise the
    // show event carries 0 and the complete event carries the answer, 1 for granted and 0 for
    // refused.
    const Case cases[] = {
        {true, true, {}, 0},
        {false, false, {{"tk_notification_permission_show", 0}, {"tk_notification_permission_complete", 0}}, 1},
        {false, true, {{"tk_notification_permission_show", 0}, {"tk_notification_permission_complete", 1}}, 1},
    };
    for (const Case& c : cases) {
        if (&c != cases) {  // a fresh engine and locator for each row
            TearDown();
            SetUp();
        }
        UseConfig(true);
        // The grant and the scripted answer go in after SetUp, which starts a fresh engine, and
        // before the service, which asks for the permission as it starts.
        if (c.alreadyGranted) Platform::AndroidPermission::state().granted.insert(NotificationService::PostNotificationsPermission);
        Platform::AndroidPermission::ScriptAnswer(c.grant);
        auto* service = AnalyticsTest::MakeLoaderService<NotificationService>();
        EXPECT_TRUE(service->IsLoaded());  // start-up does not wait for the answer
        StepFrames(3);
        EXPECT_EQ(analytics->events, c.events);
        EXPECT_EQ(Platform::AndroidPermission::state().requests.size(), c.requests);
    }
}

TEST_F(PushNotificationsTest, TokenGoesToAttributionAndIsRedactedInTheLog) {
    UseConfig(false);
    auto* service = AnalyticsTest::MakeLoaderService<NotificationService>();
    ASSERT_NE(service->Platform(), nullptr);
    EXPECT_TRUE(logs.Has(LogType::Log, "NotificationService: Platform is NotificationPlatformFirebase"));
    const std::string token = "fcm-0123456789abcdefghijklmnopqrstuvwxyz";
    Platform::FirebaseMessaging::DeliverToken(token);
    EXPECT_EQ(Platform::AppsFlyer::state().uninstallTokens, std::vector<std::string>{token});
    // The log keeps the first six characters, fcm-01, which is enough to tell tokens apart while
    // the full token stays out.
    EXPECT_TRUE(logs.HasSubstring(LogType::Log, "Received Registration Token: fcm-01...<redacted"));
    EXPECT_FALSE(logs.HasSubstring(LogType::Log, token));
}

TEST_F(PushNotificationsTest, ManualTokenCreatesThePlatformButAsksNothing) {
    UseConfig(true);
    auto* service = AnalyticsTest::MakeLoaderService<NotificationService>();
    ASSERT_NE(service->Platform(), nullptr);
    // This token is dropped, not stored: after the request by hand the count is 1, which is the
    // later token alone.
    Platform::FirebaseMessaging::DeliverToken("token-nobody-listens-to-yet");
    EXPECT_TRUE(Platform::AppsFlyer::state().uninstallTokens.empty());
    service->AskUserForRemoteToken();  // asked by hand later
    Platform::FirebaseMessaging::DeliverToken("token-after-asking-for-it");
    EXPECT_EQ(Platform::AppsFlyer::state().uninstallTokens.size(), 1u);
}

TEST_F(PushNotificationsTest, MissingPlatformWarnsAndStillLoads) {
    // An empty prefab name yields no platform. The service warns and still reports itself loaded,
    // so code using Platform() has to expect null.
    UseConfig(false, "");
    auto* service = AnalyticsTest::MakeLoaderService<NotificationService>();
    EXPECT_TRUE(service->IsLoaded());
    EXPECT_EQ(service->Platform(), nullptr);
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "NotificationService: Can't find INotificationPlatform on object."));
}

TEST_F(PushNotificationsTest, DeepLinksFromPushDataTakenOnlyInTheGamesForm) {
    struct Case {
        std::map<std::string, std::string> data;
        std::string expected;
    };
    // The value before stands for a link left untouched. A well-formed link is taken, unless the
    // message also carries the af-uinstall-tracking key; an empty or missing link, one with
    // characters such as colons, brackets or slashes, and one of 500 characters are ignored.
    const Case cases[] = {
        {{{"deeplink", "mistplay_install"}}, "mistplay_install"},
        {{{"deeplink", "mistplay_install"}, {"af-uinstall-tracking", "true"}}, "before"},
        {{{"deeplink", ""}}, "before"},
        {{{"other", "x"}}, "before"},
        {{{"deeplink", "javascript:alert(1)"}}, "before"},
        {{{"deeplink", "../../save.json"}}, "before"},
        {{{"deeplink", std::string(500, 'a')}}, "before"},
    };
    UseConfig(false);
    auto* info = Engine::GameObject::Create("UserInfo")->AddComponent<UserInfo>();
    // Bound before the notification service is made, so the service's platform can find it when a
    // message arrives.
    Tavrick::ServiceLocator::Bind<Tavrick::IUserInfoService>(info);
    AnalyticsTest::MakeLoaderService<NotificationService>();
    for (const Case& c : cases) {
        // The rows share one info object, so the link is reset; otherwise the link taken in the
        // first row would still be there in the second.
        info->link = "before";
        Platform::FirebaseMessaging::DeliverMessage({"sender-1", c.data});
        EXPECT_EQ(info->link, c.expected) << (c.data.count("deeplink") ? c.data.at("deeplink") : "(none)");
    }
    EXPECT_TRUE(logs.Has(LogType::Log, "NotificationPlatformFirebase : OnMessageReceived : deeplink :  "));
    // The refused link's text must not turn up in the warnings either.
    EXPECT_FALSE(logs.HasSubstring(LogType::Warning, "javascript"));
}

TEST_F(PushNotificationsTest, FirebasePlatformRetriesEachSecondUntilAvailable) {
    FirebaseDependencies::SetStatusForTests(DependencyStatus::UnavailableUpdating);
    UseConfig(false);
    auto* service = AnalyticsTest::MakeLoaderService<NotificationService>();
    auto* platform = dynamic_cast<NotificationPlatformFirebase*>(service->Platform());
    ASSERT_NE(platform, nullptr);
    // One attempt at the start and one after each full second gives tries at 0, 1, 2 and 3
    // seconds, so 4 within 3.5 seconds.
    StepSeconds(3.5);
    EXPECT_EQ(platform->TryLoadCounter(), 4);
    Platform::FirebaseMessaging::DeliverToken("early-token-0000000000");
    EXPECT_TRUE(Platform::AppsFlyer::state().uninstallTokens.empty());
    FirebaseDependencies::SetStatusForTests(DependencyStatus::Available);
    // A little over one second is enough to reach the next attempt, which now succeeds. The early
    // token came before the platform was listening and is not made up for, so the count ends at 1.
    StepSeconds(1.1);
    Platform::FirebaseMessaging::DeliverToken("later-token-0000000000");
    EXPECT_EQ(Platform::AppsFlyer::state().uninstallTokens.size(), 1u);
}

TEST_F(PushNotificationsTest, MessagingManagerGivesUpAfterFiveRetries) {
    FirebaseDependencies::SetStatusForTests(DependencyStatus::UnavailableOther);
    Engine::GameObject::Create("Fcm")->AddComponent<Tavrick::FirebaseSDK::FirebaseCloudMessagingManager>();
    // Eight seconds leave room for the five retries and for a sixth, if there were one. The final
    // warning appears once, after which the manager stops trying.
    StepSeconds(8);
    EXPECT_EQ(logs.Count(LogType::Log, "FirebaseCloudMessagingManager Init reinvoked 5"), 1);
    EXPECT_FALSE(logs.HasSubstring(LogType::Log, "reinvoked 6"));
    EXPECT_EQ(logs.Count(LogType::Warning, "FirebaseCloudMessagingManager Init NOT completed"), 1);
}

TEST_F(PushNotificationsTest, TokenRegistrationWaitsForTheBackend) {
    FirebaseDependencies::SetStatusForTests(DependencyStatus::UnavailableOther);
    auto* manager = Engine::GameObject::Create("Fcm")->AddComponent<Tavrick::FirebaseSDK::FirebaseCloudMessagingManager>();
    Step();
    // Acceptance comes while Firebase is still unavailable. It must be remembered, not lost:
    // registration stays off for ten frames, then switches on within two frames of the status
    // becoming Available, with no second call.
    manager->onGdprAccepted();
    StepFrames(10);
    EXPECT_FALSE(Platform::FirebaseMessaging::TokenRegistrationOnInitEnabled());
    FirebaseDependencies::SetStatusForTests(DependencyStatus::Available);
    StepFrames(2);
    EXPECT_TRUE(Platform::FirebaseMessaging::TokenRegistrationOnInitEnabled());
    EXPECT_TRUE(logs.Has(LogType::Log, "FirebaseCloudMessagingManager EnableTokenRegistration settled to true"));
}

}  // namespace
