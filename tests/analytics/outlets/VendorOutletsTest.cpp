/*
 * Checks how each vendor outlet turns the service's events into calls on its SDK, read back from
 * the static state() of the Platform classes. SetUp registers one prefab per outlet and puts the
 * user id and dependency status in place, so outlets can start by default. Make selects outlets by
 * prefab name, builds the service and steps a few frames; events then go in through the service,
 * and Drain runs simulated time until the queues are empty. Tests about waiting change a start
 * condition before Make and restore it later.
 */
#include <gtest/gtest.h>

#include "analytics/outlets/AppsFlyerAnalyticServicePlatform.h"
#include "analytics/outlets/EngineAnalyticServicePlatform.h"
#include "analytics/outlets/FacebookAnalyticServicePlatform.h"
#include "analytics/outlets/FirebaseAnalyticServicePlatform.h"
#include "analytics/outlets/FirebaseDependencies.h"
#include "analytics/outlets/GameAnalyticsAnalyticServicePlatform.h"
#include "analytics/outlets/GameAnalyticsHelper.h"
#include "engine/core/Engine.h"
#include "engine/core/PlayerPrefs.h"
#include "platform/AppsFlyer.h"
#include "platform/EngineAnalytics.h"
#include "platform/EngineCloudServices.h"
#include "platform/Facebook.h"
#include "platform/Firebase.h"
#include "platform/GameAnalytics.h"
#include "tests/analytics/AnalyticsFixture.h"

using namespace AnalyticsTest;
using namespace Tavrick::Analytics;
using Engine::LogType;
using Platform::AppsFlyerValues;

namespace {

// The order object is escaped twice, once as the json string and once inside Payload. Unwrapped,
// it must read exactly {"orderId":"1"}, which the attribution test compares with the purchase
// data.
constexpr const char* kReceipt = R"({"Store":"GooglePlay","Payload":"{\"json\":\"{\\\"orderId\\\":\\\"1\\\"}\",\"signature\":\"c2ln\"}"})";

class VendorOutletsTest : public AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        // The callback reads publicKey when an outlet is created, so a test can blank the key and
        // call Make again.
        Engine::Resources::RegisterPrefab("Test/AppsFlyer", [this](Engine::GameObject& root) {
            auto* outlet = root.AddComponent<AppsFlyerAnalyticServicePlatform>();
            outlet->AppsflyerDevKey = "dev-key";
            outlet->GooglePublicKey = publicKey;
        });
        Engine::Resources::RegisterPrefab("Test/Firebase", [](Engine::GameObject& root) {
            root.AddComponent<FirebaseAnalyticServicePlatform>();
        });
        Engine::Resources::RegisterPrefab("Test/Facebook", [](Engine::GameObject& root) {
            root.AddComponent<FacebookAnalyticServicePlatform>();
        });
        Engine::Resources::RegisterPrefab("Test/GameAnalytics", [](Engine::GameObject& root) {
            root.AddComponent<GameAnalyticsAnalyticServicePlatform>();
        });
        Engine::Resources::RegisterPrefab("Test/EngineAnalytics", [](Engine::GameObject& root) {
            root.AddComponent<EngineAnalyticServicePlatform>();
        });
        // The attribution outlet does not start without this id, so it is stored before a test
        // builds the service.
        Engine::PlayerPrefs::SetString("TRDSDK_USER_ID", "user-1");
        Tavrick::FirebaseSDK::FirebaseDependencies::SetStatusForTests(Platform::DependencyStatus::Available);
    }
    // Whatever an outlet reads at start, such as the stored user id, publicKey or the dependency
    // status, must be set before this call. Platforms() then holds the outlets, and tests with a
    // single outlet use index 0.
    void Make(std::vector<std::string> outlets) {
        UseOutlets({outlets});
        MakeService();
        StepFrames(3);
    }
    /// Lets every outlet hand over its queue.
    void Drain() { StepSeconds(20, 0.25f); }
    // The list begins with the two launch events that the SDK start produces, so events from the
    // test start at index 2.
    static std::vector<std::string> FacebookNames() {
        std::vector<std::string> out;
        for (const auto& e : Platform::FB::state().events) out.push_back(e.name);
        return out;
    }

    std::string publicKey = "public-key";
};

