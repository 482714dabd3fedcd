/*
 * Runs the two collection outlets against an HTTP server on the loopback interface and checks the
 * requests that arrive there. SetUp points both outlets at the server through environment
 * variables and registers a prefab for each; a test picks one with UseOutlets and then calls
 * MakeService, which must come in that order. Events go in through the service, Pump steps frames
 * until the expected traffic has been seen, and the record helpers unpack the JSON bodies. The
 * outlets' own counters are checked for events that never reach the server.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "analytics/outlets/TavrickDataLakeAnalyticServicePlatform.h"
#include "analytics/outlets/TavrickMetricsAnalyticServicePlatform.h"
#include "engine/core/Application.h"
#include "engine/web/Web.h"
#include "eventsdk/Json.h"
#include "eventsdk/TRD.h"
#include "framework/config/ProjectConfig.h"
#include "framework/contracts/INetworkManager.h"
#include "platform/DeviceServices.h"
#include "tests/analytics/AnalyticsFixture.h"
#include "tests/engine/web/LoopbackServer.h"

using namespace AnalyticsTest;
using Engine::Testing::LoopbackServer;
using Tavrick::Analytics::TavrickDataLakeAnalyticServicePlatform;
using Tavrick::Analytics::TavrickMetricsAnalyticServicePlatform;
using TavrickDL::MapPtr;

namespace {

// Payload is a string that holds a JSON object, and that object's json member is again a string,
// so a reader has to parse twice to reach the signature c2ln that the purchase test looks for.
constexpr const char* kReceipt = R"({"Store":"GooglePlay","Payload":"{\"json\":\"{}\",\"signature\":\"c2ln\"}"})";

class CollectionOutletsTest : public AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        // The last argument, 1, replaces a value already in the environment, so a setting from
        // outside cannot send the test's traffic elsewhere.
        setenv("TAVRICK_COLLECT_URL", server.Url("/stat_core/trdqueue.php").c_str(), 1);
        setenv("TAVRICK_METRICS_URL", server.Url("/").c_str(), 1);
        // The callback captures the fixture and reads deviceIds when it runs, not when it is
        // registered, so a test can change the flag between two services.
        Engine::Resources::RegisterPrefab("Test/DataLake", [this](Engine::GameObject& root) {
            auto* outlet = root.AddComponent<TavrickDataLakeAnalyticServicePlatform>();
            // The first key serves development builds and the second release builds, as the
            // identifiers table below confirms.
            outlet->configuration = {"FB_dev", "FB_prod"};
            outlet->GetDeviceAndAdIdByTRD = deviceIds;
        });
        Engine::Resources::RegisterPrefab("Test/Metrics", [](Engine::GameObject& root) {
            root.AddComponent<TavrickMetricsAnalyticServicePlatform>();
        });
    }
    void TearDown() override {
        // Environment variables belong to the whole process. Left in place, they would point later
        // tests at a server that has gone with this fixture.
        unsetenv("TAVRICK_COLLECT_URL");
        unsetenv("TAVRICK_METRICS_URL");
        AnalyticsFixture::TearDown();
    }
    // Steps frames until done() holds or the frame budget runs out; callers assert the result.
    // Sockets work in real time while the frames are simulated, so each check first lets the
    // network make progress. Without that wait the frames could be used up before a request
    // arrives.
    bool Pump(const std::function<bool()>& done, int frames = 900) {
        return StepUntil(
            [&] {
                Engine::Web::WaitForActivity(0.005);
                return done();
            },
            frames);
    }
    /// Waits until the start-up upload has gone through, on its own time.
    bool AwaitStartupUpload() {
        // Both halves are needed. IsUploading is also false before the upload begins, and a record
        // at the server does not yet mean that the SDK has handled the response.
        return Pump([&] { return !Uploaded().empty() && !TavrickDL::TRD::Instance()->IsUploading(); });
    }
    /// Every uploaded record so far, in upload order.
    std::vector<MapPtr> Uploaded() {
        // The list is rebuilt from the server's full request history on each call, so a record
        // seen once stays in later results.
        std::vector<MapPtr> out;
        for (const auto& request : server.Requests()) {
            auto body = TavrickDL::Json::Deserialize(request.body);
            // Bodies that are not a JSON object, or that carry no eventList, are passed over
            // rather than failing the test.
            if (!body || !body->Is<MapPtr>()) continue;
            const auto* list = (*body->As<MapPtr>())->Find("eventList");
            if (!list || !list->Is<TavrickDL::ListPtr>()) continue;
            for (const auto& v : **list->As<TavrickDL::ListPtr>()) out.push_back(*v.As<MapPtr>());
        }
        return out;
    }
    static std::string Name(const MapPtr& r) { return *r->Find("eventName")->As<std::string>(); }
    static MapPtr Params(const MapPtr& r) { return *r->Find("eventParams")->As<MapPtr>(); }
    static std::string Text(const MapPtr& m, const char* key) {
        const auto* v = m->Find(key);
        return v && v->Is<std::string>() ? *v->As<std::string>() : std::string("<none>");
    }
    // May be empty, so tests wait with Pump for a match before they call front().
    std::vector<MapPtr> Named(const std::string& name) {
        std::vector<MapPtr> out;
        for (auto& r : Uploaded())
            if (Name(r) == name) out.push_back(r);
        return out;
    }

    LoopbackServer server;
    // Must be set before MakeService, since the prefab callback copies it into the outlet.
    bool deviceIds = true;
};

TEST_F(CollectionOutletsTest, DataLakeEventsReachALoopbackCollectorInTheSixtySecondUpload) {
    UseOutlets({{"Test/DataLake"}});
    MakeService();
    TavrickDL::TRD* sdk = TavrickDL::TRD::Instance();
    EXPECT_EQ(sdk->EnvironmentKey, "FB_prod");  // a release build reports live
    ASSERT_TRUE(sdk->UserID().has_value());
    // An upload still in flight when the minute is up would make the timer's wait for the next.
    ASSERT_TRUE(AwaitStartupUpload());
    service->CustomEvent("tk_btn_click", 0, {{"pr_content_id", "play"}, {"count", 3}});
    // One second beyond the minute, so the periodic upload falls due without an explicit Upload
    // call.
    StepSeconds(61);
    ASSERT_TRUE(Pump([&] { return !Named("tk_btn_click").empty(); }));
    const auto click = Named("tk_btn_click").front();
    EXPECT_EQ(Text(Params(click), "pr_content_id"), "play");
    // The second argument of CustomEvent, 0 here, travels as the text parameter pr_amount.
    EXPECT_EQ(Text(Params(click), "pr_amount"), "0");
    // The environment key also appears in the query string. The front request is the oldest one,
    // so this checks the start-up upload.
    EXPECT_NE(server.Requests().front().path.find("app_name=FB_prod"), std::string::npos);
    EXPECT_EQ(server.Requests().front().method, "POST");
}

TEST_F(CollectionOutletsTest, PurchaseRecordsTheTransactionFirstAndNothingForABadReceipt) {
    UseOutlets({{"Test/DataLake"}});
    MakeService();
    // Of the four purchases this one alone has both a currency and a readable receipt; the other
    // three must leave no record.
    service->PurchaseSuccess("USD", "1.99", "pack_1", "", "", kReceipt);
    service->PurchaseSuccess("USD", "0.99", "pack_2", "", "", "");  // empty receipt
    service->PurchaseSuccess("USD", "0.99", "pack_3", "", "", "not json");
    service->PurchaseSuccess("", "0.99", "pack_4", "", "", kReceipt);  // no currency
    StepSeconds(5);
    ASSERT_TRUE(AwaitStartupUpload()) << "an upload asked for while one is in flight is refused";
    // Five simulated seconds do not reach the minute timer, so the upload is requested by hand.
    TavrickDL::TRD::Instance()->Upload();
    ASSERT_TRUE(Pump([&] { return !Named("tk_purchase_success").empty(); }));
    std::vector<std::string> names;
    for (auto& r : Uploaded())
        if (Name(r) == "transaction" || Name(r) == "tk_purchase_success") names.push_back(Name(r));
    // Comparing the whole list checks the order and the number together: pack_1 gives one
    // transaction followed by one event, and a record from pack_2, pack_3 or pack_4 would make the
    // list longer.
    EXPECT_EQ(names, (std::vector<std::string>{"transaction", "tk_purchase_success"}));
    const MapPtr transaction = Params(Named("transaction").front());
    EXPECT_EQ(Text(transaction, "transactionName"), "pack_1");
    EXPECT_EQ(Text(transaction, "transactionServer"), "GOOGLE");
    EXPECT_EQ(Text(transaction, "transactionReceiptSignature"), "c2ln");
    const MapPtr spent = *transaction->Find("productsSpent")->As<MapPtr>();
    const MapPtr real = *spent->Find("realCurrency")->As<MapPtr>();
    // The price text "1.99" becomes the integer 199, in hundredths of the currency unit.
    EXPECT_EQ(*real->Find("realCurrencyAmount")->As<int64_t>(), 199);
    const MapPtr received = *transaction->Find("productsReceived")->As<MapPtr>();
    const auto& items = **received->Find("items")->As<TavrickDL::ListPtr>();
    // Entries of items are wrappers: the product's own map sits one level down, under the key
    // "item".
    const MapPtr item = *(*items.front().As<MapPtr>())->Find("item")->As<MapPtr>();
    EXPECT_EQ(Text(item, "itemType"), "item");
    // The purchase was made with empty strings in these places, so "shop" is filled in on the way
    // to the record.
    EXPECT_EQ(Text(item, "pr_placement"), "shop");
    // One line for each refused purchase: the empty receipt, the text that is not JSON and the
    // missing currency.
    EXPECT_EQ(logs.Count(Engine::LogType::Log, "TavrickDataLakeAnalyticServicePlatform: Exception"), 3);
    EXPECT_FALSE(logs.HasSubstring(Engine::LogType::Log, "c2ln"));  // receipts stay out of the log
}

TEST_F(CollectionOutletsTest, EnvironmentKeysAndIdentifiersTable) {
    struct Case {
        const char* name;
        bool development;
        const char* projectCode;  // null: no project configuration bound
        bool deviceIds;
        bool tracking;
        const char* environmentKey;
        const char* advertisingId;
    };
    const Case cases[] = {
        {"release, no project", false, nullptr, true, true, "FB_prod", "ad-1"},
        {"development", true, nullptr, true, true, "FB_dev", "ad-1"},
        {"project code", false, "MIRT", true, true, "MIRT_prod", "ad-1"},
        {"empty project code", true, "", true, true, "FB_dev", "ad-1"},
        {"limited ad tracking", false, nullptr, true, false, "FB_prod", ""},
        {"no device ids", false, nullptr, false, true, "FB_prod", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row needs a fresh engine and service locator, otherwise a ProjectConfig bound by
        // the "project code" row would still be found by the next one. Consent and the identifiers
        // are given again after the reset.
        Engine::Reset();
        Tavrick::ServiceLocator::ResetForTests();
        GiveConsent();
        Engine::Application::SetDevelopmentBuild(c.development);
        Platform::AdvertisingIdentifier::state().id = "ad-1";
        Platform::AdvertisingIdentifier::state().trackingEnabled = c.tracking;
        Engine::SystemInfo::deviceUniqueIdentifier = "device-1";
        deviceIds = c.deviceIds;
        // Null and "" are different cases: null binds no ProjectConfig, while "" binds one with an
        // empty code. Both end with the outlet's own keys, whereas "MIRT" in a release build gives
        // "MIRT_prod".
        if (c.projectCode) {
            auto config = std::make_unique<Tavrick::ProjectConfigConfig>();
            config->ProjectCode = c.projectCode;
            // The asset has to be registered before Load, and the loaded project bound before
            // MakeService, for the outlet to see the code when it chooses its key.
            Engine::Resources::Register("ServiceConfigs/ProjectConfig", std::move(config));
            auto* project = Engine::GameObject::Create("ProjectConfig")->AddComponent<Tavrick::ProjectConfig>();
            project->MarkAsLoadedByLoader();
            project->Load();
            Tavrick::ServiceLocator::Bind<Tavrick::ProjectConfig>(project);
        }
        UseOutlets({{"Test/DataLake"}});
        MakeService();
        StepFrames(2);
        TavrickDL::TRD* sdk = TavrickDL::TRD::Instance();
        EXPECT_EQ(sdk->EnvironmentKey, c.environmentKey);
        EXPECT_EQ(sdk->AdvertisingID, c.advertisingId);
        // Turning device ids off empties both identifiers; limited ad tracking empties the
        // advertising id and leaves the device id.
        EXPECT_EQ(sdk->DeviceID, c.deviceIds ? "device-1" : "");
    }
    // The build flag is static, so it is put back to release for the tests that follow.
    Engine::Application::SetDevelopmentBuild(false);
}

TEST_F(CollectionOutletsTest, MetricsSendsOneEncodedGetPerEventWhileOnline) {
    UseOutlets({{"Test/Metrics"}});
    MakeService();
    service->CustomEvent("tk_btn_click", 0, {{"pr_content_id", "secret"}});
    // The name holds characters with a meaning in a query string. Unencoded, the & would end the
    // eventid parameter early; it must arrive as %26, the = as %3D and the space as an underscore.
    service->CustomEvent("odd&key=1 x", 0);
    StepSeconds(1.5);
    ASSERT_TRUE(Pump([&] { return server.Count() == 2; }));
    EXPECT_EQ(server.Requests()[0].method, "GET");
    // The path is compared in full, which also proves that the parameter value "secret" is not
    // sent.
    EXPECT_EQ(server.Requests()[0].path, "/input?appid=Tavrick%20GooglePlay&eventid=tk_btn_click");
    EXPECT_EQ(server.Requests()[1].path, "/input?appid=Tavrick%20GooglePlay&eventid=odd%26key%3D1_x");
}

TEST_F(CollectionOutletsTest, DataLakeCountsTheEventsAFullEventStoreDropped) {
    UseOutlets({{"Test/DataLake"}});
    MakeService();
    ASSERT_TRUE(AwaitStartupUpload());
    auto* outlet = service->Platforms()[0].Get();
    service->CustomEvent("kept", 0);
    // The first event must be tracked before the limit drops to zero, or it would be lost with the
    // others.
    ASSERT_TRUE(Pump([&] { return outlet->TrackedCount() == 1; }));
    // Nothing more fits: the next events are dropped, and the report counts them.
    TavrickDL::TRD::Instance()->Settings.EventStoreMaxBytes = 0;
    service->CustomEvent("lost_1", 0);
    service->CustomEvent("lost_2", 0);
    ASSERT_TRUE(Pump([&] { return outlet->TrackedCount() == 3; }));
    // Three tracked events split into two dropped and one sent.
    EXPECT_EQ(outlet->DroppedCount(), 2);
    EXPECT_EQ(outlet->SentCount(), 1);
}

// Reports no connection whatever argument it is given.
class OfflineNetwork : public Tavrick::INetworkManager {
public:
    bool CheckNetworkConnection(bool) override { return false; }
};

TEST_F(CollectionOutletsTest, MetricsDropsEventsWhileTheNetworkServiceReportsOffline) {
    OfflineNetwork offline;
    // Bound before the service is made, so the outlet finds it from its first event on.
    Tavrick::ServiceLocator::Bind<Tavrick::INetworkManager>(&offline);
    UseOutlets({{"Test/Metrics"}});
    MakeService();
    service->CustomEvent("tk_btn_click", 0);
    StepSeconds(3);
    auto* metrics = dynamic_cast<TavrickMetricsAnalyticServicePlatform*>(service->Platforms()[0].Get());
    // An event counts as tracked even when it is then dropped, so tracked is 1 while requests and
    // sent stay at 0.
    EXPECT_EQ(metrics->TrackedCount(), 1);
    EXPECT_EQ(metrics->RequestCount(), 0);
    EXPECT_EQ(metrics->SentCount(), 0);
    EXPECT_EQ(metrics->DroppedCount(), 1);
    EXPECT_EQ(server.Count(), 0);
}

TEST_F(CollectionOutletsTest, SentAndDroppedCountedApart) {
    // Online with a real endpoint: both sent. Then the placeholder address: both dropped.
    UseOutlets({{"Test/Metrics"}});
    MakeService();
    service->CustomEvent("a", 0);
    service->CustomEvent("b", 0);
    StepSeconds(1.5);
    ASSERT_TRUE(Pump([&] { return server.Count() == 2; }));
    // Removed after the first two requests have arrived. The change takes effect on a running
    // outlet, which shows that the address is not settled once at start-up.
    unsetenv("TAVRICK_METRICS_URL");
    service->CustomEvent("c", 0);
    service->CustomEvent("d", 0);
    StepSeconds(2.5);
    auto* metrics = dynamic_cast<TavrickMetricsAnalyticServicePlatform*>(service->Platforms()[0].Get());
    // Received covers both outcomes: four events, two sent and two dropped, with the server still
    // at two requests.
    EXPECT_EQ(metrics->ReceivedCount(), 4);
    EXPECT_EQ(metrics->SentCount(), 2);
    EXPECT_EQ(metrics->DroppedCount(), 2);
    EXPECT_EQ(server.Count(), 2);
}

}  // namespace
