/*
 * Checks the way an event takes from a service call to the outlets: it is held until the service
 * has loaded, given its parameters, filtered by each outlet, queued there, and sent once that
 * outlet is initialised. The fixture makes the outlets from templates, and the tests mostly
 * compare queued keys with tracked keys to see how far an event got. Outlets that share
 * identifiers also wait for consent. Configuration, build flags and templates have to be in place
 * before MakeService, which by default loads the service too.
 */
#include "analytics/service/AnalyticsService.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "platform/DeviceServices.h"
#include "tests/analytics/AnalyticsFixture.h"

using namespace AnalyticsTest;
using Engine::LogType;
using Tavrick::Analytics::AnalyticsServicePlatform;
using Tavrick::Analytics::AnalyticsEvents;
using Strings = std::vector<std::string>;

namespace {

class AnalyticsServiceTest : public AnalyticsFixture {};

TEST_F(AnalyticsServiceTest, CustomEventsKeepCallOrderAcrossTheMomentOfLoading) {
    Engine::Application::SetDevelopmentBuild(true);
    // Made without loading, so the custom events below have to be held by the service itself.
    MakeService(false);
    service->CustomEvent("e1", 1);
    service->CustomEvent("e2", 2);
    service->CustomEvent("e3", 3);
    service->LevelOpened(4, "default");  // typed: not held, and no outlet exists yet
    EXPECT_TRUE(logs.Has(LogType::Warning,
                         "AnalyticsService not loaded yet. Use IAnalyticsManager.IsLoaded for check service loading "
                         "status before tracking events."));
    Step();
    service->CustomEvent("e4", 4);
    service->Load();
    // Loaded, but the replay has not looked yet: this one waits behind the others.
    service->CustomEvent("e5", 5);
    // Load has finished, but the held events are replayed on a later step. Sending e5 straight to
    // the outlets at this point would put it ahead of e1 to e4.
    EXPECT_TRUE(Outlet(0)->QueuedKeys().empty());
    Step();
    service->CustomEvent("e6", 6);
    for (size_t i : {0u, 1u}) {
        // The typed LevelOpened call is absent: unlike custom events, it was lost because it came
        // before loading.
        EXPECT_EQ(Outlet(i)->QueuedKeys(), (Strings{"e1", "e2", "e3", "e4", "e5", "e6"}));
        // Index 4 is e5, and its amount shows that a held event keeps its own parameters.
        EXPECT_EQ(Outlet(i)->Queue()[4].Parameters()["pr_amount"], "5");
    }
    // Five events were held, yet the notice about waiting appears once, so a single replay serves
    // them all.
    EXPECT_EQ(logs.Count(LogType::Log,
                         "AnalyticsService: Started waiting for the service to load to send the event in order."),
              1);
}

TEST_F(AnalyticsServiceTest, FixedKeysThenGeneralThenCustomParametersFirstWriterWins) {
    MakeService();
    service->SetGeneralParameterToAllEvents("pr_ab_marker", "first");
    // Setting a general parameter again replaces its value; first writer wins applies between the
    // sources of one event, not between these calls.
    service->SetGeneralParameterToAllEvents("pr_ab_marker", "B");
    // Both pr_amount and pr_ab_marker collide on purpose: the fixed 5 beats the caller's 9 and the
    // general B beats "caller", while "extra" has no rival and is added.
    service->CustomEvent("tk_custom", 5, {{"pr_amount", 9}, {"pr_ab_marker", "caller"}, {"extra", "x"}});
    service->LevelCompleted(12, "default", 3, {{"pr_level", 99}, {"note", true}});
    const auto& custom = Outlet(0)->Queue()[0].Parameters();
    // Comparing the dumped text also pins the order of the keys: fixed, then general, then custom.
    EXPECT_EQ(custom.dump(), R"({"pr_amount":"5","pr_ab_marker":"B","extra":"x"})");
    EXPECT_EQ(Outlet(1)->Queue()[1].Parameters().dump(),
              R"({"pr_level":12,"pr_level_type":"default","pr_level_score":3,"pr_ab_marker":"B","note":true})");
    // The outlets share the event's one map; what an outlet adds stays its own.
    EXPECT_EQ(Outlet(0)->QueuedKeys(), Outlet(1)->QueuedKeys());
    // Compares addresses, not contents: one map serves both outlets.
    EXPECT_EQ(&Outlet(0)->Queue()[0].Parameters(), &Outlet(1)->Queue()[0].Parameters());
    AnalyticsEvent taken = Outlet(0)->Queue()[0];
    // Writing through a copied event must first give the copy a map of its own. If it wrote into
    // the shared one, the second outlet would see af_quantity as well.
    taken.Parameters()["af_quantity"] = 5;
    EXPECT_TRUE(taken.HasParameter("af_quantity"));
    EXPECT_FALSE(Outlet(1)->Queue()[0].HasParameter("af_quantity"));
    EXPECT_EQ(Outlet(1)->Queue()[0].Parameters().dump(),
              R"({"pr_amount":"5","pr_ab_marker":"B","extra":"x"})");
}

TEST_F(AnalyticsServiceTest, PrefixFilterTable) {
    using Mode = AnalyticsServicePlatform::EventsMaskType;
    struct Case {
        Mode mode;
        std::vector<AnalyticsEvents> mask;
        Strings custom;
        std::string key;
        bool kept;
    };
    // A mask entry matches as a prefix, so tk_level_ covers tk_level_started, and tk_lifetime also
    // covers tk_lifetime_5. With no entries, NotTrackThisEvents keeps the event and
    // TrackOnlyThisEvents drops it. Custom texts follow the same rule as enum entries.
    const Case cases[] = {
        {Mode::NotTrackThisEvents, {AnalyticsEvents::tk_level_}, {}, "tk_level_started", false},
        {Mode::NotTrackThisEvents, {AnalyticsEvents::tk_level_}, {}, "tk_level_completed", false},
        {Mode::NotTrackThisEvents, {AnalyticsEvents::tk_level_}, {}, "tk_loading_end", true},
        {Mode::TrackOnlyThisEvents, {AnalyticsEvents::tk_level_}, {}, "tk_level_started", true},
        {Mode::TrackOnlyThisEvents, {AnalyticsEvents::tk_level_}, {}, "tk_loading_end", false},
        {Mode::NotTrackThisEvents, {}, {}, "anything", true},
        {Mode::TrackOnlyThisEvents, {}, {}, "anything", false},
        {Mode::TrackOnlyThisEvents, {}, {""}, "anything", false},
        {Mode::NotTrackThisEvents, {}, {""}, "anything", true},
        {Mode::NotTrackThisEvents, {AnalyticsEvents::tk_lifetime}, {}, "tk_lifetime_5", false},
        {Mode::TrackOnlyThisEvents, {}, {"my_"}, "my_event", true},
        {Mode::NotTrackThisEvents, {}, {"my_"}, "my_event", false},
    };
    for (const Case& c : cases) {
        // A new outlet for each case keeps the count at 0 or 1, and calling it without the service
        // leaves its own filter as the one thing that decides.
        auto* outlet = Engine::GameObject::Create("Outlet")->AddComponent<RecordingPlatform>();
        outlet->EventsMaskMode = c.mode;
        outlet->EventsMask = c.mask;
        outlet->EventsMaskCustom = c.custom;
        outlet->RegisterEvent(c.key, nullptr);
        EXPECT_EQ(outlet->QueuedCount(), c.kept ? 1u : 0u) << c.key << " mode " << int(c.mode);
    }
}

TEST_F(AnalyticsServiceTest, TesterPurchasesReachOnlyOutletsThatAcceptTesters) {
    Engine::Application::SetDevelopmentBuild(true);
    MakeService();  // outlet A refuses testers, B accepts them
    service->PurchaseSuccess("USD", "1.99", "pack", "shop", "{}");
    service->PurchaseInitiatedCheckout("USD", "1.99", "pack", "shop");
    // Counted just before the call, so that reports from the purchases above do not blur the check
    // on ad revenue.
    const int reportsBefore = logs.CountOfType(LogType::Warning) + logs.CountOfType(LogType::Error);
    service->AdRevenue("USD", 0.0123, "AppLovin", "REWARDED", "");
    EXPECT_EQ(logs.CountOfType(LogType::Warning) + logs.CountOfType(LogType::Error), reportsBefore)
        << "ad revenue with a blank placement is sent without a report";
    service->PurchaseFailed("USD", "1.99", "pack", Platform::PurchaseFailureReason::PaymentDeclined, "shop");
    // The reason picks the event: UserCancelled becomes tk_purchase_canceled, while
    // PaymentDeclined becomes tk_purchase_error with the reason's name as a parameter.
    service->PurchaseFailed("USD", "1.99", "pack", Platform::PurchaseFailureReason::UserCancelled, "shop");
    // Success, checkout and ad revenue are withheld from the outlet that refuses testers. Failures
    // and cancellations still reach it.
    EXPECT_EQ(Outlet(0)->QueuedKeys(), (Strings{"tk_purchase_error", "tk_purchase_canceled"}));
    EXPECT_EQ(Outlet(1)->QueuedKeys(), (Strings{"tk_purchase_success", "tk_purchase_checkout", "tk_ads_revenue",
                                                "tk_purchase_error", "tk_purchase_canceled"}));
    // Revenue travels as invariant decimal text.
    EXPECT_EQ(Outlet(1)->Queue()[2].Parameters()["pr_revenue"], "0.0123");
    EXPECT_EQ(Outlet(1)->Queue()[3].Parameters()["pr_reason"], "PaymentDeclined");
    EXPECT_EQ(Outlet(1)->Queue()[2].Parameters()["pr_placement"], "");
}

TEST_F(AnalyticsServiceTest, LoadingReportsLoadedWhateverTheConfigurationOrTestLab) {
    struct Case {
        const char* name;
        // One list of template names for each configured store entry; an entry may be empty.
        std::vector<Strings> entries;
        bool testLab;
        bool unreadable;
        size_t outlets;
        // The message expected in the log, or null where the case does not check for one.
        const char* error;
    };
    // A bad entry or slot costs no more than itself: the others are still made, and a template
    // named twice yields two outlets, which is how the second case reaches 3. Test lab makes no
    // outlets at all, while a setting that cannot be read counts as not being in the test lab.
    const Case cases[] = {
        {"entry without templates",
         {{}, {"Test/OutletA"}},
         false,
         false,
         1,
         "AnalyticsService::Load - Store GooglePlay added but hasn't any config"},
        {"empty slot skipped",
         {{"Test/OutletA", "", "Test/OutletB"}, {"Test/OutletB"}},
         false,
         false,
         3,
         "AnalyticsService::Load - Store GooglePlay has empty GameObject in position 1"},
        {"unknown template skipped",
         {{"Test/Missing", "Test/OutletA", "Test/OutletB"}},
         false,
         false,
         2,
         "AnalyticsService::Load - Store GooglePlay has no template \"Test/Missing\" in position 0"},
        {"two entries, both made", {{"Test/OutletA"}, {"Test/OutletB"}}, false, false, 2, nullptr},
        {"test lab", {{"Test/OutletA"}}, true, false, 0, nullptr},
        {"setting unreadable", {{"Test/OutletA"}}, false, true, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds a new service in the same process. Clearing the locator and the log
        // keeps an earlier case's service or message from satisfying this one.
        Tavrick::ServiceLocator::ResetForTests();
        logs.Clear();
        UseOutlets(c.entries);
        // Set before MakeService, because loading is where the setting decides whether outlets are
        // made.
        Platform::AndroidSystemSettings::state().values["firebase.test.lab"] = c.testLab ? "true" : "false";
        Platform::AndroidSystemSettings::state().unreadable = c.unreadable;
        MakeService();
        EXPECT_TRUE(service->IsLoaded());
        EXPECT_EQ(service->Platforms().size(), c.outlets);
        if (c.error) {
            EXPECT_TRUE(logs.Has(LogType::Error, c.error)) << logs.Dump();
        }
        // Loaded must also mean usable: each outlet gets the event once, and with no outlets the
        // call simply has nowhere to deliver.
        service->CustomEvent("e", 0);
        for (size_t i = 0; i < c.outlets; ++i) EXPECT_EQ(Outlet(i)->QueuedCount(), 1u);
    }
}

TEST_F(AnalyticsServiceTest, SlowOutletSendsItsBacklogOnePerSecondInOrder) {
    MakeService();
    // Twelve events queue up while the outlet is uninitialised, and waiting alone sends none of
    // them.
    for (int i = 0; i < 12; ++i) service->CustomEvent("e" + std::to_string(i), i);
    StepSeconds(10);
    RecordingPlatform* outlet = Outlet(0);
    EXPECT_TRUE(outlet->tracked.empty());
    outlet->InitComplete();
    // The first event leaves during InitComplete itself; the pause of one second applies between
    // events, not before the first.
    EXPECT_EQ(outlet->TrackedKeys(), (Strings{"e0"}));
    outlet->InitComplete();  // a second completion starts no second loop
    // A second sending loop would have sent more than e1 by now.
    StepSeconds(1.01);
    EXPECT_EQ(outlet->TrackedKeys(), (Strings{"e0", "e1"}));
    StepSeconds(10);
    // e0 went at 0 s and each later event one second after the one before, so e11 is due at 11 s,
    // just inside the 11.01 s stepped.
    EXPECT_EQ(outlet->tracked.size(), 12u);
    EXPECT_EQ(outlet->TrackedKeys().back(), "e11");
}

TEST_F(AnalyticsServiceTest, KeysCleanedNullValuesDroppedAndTutorialStepTimed) {
    MakeService();
    // Space, dot and colon each become an underscore. A null value loses its key with a warning,
    // and the rest of the event goes on.
    service->CustomEvent("a b.c:d", 0, {{"gone", nullptr}, {"kept", 1}});
    EXPECT_EQ(Outlet(0)->Queue()[0].EventKey(), "a_b_c_d");
    EXPECT_FALSE(Outlet(0)->Queue()[0].HasParameter("gone"));
    EXPECT_TRUE(logs.Has(LogType::Warning, "AnalyticsServicePlatform : key gone has null value! Key was removed."));
    service->TutorialStep("one");
    Engine::Clock::Advance(Engine::TimeSpan::FromSeconds(2.7));
    service->TutorialStep("two");
    // The amount is the time since the previous step in whole seconds, with 2.7 cut down to 2.
    EXPECT_EQ(Outlet(0)->Queue()[2].Parameters()["pr_amount"], 2);
    service->ResourceAdd(Tavrick::CURRENCY::Level, 5, "coin", "reward", Tavrick::PLACE::Shop, 10);
    EXPECT_EQ(Outlet(0)->Queue()[3].Parameters()["pr_level"], "-1");
    EXPECT_EQ(Outlet(0)->Queue()[3].Parameters()["pr_placement"], "Shop");
}

class BeforeConsentTest : public AnalyticsFixture {
public:
    // Set in the constructor because GoogleTest runs it before SetUp, so the fixture's set-up
    // already sees the changed flag.
    BeforeConsentTest() { consentAtStart = false; }
};

/// An outlet that sends nothing identifying: it needs no consent.
class AnonymousPlatform : public RecordingPlatform {
public:
    bool SharesIdentifiers() const override { return false; }
};

TEST_F(BeforeConsentTest, OutletsSharingIdentifiersStartOnlyAfterConsentAndSendWhatCameBeforeInOrder) {
    initOutlets = true;
    Engine::Resources::RegisterPrefab(
        "Test/Anonymous", [](Engine::GameObject& root) { root.AddComponent<AnonymousPlatform>(); });
    // The template has to be registered under its name before the service loads, or the slot would
    // be skipped as unknown.
    UseOutlets({{"Test/OutletA", "Test/Anonymous"}});
    MakeService();
    service->CustomEvent("e1", 1);
    service->LevelStarted(3, "default");
    StepSeconds(3);
    RecordingPlatform* sharing = Outlet(0);
    RecordingPlatform* anonymous = Outlet(1);
    EXPECT_EQ(sharing->inits, 0);
    EXPECT_TRUE(sharing->tracked.empty());
    // Without consent the outlet is not initialised, but it goes on queueing, so events from
    // before the decision are delayed and not lost.
    EXPECT_EQ(sharing->QueuedKeys(), (Strings{"e1", "tk_level_started"}));
    EXPECT_EQ(anonymous->inits, 1);
    EXPECT_EQ(anonymous->TrackedKeys(), (Strings{"e1", "tk_level_started"}));

    // Consent asked at start and still pending: nothing leaves however long the game runs.
    auto consent = std::make_unique<Tavrick::GDPR::GDPRServiceConfig>();
    consent->versionTos = 2;
    // The registry takes ownership of the configuration, so it is filled in first, and it has to
    // be registered before the service that reads it is made.
    Engine::Resources::Register("ServiceConfigs/GDPRService", std::move(consent));
    auto* gdpr = AnalyticsTest::MakeLoaderService<Tavrick::GDPR::GDPRService>();
    StepSeconds(3);
    EXPECT_EQ(sharing->inits, 0);
    service->CustomEvent("e2", 2);

    gdpr->GDPRPopupCallback();  // the player accepts
    // No step lies between accepting and this check: the outlet is initialised within the
    // callback.
    EXPECT_EQ(sharing->inits, 1);
    StepSeconds(3.5);
    // At one event per second the three held events go at 0, 1 and 2 s, well inside the 3.5 s, and
    // in the order they were queued.
    EXPECT_EQ(sharing->TrackedKeys(), (Strings{"e1", "tk_level_started", "e2"}));
    // Consent must not initialise an outlet again that was already running without it.
    EXPECT_EQ(anonymous->inits, 1);
}

}  // namespace