TEST_F(VendorOutletsTest, TutorialCompletionIsOneAttributionEventAndTwoSocialEvents) {
    Make({"Test/AppsFlyer", "Test/Facebook"});
    service->TutorialCompleted(3);
    Drain();
    const auto& af = Platform::AppsFlyer::state().events;
    ASSERT_EQ(af.size(), 1u);
    EXPECT_EQ(af[0].first, "af_tutorial_completion");
    // The argument 3 is not passed on to this vendor; the event carries just the success flag.
    EXPECT_EQ(af[0].second, (AppsFlyerValues{{"af_success", "true"}}));
    EXPECT_EQ(FacebookNames(), (std::vector<std::string>{"fb_mobile_first_app_launch", "fb_mobile_activate_app",
                                                         "tk_tutorial_completed", "fb_mobile_tutorial_completion"}));
    // Both social events come from the one call, but the game's own event has a sum of 0 while the
    // vendor's standard event carries the 3.
    EXPECT_EQ(Platform::FB::state().events[2].valueToSum, 0.0f);
    EXPECT_EQ(Platform::FB::state().events[3].valueToSum, 3.0f);
}

TEST_F(VendorOutletsTest, AttributionMappingTable) {
    Make({"Test/AppsFlyer"});
    ASSERT_TRUE(service->Platforms()[0]->IsInited);
    EXPECT_EQ(Platform::AppsFlyer::state().customerUserId, "user-1");
    EXPECT_FALSE(logs.HasSubstring(LogType::Log, "user-1"));  // the user id stays out of the log
    EXPECT_FALSE(Platform::AppsFlyer::state().debug);         // vendor debug off in a release build
    service->UserLevelAchieved(7);
    service->AchievementUnlocked("ads");
    service->SocialSignUp();
    // Two conversions in one event: the amount 4 replaces the caller's af_quantity of 99, and the
    // decimal comma in "0,0123" becomes a point.
    service->CustomEvent("tk_custom", 4, {{"af_quantity", 99}, {"pr_revenue", "0,0123"}});
    service->PurchaseInitiatedCheckout("USD", "1.99", "pack", "shop");
    service->PurchaseSuccess("USD", "1.99", "pack", "shop", kReceipt);
    // An unreadable receipt yields no validation, just one logged exception, and the ad revenue
    // call after it still goes through.
    service->PurchaseSuccess("USD", "1.99", "pack", "shop", "not json");
    service->AdRevenue("USD", 0.0123, "Google AdMob", "BANNER", "menu");
    Drain();
    const auto& af = Platform::AppsFlyer::state().events;
    // Eight calls give five events. Of the other three, the good purchase becomes a validation,
    // the bad one a log line, and the ad revenue goes to a separate revenue list.
    ASSERT_EQ(af.size(), 5u);
    EXPECT_EQ(af[0], (std::pair<std::string, AppsFlyerValues>{"af_level_achieved", {{"af_level", "7"}}}));
    EXPECT_EQ(af[1], (std::pair<std::string, AppsFlyerValues>{"af_achievement_unlocked", {{"af_content_id", "ads"}}}));
    EXPECT_EQ(af[2].first, "af_login");
    EXPECT_EQ(af[3].first, "tk_custom");
    EXPECT_EQ(af[3].second.at("af_quantity"), "4");  // overwritten, not a failure
    EXPECT_EQ(af[3].second.at("pr_revenue"), "0.0123");
    EXPECT_EQ(af[4], (std::pair<std::string, AppsFlyerValues>{
                         "af_initiated_checkout", {{"af_content_id", "pack"}, {"af_price", "1.99"}, {"af_currency", "USD"}}}));
    const auto& validations = Platform::AppsFlyer::state().validations;
    ASSERT_EQ(validations.size(), 1u);
    EXPECT_EQ(validations[0].signature, "c2ln");
    // The purchase data is the inner order text with both layers of escaping removed, not the
    // whole receipt.
    EXPECT_EQ(validations[0].purchaseData, R"({"orderId":"1"})");
    EXPECT_EQ(logs.Count(LogType::Log, "AppsFlyerAnalyticServicePlatform: Exception"), 1);
    const auto& revenues = Platform::AppsFlyerAdRevenue::state().revenues;
    ASSERT_EQ(revenues.size(), 1u);
    EXPECT_EQ(revenues[0].mediationNetwork, Platform::AppsFlyerAdRevenueMediationNetworkType::GoogleAdMob);
    EXPECT_DOUBLE_EQ(revenues[0].revenue, 0.0123);
}

TEST_F(VendorOutletsTest, NetworkTypeTable) {
    using N = Platform::AppsFlyerAdRevenueMediationNetworkType;
    // "Mintegral" and the empty name match no known network and fall back to CustomMediation, so
    // an unknown name still gives a usable type.
    const std::pair<const char*, N> cases[] = {{"Google AdMob", N::GoogleAdMob}, {"AppLovin", N::ApplovinMax},
                                               {"IronSource", N::IronSource},    {"Chart Boost", N::ChartBoost},
                                               {"Unity", N::Unity},              {"Mintegral", N::CustomMediation},
                                               {"", N::CustomMediation}};
    for (const auto& [name, type] : cases)
        EXPECT_EQ(AppsFlyerAnalyticServicePlatform::GetNetworkType(name), type) << name;
}

TEST_F(VendorOutletsTest, AttributionWaitsForTheEventSdkUserIdAndNeedsItsPublicKey) {
    Engine::PlayerPrefs::DeleteKey("TRDSDK_USER_ID");
    Make({"Test/AppsFlyer"});
    service->UserLevelAchieved(2);
    // The outlet tries again about once a second: attempts at roughly 0, 1, 2 and 3 seconds make
    // the four log lines expected below.
    StepSeconds(3.5);
    auto* outlet = service->Platforms()[0].Get();
    EXPECT_FALSE(outlet->IsInited);
    EXPECT_EQ(logs.Count(LogType::Log, "AnalyticsService: AppsFlyerAnalyticServicePlatform can't start, cause "
                                       "TRD.Instance.UserID IsNullOrEmpty"),
              4);
    Engine::PlayerPrefs::SetString("TRDSDK_USER_ID", "user-2");
    // Slightly more than one retry interval, so the next attempt finds the new id.
    StepSeconds(1.1);
    EXPECT_TRUE(outlet->IsInited);
    Drain();
    // The level event was sent before the outlet could start. It was kept in the queue and is
    // delivered once.
    EXPECT_EQ(Platform::AppsFlyer::state().events.size(), 1u);

    Engine::Reset();
    Tavrick::ServiceLocator::ResetForTests();
    GiveConsent();
    // Must be blanked before Make, because the key is copied when the outlet is created.
    publicKey = "";
    Make({"Test/AppsFlyer"});
    StepSeconds(3);
    EXPECT_FALSE(service->Platforms()[0]->IsInited);
    EXPECT_TRUE(logs.Has(LogType::Error, "AppsFlyerAnalyticServicePlatform: appsflyer ValidateSettings error"));
}

TEST_F(VendorOutletsTest, BackendOutletWaitsForTheGateAndLogsRevenueAsAnImpression) {
    // Overrides the Available status from SetUp, so the outlet is held back from its first frame.
    Tavrick::FirebaseSDK::FirebaseDependencies::SetStatusForTests(Platform::DependencyStatus::UnavailableUpdating);
    Make({"Test/Firebase"});
    // The caller's own "value" parameter collides with the one made from the amount 2. The amount
    // wins, as the loop over the parameters checks.
    service->CustomEvent("tk_btn_click", 2, {{"value", "caller"}});
    service->AdRevenue("USD", 0.5, "unity", "REWARDED", "revive");
    StepSeconds(2);
    // Two seconds behind the closed gate send nothing, yet both events turn up later, so they were
    // held and not discarded.
    EXPECT_TRUE(Platform::FirebaseAnalytics::state().events.empty());
    Tavrick::FirebaseSDK::FirebaseDependencies::SetStatusForTests(Platform::DependencyStatus::Available);
    Drain();
    const auto& events = Platform::FirebaseAnalytics::state().events;
    ASSERT_EQ(events.size(), 4u);
    // The dequeue loop's first step runs inside the completion, ahead of the launch events.
    EXPECT_EQ(events[0].name, "tk_btn_click");
    EXPECT_EQ(events[1].name, "app_open");
    EXPECT_EQ(events[2].name, "login");
    bool valueSeen = false;
    for (const auto& p : events[0].parameters)
        if (p.name == "value") {
            valueSeen = true;
            EXPECT_EQ(std::get<std::string>(p.value), "2");
        }
    EXPECT_TRUE(valueSeen);
    EXPECT_EQ(events[3].name, "ad_impression");
    // Parameters are read by position here, so reordering them in the outlet breaks these checks.
    // The first one reads "AppLovin" although the call named "unity".
    EXPECT_EQ(std::get<std::string>(events[3].parameters[0].value), "AppLovin");
    EXPECT_DOUBLE_EQ(std::get<double>(events[3].parameters[5].value), 0.5);
    // False means the application resumes, and a resume logs app_open once more.
    Engine::SendApplicationPause(false);
    EXPECT_EQ(Platform::FirebaseAnalytics::state().events.back().name, "app_open");
}

TEST_F(VendorOutletsTest, SocialOutletDropsPurchasesAndFailsABadCheckoutPriceAfterTheGameEvent) {
    Make({"Test/Facebook"});
    service->PurchaseSuccess("USD", "1.99", "pack", "shop", kReceipt);
    // The decimal comma cannot be used as a price here. The game's own tk_purchase_checkout is
    // already out by then, so just the vendor's standard checkout event is missing from the list,
    // and the level event that follows is unaffected.
    service->PurchaseInitiatedCheckout("USD", "1,99", "pack", "shop");
    service->UserLevelAchieved(4);
    Drain();
    EXPECT_EQ(FacebookNames(), (std::vector<std::string>{"fb_mobile_first_app_launch", "fb_mobile_activate_app",
                                                         "tk_purchase_checkout", "tk_user_level",
                                                         "fb_mobile_level_achieved"}));
    // Index 4 is the standard level event, after two launch events, the checkout and
    // tk_user_level. The dump shows the level as a number, not as text.
    EXPECT_EQ(Platform::FB::state().events[4].parameters.dump(), R"({"fb_level":4})");
    // A resume before the SDK is up waits once, however often it comes.
    EXPECT_EQ(Platform::FB::state().inits, 1);
}

TEST_F(VendorOutletsTest, GameAnalyticsMappingTable) {
    using Call = Platform::GameAnalytics::Call;
    Make({"Test/GameAnalytics"});
    service->LevelCompleted(12, "default", 3);
    service->CustomEvent("tk_level_completed", 0, {{"level", 5}});  // no pr_level: skipped
    // The same price is sent in two currencies: the EUR purchase is reported with amount 0, the
    // USD one with 199.
    service->PurchaseSuccess("EUR", "1.99", "pack", "shop", kReceipt);
    service->PurchaseSuccess("USD", "1.99", "pack", "shop", kReceipt);
    // This event goes out as an ad call, with the network name in lower case and the placement
    // joined to the event name by a colon.
    service->CustomEvent("tk_ads_rewarded_showed", 0, {{"pr_ad_network", "AppLovin"}, {"pr_placement", "revive"}});
    service->CustomEvent("tk_btn_click play now", 2);
    // The "level" argument and the balance of 100 do not appear in the resulting call.
    service->ResourceAdd("Soft", 30, "coins", "reward", "level", 100);
    Drain();
    // Seven calls give six entries, in the order they were made, because the level event without
    // pr_level is left out. The receipt is recorded by its length, hence the size of kReceipt.
    const std::vector<Call> expected = {
        {"progression", {"2", "default", "12", "3"}},
        {"business", {"EUR", "0", "iap", "pack", "shop", std::to_string(std::string(kReceipt).size()), "signed"}},
        {"business", {"USD", "199", "iap", "pack", "shop", std::to_string(std::string(kReceipt).size()), "signed"}},
        {"ad", {"2", "2", "applovin", "tk_ads_rewarded_showed:revive"}},
        {"design", {"tk_btn_click_play_now", "2"}},
        {"resource", {"1", "Soft", "30", "reward", "coins"}},
    };
    EXPECT_EQ(Platform::GameAnalytics::state().calls, expected);
}

TEST_F(VendorOutletsTest, EngineOutletWaitsForCloudServicesThenMapsPurchasesAndAds) {
    Make({"Test/EngineAnalytics"});
    service->PurchaseSuccess("USD", "1.99", "pack", "shop", kReceipt);
    service->PurchaseSuccess("EUR", "1.99", "pack", "shop", kReceipt);
    service->CustomEvent("tk_ads_rewarded_canceled", 0, {{"pr_ad_network", "Vungle"}, {"pr_placement", "revive"}});
    service->CustomEvent("tk_level completed", 0);
    StepSeconds(3);
    // Without cloud services the outlet keeps its queue, so three seconds pass with no
    // transaction.
    EXPECT_TRUE(Platform::EngineAnalytics::state().transactions.empty());
    Engine::RunTask(Platform::EngineCloudServices::InitializeAsync({"production"}));
    Drain();
    const auto& s = Platform::EngineAnalytics::state();
    ASSERT_EQ(s.transactions.size(), 2u);
    EXPECT_EQ(s.transactions[0].transactionName, "IAP - pack");
    EXPECT_EQ(s.transactions[0].realCurrencyAmount, 199);
    // The EUR price is reported as 0, as in the GameAnalytics table, while the USD price becomes
    // 199.
    EXPECT_EQ(s.transactions[1].realCurrencyAmount, 0);
    ASSERT_EQ(s.adImpressions.size(), 1u);
    EXPECT_EQ(s.adImpressions[0].provider, Platform::EngineAnalytics::AdProvider::Vungle);
    // A rewarded ad that was canceled counts as partly watched.
    EXPECT_EQ(s.adImpressions[0].completion, Platform::EngineAnalytics::AdCompletionStatus::Partial);
    // The ad event became an impression and is not repeated as a custom event, which leaves one
    // entry, its space turned into an underscore.
    ASSERT_EQ(s.customEvents.size(), 1u);
    EXPECT_EQ(s.customEvents[0].first, "tk_level_completed");
}

TEST_F(VendorOutletsTest, HelperSendsAndLogsDesignAndProgressionEvents) {
    Tavrick::Helpers::GameAnalyticsHelper::DesignEvent(1.5f, {"shop", "open"});
    // The condition is a function, and when it returns false the event is neither sent nor logged.
    // That is why two calls are counted at the end, not three.
    Tavrick::Helpers::GameAnalyticsHelper::DesignEvent([] { return false; }, {"never"});
    Tavrick::Helpers::GameAnalyticsHelper::ProgressionEventComplete("main", "12", "", 3);
    EXPECT_TRUE(logs.Has(LogType::Log, "GA Send design event:shop:open value:1.5"));
    // The empty third part still gets its separator, which explains the trailing dash in
    // "main-12-".
    EXPECT_TRUE(logs.Has(LogType::Log, "GA Send Complete progression event:main-12- value:3"));
    EXPECT_EQ(Platform::GameAnalytics::state().calls.size(), 2u);
}

}  // namespace
