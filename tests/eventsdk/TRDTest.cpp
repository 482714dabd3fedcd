/*
 * Drives the event SDK end to end on a controlled clock and checks what a loopback collector
 * received, what was logged, and what stayed in PlayerPrefs and the event files. Tests set fixture
 * fields such as defaultEvents, maxRetries or secret first, because Start builds its configuration
 * from them, then record, upload and read the requests back by index. Restart stands for a new
 * launch: stored preferences and files survive it, and so does the collector's request list, so
 * indices and counts keep growing through a test. Tests that plant a preference do so before the
 * instance or the start that reads it.
 */
#include "eventsdk/TRD.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/util/Guid.h"
#include "engine/util/Md5.h"
#include "engine/web/Web.h"
#include "eventsdk/Json.h"
#include "eventsdk/ProductTRD.h"
#include "eventsdk/TRDImpl.h"
#include "eventsdk/TRDNonTracking.h"
#include "eventsdk/Utils.h"
#include "engine/core/Application.h"
#include <fstream>
#include "tests/eventsdk/TRDFixture.h"

using namespace TavrickDL;
using namespace TavrickDL::Testing;
using Engine::LogType;

namespace {

TEST_F(TRDTest, FirstStartMakesANewPlayerWithTheDefaultEvents) {
    // Planted while no user id is stored, so the start below counts as a new player and must
    // replace this date with the clock's own, 2026-01-01.
    PlayerPrefs::SetString("TRDSDK_FIRST_SESSION", "2020-01-01 00:00:00.000");
    EXPECT_FALSE(TRD::Instance()->UserID().has_value());
    TRD* t = Start();
    auto id = t->UserID();
    ASSERT_TRUE(id.has_value());
    // A GUID in text form has 32 hex digits and 4 hyphens, 36 characters in all; the session id
    // has the same form.
    EXPECT_EQ(id->size(), 36u);
    EXPECT_EQ(t->SessionID.size(), 36u);
    EXPECT_TRUE(logs.Has(LogType::Log, "[TKSDK] [INFO] Starting TRD SDK with new user " + *id));
    t->RecordEvent(GameEventTRD("level").AddParam("pr_level", 3)).Run();
    UploadAndWait(t);

    ASSERT_EQ(server.Count(), 1);
    auto r = server.Requests()[0];
    EXPECT_EQ(r.path, std::string(kPath) + "?app_name=TVRK_dev&bulk");
    EXPECT_EQ(r.contentType, "application/json");
    // The start itself records the three default events, so they stand ahead of "level" in the
    // same batch.
    EXPECT_EQ(Names(0), (std::vector<std::string>{"newPlayer", "gameStarted", "clientDevice", "level"}));
    auto records = Records(0);
    EXPECT_EQ(Number(records[0]), 1);
    EXPECT_EQ(Number(records[2]), 3);
    EXPECT_EQ(Number(records[3]), 1);  // counted afresh after the session's default events
    // The old install date was dropped for the new player; the default events saw none.
    EXPECT_FALSE(records[0]->Contains("pr_install_date"));
    EXPECT_EQ(Json::Serialize(*records[0]->Find("timeSinceFirstSession")), "0");
    EXPECT_EQ(*records[3]->Find("pr_install_date")->As<std::string>(), "2026-01-01");
    EXPECT_EQ(*records[3]->Find("userID")->As<std::string>(), *id);
    EXPECT_EQ(*records[3]->Find("sessionID")->As<std::string>(), t->SessionID);
    auto params = *records[3]->Find("eventParams")->As<MapPtr>();
    // The event's own parameter comes first, then the SDK appends platform and sdkVersion. The
    // text is compared whole, so a change of order fails here too.
    EXPECT_EQ(Json::Serialize(Value(params)), R"({"pr_level":3,"platform":"ANDROID","sdkVersion":"DDUSDK v4.13.1|TRD 0.1"})");
    auto started = *records[1]->Find("eventParams")->As<MapPtr>();
    EXPECT_EQ(*started->Find("clientVersion")->As<std::string>(), "1.0.0");
    EXPECT_EQ(records[3]->Find("eventTimestamp")->As<std::string>()->substr(0, 10), "2026-01-01");
}

TEST_F(TRDTest, SecondLaunchKeepsTheUserAndSendsNoNewPlayerEvent) {
    TRD* t = Start();
    std::string id = *t->UserID();
    // Empties the first launch's batch, so that request 1 below holds the second launch's events
    // and nothing older.
    UploadAndWait(t);
    Restart();

    t = Start();
    EXPECT_EQ(t->UserID(), id);
    EXPECT_TRUE(logs.Has(LogType::Log, "[TKSDK] [INFO] Starting TRD SDK with existing user " + id));
    UploadAndWait(t);
    ASSERT_EQ(server.Count(), 2);
    EXPECT_EQ(Names(1), (std::vector<std::string>{"gameStarted", "clientDevice"}));
    // The first launch stored its date, so from the second launch on even the first default event
    // carries it, unlike the very first "newPlayer" record.
    EXPECT_TRUE(Records(1)[0]->Contains("pr_install_date"));
}

// An id passed to the start is compared with the stored one: no stored id or a different one means
// a new player, an equal one means an existing player.
TEST_F(TRDTest, AGivenUserIdDecidesWhetherThePlayerIsNew) {
    TRD* t = Start("user-1");
    EXPECT_EQ(t->UserID(), "user-1");
    Restart();
    Start("user-1");
    EXPECT_TRUE(logs.Has(LogType::Log, "[TKSDK] [INFO] Starting TRD SDK with existing user user-1"));

    // A different id is a new player and ends the non-tracking state.
    Restart();
    // Has to be set after Restart and before the next Instance call, because the new instance
    // picks its implementation from this key.
    PlayerPrefs::SetInt("TRDSKD_STOP_TRACKING_ME", 1);
    EXPECT_NE(dynamic_cast<const TRDNonTracking*>(TRD::Instance()->Implementation()), nullptr);
    t = Start("user-2");
    EXPECT_TRUE(logs.Has(LogType::Log, "[TKSDK] [INFO] Starting TRD SDK with new user user-2"));
    EXPECT_NE(dynamic_cast<const TRDImpl*>(t->Implementation()), nullptr);
    // The key has to go as well as the implementation being swapped, or the next launch would come
    // up without tracking again.
    EXPECT_FALSE(PlayerPrefs::HasKey("TRDSKD_STOP_TRACKING_ME"));
}

// 599 s and 601 s away bracket a timeout of 600 s: the first absence keeps the session id, the
// second replaces it.
TEST_F(TRDTest, ASessionRenewsOnlyAfterMoreThanTheTimeoutAway) {
    TRD* t = Start();
    UploadAndWait(t);
    // A copy, not a reference, since the member is overwritten when the session renews.
    std::string first = t->SessionID;

    Engine::SendApplicationPause(true);
    Engine::Clock::Advance(Engine::TimeSpan::FromSeconds(599));
    Engine::SendApplicationPause(false);
    EXPECT_EQ(t->SessionID, first);

    Engine::SendApplicationPause(true);
    Engine::Clock::Advance(Engine::TimeSpan::FromSeconds(601));
    Engine::SendApplicationPause(false);
    EXPECT_NE(t->SessionID, first);
    t->RecordEvent("back");
    UploadAndWait(t);
    ASSERT_EQ(server.Count(), 2);
    EXPECT_EQ(Names(1), std::vector<std::string>{"back"});  // no default events again
    EXPECT_EQ(Number(Records(1)[0]), 1);
}

// A resume normally measures the time away and may open a session. Before the start it must leave
// no session id, no log line and no stored last-session date, which a later start would otherwise
// find.
TEST_F(TRDTest, AResumeBeforeTheStartIsIgnored) {
    TRD* t = TRD::Instance();
    Engine::SendApplicationPause(false);
    EXPECT_TRUE(t->SessionID.empty());
    EXPECT_FALSE(logs.HasSubstring(LogType::Log, "Starting new session"));
    EXPECT_FALSE(PlayerPrefs::HasKey("TRDSDK_LAST_SESSION"));
}

// Both calls return normally and report through the error log. The two expected texts differ only
// in the full stop that ends the one from Upload.
TEST_F(TRDTest, RecordingBeforeTheStartFailsAudibly) {
    TRD* t = TRD::Instance();
    t->RecordEvent("early").Run();
    EXPECT_TRUE(logs.Has(LogType::Error, "[TKSDK] [ERROR] You must first start the SDK via the StartSDK method"));
    t->Upload();
    EXPECT_TRUE(logs.Has(LogType::Error, "[TKSDK] [ERROR] You must first start the SDK via the StartSDK method."));
}

TEST_F(TRDTest, ARecordHoldsItsMembersInOrderWithTheirExactTexts) {
    defaultEvents = false;
    TRD* t = Start("user-1");
    // Puts the clock at 12:00:01.500, which gives the expected eventTimestamp and the 1500 ms in
    // both time-since members.
    Engine::Clock::Advance(Engine::TimeSpan::FromMilliseconds(1500));

    // Every optional member set; an own "platform" parameter is overwritten where it stands.
    t->DeviceID = "dev-1";
    t->GameDeviceID = "gdev";
    t->ExternalID = "ext";
    t->AdvertisingID = "ad";
    t->GameNetwork = "net";
    t->GameLanguage = "fr";
    t->Vendor = "vend";
    GameEventTRD e("l\u00e9vel\t");
    e.AddParam("platform", "mine").AddParam("pr_text", "a\"b\\c/\u00e9\U0001F600\x7f");
    // The float must print as 0.1 and not as its widened double 0.10000000149..., 1e-7 takes the
    // exponent form 1E-07, and the uint8_t must come out as the number 7, not as a character.
    e.AddParam("pr_f", 0.1f).AddParam("pr_d", 1e-7).AddParam("pr_big", 1234567890123LL).AddParam("pr_u8", uint8_t{7});
    // JSON has no NaN, so it is written as null, the same text as the real null before it.
    e.AddParam("pr_flag", false).AddParam("pr_none", nullptr).AddParam("pr_nan", std::nan(""));
    // A char inside a list becomes the one-character string "c", not its code.
    e.AddParam("pr_list", ValueList{1, "x", 'c'}).AddParam("pr_product", ProductTRD().SetRealCurrency("USD", 99));
    t->RecordEvent(e).Run();

    // Nothing optional: no identifiers, and the collector stamps the time.
    t->DeviceID = t->GameDeviceID = t->ExternalID = t->AdvertisingID = t->GameNetwork = "";
    t->GameLanguage = t->Vendor = t->ClientVersion = "";
    // A static switch, so it outlives this instance and has to be turned off again below. While it
    // is on, records carry no eventTimestamp.
    TRD::UseCollectTimestamp(true);
    t->RecordEvent("bare").Run();
    TRD::UseCollectTimestamp(false);

    // The device members are the same in both records, so their expected text is shared. It sits
    // between the time-since members and the optional ones that follow.
    const std::string device =
        R"("sdkVersion":"DDUSDK v4.13.1|TRD 0.1","deviceName":"Tavrick Headless","hardwareVersion":"Tavrick Headless",)"
        R"("deviceType":"MOBILE_PHONE","operatingSystemVersion":"13","platform":"ANDROID","operatingSystem":"ANDROID",)"
        R"("userLanguage":"en",)";
    // Both records are read only now, yet the first must still show the optional values cleared
    // above: a record's text is fixed when it is recorded, not when it is taken or sent.
    auto records = TakeStored(t);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0],
              R"({"eventName":"l\u00e9vel\t","eventParams":{"platform":"ANDROID","pr_text":"a\"b\\c/\u00e9\ud83d\ude00\u007f",)"
              R"("pr_f":0.1,"pr_d":1E-07,"pr_big":1234567890123,"pr_u8":7,"pr_flag":false,"pr_none":null,"pr_nan":null,)"
              R"("pr_list":[1,"x","c"],"pr_product":{"realCurrency":{"realCurrencyType":"USD","realCurrencyAmount":99}},)"
              R"("sdkVersion":"DDUSDK v4.13.1|TRD 0.1"},"userID":"user-1","sessionID":")" + t->SessionID +
                  R"(","eventUUID":"<uuid>","eventNumber":1,"deviceID":"dev-1","gameDeviceID":"gdev","externalID":"ext",)"
                  R"("advertisingID":"ad","gameNetwork":"net","clientVersion":"1.0.0",)"
                  R"("eventTimestamp":"2026-01-01 12:00:01.500","timezoneOffset":0,"timeSinceFirstSession":1500,)"
                  R"("timeSinceLastSession":1500,)" + device +
                  R"("gameLanguage":"fr","pr_install_date":"2026-01-01","vendor":"vend"})");
    // Emptied members are left out altogether, not written as "". The random event id appears as
    // <uuid>, which lets the rest be compared as exact text.
    EXPECT_EQ(records[1], R"({"eventName":"bare","eventParams":{"platform":"ANDROID","sdkVersion":"DDUSDK v4.13.1|TRD 0.1"},)"
                          R"("userID":"user-1","sessionID":")" + t->SessionID +
                              R"(","eventUUID":"<uuid>","eventNumber":2,"timezoneOffset":0,"timeSinceFirstSession":1500,)"
                              R"("timeSinceLastSession":1500,)" + device + R"("pr_install_date":"2026-01-01"})");
}

TEST_F(TRDTest, ARecordNestedBeyondTheWriterLimitIsDroppedWithAWarning) {
    defaultEvents = false;
    TRD* t = Start();
    // A chain of `depth` maps ending in a number, under one parameter: the record and its
    // parameter map take two of the writer's levels.
    auto chain = [](int depth) {
        // chain(1) is this innermost map alone and each turn of the loop wraps it once more, so
        // chain(98) has 98 nested maps.
        MapPtr m = MakeMap({{"leaf", 1}});
        for (int i = 1; i < depth; ++i) m = MakeMap({{"n", Value(m)}});
        return m;
    };
    // 98 maps plus the two outer levels make exactly 100, the deepest record still written. The 99
    // used below make 101, and that record is dropped.
    t->RecordEvent(GameEventTRD("deep").AddParam("pr_chain", Value(chain(98)))).Run();
    EXPECT_EQ(TakeStored(t).size(), 1u);
    EXPECT_FALSE(logs.HasSubstring(LogType::Warning, "Unable to generate JSON"));

    t->RecordEvent(GameEventTRD("deep").AddParam("pr_chain", Value(chain(99)))).Run();
    MapPtr cycle = MakeMap();
    // A map that contains itself has no end, so the depth limit is what stops the writer. The
    // result is the same warning, not endless recursion.
    cycle->Set("self", Value(cycle));
    t->RecordEvent(GameEventTRD("loop").AddParam("pr_cycle", Value(cycle))).Run();
    cycle->Set("self", Value());  // let it go
    EXPECT_TRUE(TakeStored(t).empty());
    for (const char* name : {"deep", "loop"})
        EXPECT_TRUE(logs.Has(LogType::Warning, std::string("[TKSDK] [WARNING] Unable to generate JSON for '") + name +
                                                   "' event. Nesting deeper than 100 levels"));
    t->RecordEvent("after").Run();  // the number of a dropped record is not reused
    auto after = TakeStored(t);
    ASSERT_EQ(after.size(), 1u);
    // The stored chain took number 1 and the two dropped records took 2 and 3, which leaves 4 for
    // this one.
    EXPECT_NE(after[0].find(R"("eventNumber":4,)"), std::string::npos) << after[0];
}

TEST_F(TRDTest, SessionDatesAreReadAsStoredAtEachRecord) {
    defaultEvents = false;
    TRD* t = Start();  // the clock stands at 2026-01-01 12:00:00.000
    struct Case {
        std::optional<std::string> first;  // "#" stores a number under the key instead
        std::optional<std::string> last;
        std::string expected;  // the members from "timeSinceFirstSession" on, in part
        bool installDate;
    };
    // With the clock at noon on 2026-01-01, a first session at noon the day before gives 24 h =
    // 86400000 ms, and a last session at 11:59:59 gives 1000 ms. Text that is no date, a number,
    // or a missing key counts as 0 ms.
    const Case cases[] = {
        {"2025-12-31 12:00:00.000", "2026-01-01 11:59:59.000",
         R"("timeSinceFirstSession":86400000,"timeSinceLastSession":1000,)", true},
        // A date changed between records is read anew.
        {"2025-12-31 12:00:00.000", "2026-01-01 11:59:58.000", R"("timeSinceLastSession":2000,)", true},
        {"not a date", std::nullopt, R"("timeSinceFirstSession":0,"timeSinceLastSession":0,)", true},
        {"#", "2026-01-01 11:59:59.000", R"("timeSinceFirstSession":0,"timeSinceLastSession":1000,)", true},
        {std::nullopt, std::nullopt, R"("timeSinceFirstSession":0,"timeSinceLastSession":0,)", false},
    };
    // All cases run on one started instance without a restart, so a date cached at the start or at
    // an earlier record would fail from the second case on.
    for (const Case& c : cases) {
        // Both keys are removed first so that a case with nullopt really runs without the key and
        // does not inherit the previous case's value.
        PlayerPrefs::DeleteKey("TRDSDK_FIRST_SESSION");
        PlayerPrefs::DeleteKey("TRDSDK_LAST_SESSION");
        if (c.first == "#") PlayerPrefs::SetInt("TRDSDK_FIRST_SESSION", 5);
        else if (c.first) PlayerPrefs::SetString("TRDSDK_FIRST_SESSION", *c.first);
        if (c.last) PlayerPrefs::SetString("TRDSDK_LAST_SESSION", *c.last);
        t->RecordEvent("dated").Run();
        auto records = TakeStored(t);
        ASSERT_EQ(records.size(), 1u);
        const std::string& r = records[0];
        std::string label = c.first.value_or("(none)");
        EXPECT_NE(r.find(c.expected), std::string::npos) << label << ": " << r;
        // The install date is the stored text up to its first blank, whatever it holds.
        std::string install = !c.first ? "" : *c.first == "#" ? "" : c.first->substr(0, c.first->find(' '));
        // "not a date" yields "not". A number under the key yields an empty install date that is
        // still written, whereas a missing key leaves the member out, hence the separate
        // installDate flag.
        EXPECT_EQ(r.find(R"("pr_install_date":")" + install + "\"") != std::string::npos, c.installDate) << label << ": " << r;
    }
}

TEST_F(TRDTest, EveryRecordGetsAFreshEventId) {
    defaultEvents = false;
    TRD* t = Start();
    for (int i = 0; i < 300; ++i) t->RecordEvent("many");
    std::vector<std::string> ids;
    EXPECT_EQ(TakeStored(t, &ids).size(), 300u);
    ASSERT_EQ(ids.size(), 300u);
    // Hyphens stand at 8, 13, 18 and 23, so index 19 opens the fourth group. That digit carries
    // the UUID variant, binary 10xx, which allows only 8, 9, a or b.
    for (const std::string& id : ids) EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
    // Sorting brings equal ids next to each other, so finding no equal neighbours proves that all
    // 300 differ.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

// Runs the upload outcomes one after another on a single instance. The collector's count is never
// reset, so each part continues from the last: 1 after the first success, 5 after the retries, 10
// after the rejection, 12 after the outage and 13 after the held upload.
TEST_F(TRDTest, UploadTable) {
    defaultEvents = false;
    maxRetries = 5;
    TRD* t = Start();
    auto record2 = [&] {
        t->RecordEvent("one");
        t->RecordEvent("two");
    };

    // 200: the batch is sent as stored and both files end empty.
    server.Reply(200);
    record2();
    UploadAndWait(t);
    ASSERT_EQ(server.Count(), 1);
    EXPECT_EQ(Names(0), (std::vector<std::string>{"one", "two"}));
    const std::string body = server.Requests()[0].body;
    // rfind with position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(body.rfind("{\"eventList\":[{\"eventName\":\"one\"", 0), 0u);
    EXPECT_EQ(body.substr(body.size() - 2), "]}");
    UploadAndWait(t);
    EXPECT_EQ(server.Count(), 1);  // nothing left to send
    Engine::SendApplicationPause(true);
    EXPECT_EQ(EventFileSize("A"), 0u);
    EXPECT_EQ(EventFileSize("B"), 0u);
    Engine::SendApplicationPause(false);

    // 500 three times, then 200: retries 2 s of real time apart, also with the game's time
    // stopped by an advertisement.
    server.SetResponder([](const LoopbackServer::Received&, int i) { return std::make_pair(i < 4 ? 500 : 200, std::string()); });
    // The responder's index starts at the test's first request, already answered above as 0.
    // Requests 1 to 3 therefore get 500 and request 4 gets 200. With the time scale at 0, a retry
    // wait measured in game time would never end.
    Engine::Time::timeScale = 0.0f;
    record2();
    t->Upload();
    std::vector<double> sentAt;
    ASSERT_TRUE(Pump(
        [&] {
            // Runs on each pass of the pump and notes the real time when one more request than
            // already noted has arrived. The 1 stands for the request of the first part.
            if (server.Count() > 1 + static_cast<int>(sentAt.size())) sentAt.push_back(Engine::Time::realtimeSinceStartup);
            return !t->IsUploading();
        },
        2000));
    ASSERT_EQ(server.Count(), 5);
    ASSERT_EQ(sentAt.size(), 4u);
    for (size_t i = 1; i < sentAt.size(); ++i) {
        // The small allowance below 2 s covers floating-point rounding. The upper bound leaves
        // room because an arrival is noticed only at the next check.
        EXPECT_GE(sentAt[i] - sentAt[i - 1], 2.0 - 1e-6);
        EXPECT_LE(sentAt[i] - sentAt[i - 1], 2.5);
    }
    // A retry must resend the same batch byte for byte, not rebuild it from whatever has been
    // recorded by then.
    for (int i = 1; i < 5; ++i) EXPECT_EQ(server.Requests()[i].body, server.Requests()[1].body);
    EXPECT_FALSE(logs.HasSubstring(LogType::Warning, "Event upload failed"));
    // The success on the last attempt has cleared the batch, so a further upload finds nothing to
    // send.
    UploadAndWait(t);
    EXPECT_EQ(server.Count(), 5);
    // The time scale is global, so it is put back before the remaining parts run.
    Engine::Time::timeScale = 1.0f;

    // 400: retried like any failure, then rejected and cleared all the same.
    server.Reply(400);
    record2();
    UploadAndWait(t);
    // maxRetries counts attempts, not extra tries: five requests for this batch take the count
    // from 5 to 10.
    EXPECT_EQ(server.Count(), 10);
    EXPECT_TRUE(logs.Has(LogType::Log, "[TKSDK] [DEBUG] Collect rejected events, possible corruption."));
    UploadAndWait(t);
    EXPECT_EQ(server.Count(), 10);

    // No server: the batch stays and goes out unchanged once the collector answers.
    TRDTestAccess::SetRawCollectURL(*t, LoopbackServer::DeadUrl());
    // Changed after the start and still in effect, since settings are read when an upload runs.
    // Two attempts keep the failing part short.
    t->Settings.HttpRequestMaxRetries = 2;
    record2();
    UploadAndWait(t);
    EXPECT_TRUE(logs.Has(LogType::Warning, "[TKSDK] [WARNING] Event upload failed - try again later."));
    EXPECT_TRUE(logs.HasSubstring(LogType::Log, "[TKSDK] [DEBUG] Error posting events: "));
    // Recorded while the failed batch is still waiting. It must not be merged into that batch, so
    // it goes out only with the second upload below.
    t->RecordEvent("three");
    TRDTestAccess::SetRawCollectURL(*t, server.Url(kPath));
    server.Reply(200);
    UploadAndWait(t);
    ASSERT_EQ(server.Count(), 11);
    EXPECT_EQ(Names(10), (std::vector<std::string>{"one", "two"}));
    UploadAndWait(t);
    EXPECT_EQ(Names(11), std::vector<std::string>{"three"});

    // An upload already running is not doubled.
    server.Hold();
    record2();
    t->Upload();
    // Waits until the collector holds the request, so the second Upload call is sure to meet one
    // that is running.
    ASSERT_TRUE(Pump([&] { return server.Count() == 13; }));
    t->Upload();
    EXPECT_TRUE(logs.Has(LogType::Warning, "[TKSDK] [WARNING] Event upload already in progress, try again later."));
    server.Release();
    ASSERT_TRUE(Pump([&] { return !t->IsUploading(); }));
    // Gives a doubled request time to turn up before the count is taken.
    StepFrames(10);
    EXPECT_EQ(server.Count(), 13);
}

TEST_F(TRDTest, TheUploadTimerRunsOnRealTimeAndASecondStartDoesNotDoubleIt) {
    backgroundUpload = true;
    defaultEvents = false;
    TRD* t = Start();
    t->StartSDK(Config());  // again: the timer is replaced, not added
    // Stops game time, so only a timer running on real time can fire below.
    Engine::Time::timeScale = 0.0f;
    t->RecordEvent("tick");
    // The first timed upload comes within the first second. The next is due 60 s later: 58 s on
    // there is still one request, and 2 s after that the second has gone out.
    StepSeconds(1);
    ASSERT_TRUE(Pump([&] { return server.Count() == 1 && !t->IsUploading(); }));
    t->RecordEvent("tock");
    StepSeconds(58);
    EXPECT_EQ(server.Count(), 1);
    StepSeconds(2);
    ASSERT_TRUE(Pump([&] { return server.Count() == 2 && !t->IsUploading(); }));
    EXPECT_EQ(Names(1), std::vector<std::string>{"tock"});
    // Two timers firing together would make the second one run into the first upload and log this
    // warning.
    EXPECT_FALSE(logs.HasSubstring(LogType::Warning, "already in progress"));
}

TEST_F(TRDTest, ARecordTakingTheInFilePastAQuarterStartsAnUploadAndItsBacklogFollowsAtOnce) {
    defaultEvents = false;
    TRD* t = Start();  // no upload timer: every request below is the SDK's own
    GameEventTRD bulk("bulk");
    // Each record is thus longer than 400 bytes, so at most 262144 / 400, about 656, are needed to
    // reach the mark. The 5000 in the loop below only keeps a failure from running on without end.
    bulk.AddParam("pr_pad", std::string(400, 'x'));
    // Records until one starts an upload; how many that took.
    auto recordUntilUploading = [&] {
        size_t n = 0;
        while (!t->IsUploading() && n < 5000) {
            t->RecordEvent(bulk);
            ++n;
        }
        return n;
    };
    constexpr size_t quarter = 1048576 / 4;

    // The record that passes a quarter starts the upload; what passes it again meanwhile goes
    // at once after the answer; then nothing until the next upload.
    server.Reply(200);
    // Keeps the first upload unanswered while the next 400 records are written, so they collect in
    // the other file as a backlog.
    server.Hold();
    const size_t first = recordUntilUploading();
    ASSERT_TRUE(Pump([&] { return server.Count() == 1; }));
    // The in file's bytes then: the records with their prefixes, in place of the body's commas
    // and its 16 characters around the list.
    const size_t inFile = server.Requests()[0].body.size() - 16 - (first - 1) + 4 * first;
    // The 16 characters are the 14 of {"eventList":[ and the 2 of ]}. Removing them and the first
    // - 1 commas, then adding 4 prefix bytes per record, gives the file's size when the upload
    // began.
    EXPECT_GE(inFile, quarter);
    EXPECT_LT(inFile - inFile / first, quarter);  // one record less would not have reached it
    // These must pass the mark again by themselves, or no second request would follow the answer.
    for (int i = 0; i < 400; ++i) t->RecordEvent(bulk);
    server.Release();
    ASSERT_TRUE(Pump([&] { return !t->IsUploading(); }));
    // Nothing here calls Upload: the first request came from the record that passed the mark, the
    // second from the backlog check after the first was answered.
    ASSERT_EQ(server.Count(), 2);
    EXPECT_EQ(Records(0).size(), first);
    EXPECT_EQ(Records(1).size(), 400u);
    // One record is far below a quarter, so it stays in the file and joins the next batch.
    t->RecordEvent("after");
    StepFrames(10);
    EXPECT_EQ(server.Count(), 2);
    EXPECT_FALSE(logs.HasSubstring(LogType::Warning, "already in progress"));

    // A failed batch stays and nothing follows it; the next record past the mark sends it again,
    // unchanged, and then the new backlog.
    t->Settings.HttpRequestMaxRetries = 1;
    server.Reply(500);
    // With a single attempt allowed the batch fails at once and stays stored. Passing the mark
    // must not lead to a loop of immediate resends, hence the exact count of 3 below.
    const size_t failed = recordUntilUploading();
    ASSERT_TRUE(Pump([&] { return !t->IsUploading(); }));
    StepFrames(10);
    ASSERT_EQ(server.Count(), 3);
    EXPECT_EQ(Records(2).size(), failed + 1);  // with "after"
    server.Reply(200);
    // Counts only the new records. The upload they trigger sends the failed batch first as request
    // 3, then these as request 4.
    const size_t next = recordUntilUploading();
    ASSERT_TRUE(Pump([&] { return !t->IsUploading(); }));
    ASSERT_EQ(server.Count(), 5);
    EXPECT_EQ(server.Requests()[3].body, server.Requests()[2].body);
    EXPECT_EQ(Records(4).size(), next);
}

TEST_F(TRDTest, AHashSecretPicksTheHashedAddressAndNoSecretOrKeyIsLogged) {
    secret = "s3cret-value";
    defaultEvents = false;
    TRD* t = Start();
    t->RecordEvent("paid");
    UploadAndWait(t);
    ASSERT_EQ(server.Count(), 1);
    auto r = server.Requests()[0];
    // The hash covers the body followed by the secret, so it can be recomputed from exactly what
    // the collector received.
    EXPECT_EQ(r.path, std::string(kPath) + "/TVRK_dev/bulk/hash/" + Engine::Md5::HexOf(r.body + secret, true));
    // Fixes the order of the two parts: data first, secret last, so "abc" and "d" hash as "abcd".
    EXPECT_EQ(TRD::GenerateHash("abc", "d"), Engine::Md5::HexOf("abcd", true));
    // Walks through the log lines of every type, since a start or an upload could print its
    // configuration or full address at any level.
    for (const auto& e : logs.Entries()) {
        EXPECT_EQ(e.message.find(secret), std::string::npos) << e.message;
        EXPECT_EQ(e.message.find("TVRK_dev"), std::string::npos) << e.message;
    }
}

TEST_F(TRDTest, AddressValuesArePercentEncoded) {
    EXPECT_EQ(TRD::FormatURI(Settings::COLLECT_URL_PATTERN, "https://h/q.php", "a b&c=d/e#f", std::nullopt),
              "https://h/q.php?app_name=a%20b%26c%3Dd%2Fe%23f&bulk");
    EXPECT_EQ(TRD::FormatURI(Settings::COLLECT_HASH_URL_PATTERN, "https://h", "K_dev", std::string("AB/..")),
              "https://h/K_dev/bulk/hash/AB%2F..");
    // Without a hash its placeholder becomes empty text, but the pattern's literal parts stay,
    // which leaves the trailing slash.
    EXPECT_EQ(TRD::FormatURI("{host}/{env_key}/x/{hash}", "https://h", "k", std::nullopt), "https://h/k/x/");
    // The scheme is recognised in any letter case and replaced, while host and path stay as given.
    // A bare host, as tested below, gets https put in front.
    EXPECT_EQ(Utils::FixURL("HTTP://a.test/x"), "https://a.test/x");
    EXPECT_TRUE(logs.Has(LogType::Warning, "[TKSDK] [WARNING] Changing HTTP://a.test/x to use HTTPS"));
    EXPECT_EQ(Utils::FixURL("https://a.test"), "https://a.test");
    EXPECT_EQ(Utils::FixURL("a.test"), "https://a.test");
    // Loopback collectors keep plain HTTP; look-alike hosts do not.
    EXPECT_EQ(Utils::FixURL("http://127.0.0.1:8080/x"), "http://127.0.0.1:8080/x");
    EXPECT_EQ(Utils::FixURL("http://localhost/x"), "http://localhost/x");
    EXPECT_EQ(Utils::FixURL("http://[::1]:9/x"), "http://[::1]:9/x");
    EXPECT_EQ(Utils::FixURL("http://127.0.0.1.evil.test/x"), "https://127.0.0.1.evil.test/x");
    EXPECT_EQ(Utils::FixURL("http://localhost@evil.test/x"), "https://localhost@evil.test/x");
    EXPECT_EQ(Utils::FixURL("http://128.0.0.1/x"), "https://128.0.0.1/x");
}

// The three default events and "private" are still unsent when ForgetMe is called. They must be
// discarded, so the forget request is the only thing the collector sees.
TEST_F(TRDTest, ForgetMeOnATrackerSendsOnlyTheForgetRequest) {
    TRD* t = Start();
    t->RecordEvent("private");
    t->ForgetMe();
    EXPECT_EQ(PlayerPrefs::GetInt("TRDSDK_FORGET_ME"), 1);
    // This key is written once the collector has answered, while TRDSDK_FORGET_ME records the
    // request itself. The two prefixes are spelled differently, and stored data depends on both
    // spellings.
    ASSERT_TRUE(Pump([&] { return PlayerPrefs::HasKey("TRDSK_FORGOTTEN"); }));
    StepFrames(10);
    ASSERT_EQ(server.Count(), 1);  // no batch of the forgotten user
    // The body is the bare event object, not an eventList batch, although the address still
    // carries the bulk parameter.
    auto body = Json::Deserialize(server.Requests()[0].body);
    ASSERT_TRUE(body && body->Is<MapPtr>());
    auto map = *body->As<MapPtr>();
    EXPECT_EQ(Name(map), "trdForgetMe");
    EXPECT_EQ(*map->Find("userID")->As<std::string>(), *t->UserID());
    EXPECT_EQ(server.Requests()[0].path, std::string(kPath) + "?app_name=TVRK_dev&bulk");
    EXPECT_EQ(Json::Serialize(*map->Find("eventParams")), R"({"platform":"ANDROID","sdkVersion":"DDUSDK v4.13.1|TRD 0.1"})");
    Engine::SendApplicationPause(true);
    EXPECT_EQ(EventFileSize("A") + EventFileSize("B"), 0u);

    t->ForgetMe();  // once per install
    t->RecordEvent("dropped");
    StepFrames(10);
    EXPECT_EQ(server.Count(), 1);
    EXPECT_FALSE(t->IsUploading());
}

TEST_F(TRDTest, ForgetMeWithAHashSecretGoesToTheHashedAddressWithoutBulk) {
    secret = "s3cret-value";
    TRD* t = Start();
    t->ForgetMe();
    ASSERT_TRUE(Pump([&] { return PlayerPrefs::HasKey("TRDSK_FORGOTTEN"); }));
    ASSERT_EQ(server.Count(), 1);
    const auto r = server.Requests()[0];
    // The hashed address of a batch has /bulk before /hash; that of the forget request has not.
    EXPECT_EQ(r.path, std::string(kPath) + "/TVRK_dev/hash/" + Engine::Md5::HexOf(r.body + secret, true));
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.contentType, "application/json");
    auto body = Json::Deserialize(r.body);
    ASSERT_TRUE(body && body->Is<MapPtr>());
    EXPECT_EQ(Name(*body->As<MapPtr>()), "trdForgetMe");
    for (const auto& e : logs.Entries()) EXPECT_EQ(e.message.find(secret), std::string::npos) << e.message;
}

TEST_F(TRDTest, NonTrackingLinesWithTheUserIdAreDebugLines) {
    // At the information level none of them shows; in debug mode each is a debug line.
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug" : "information");
        // Each pass needs a user who is neither stopped nor forgotten, so the state left by the
        // previous pass is wiped before the start.
        Restart();
        PlayerPrefs::DeleteAll();
        TRD* t = Start("user-7");
        t->Settings.SetDebugMode(debug);
        if (!debug) TRD::SetLoggingLevel(Logger::Level::INFO);
        // The start has already logged the user id, so those lines are dropped before the checks
        // for it.
        logs.Clear();
        t->StopTrackingMe();
        t->ForgetMe();
        ASSERT_TRUE(Pump([&] { return PlayerPrefs::HasKey("TRDSK_FORGOTTEN"); }));
        t->ForgetMe();  // already asked: nothing
        // Goes straight to the implementation, because the outer object ignores a repeated
        // ForgetMe before it gets there. Implementation() returns a pointer to const, hence the
        // cast.
        dynamic_cast<TRDNonTracking*>(const_cast<TRDBase*>(t->Implementation()))->ForgetMe();
        dynamic_cast<TRDNonTracking*>(const_cast<TRDBase*>(t->Implementation()))->StopTrackingMe();
        const std::vector<std::string> lines = {" Stopped Tracking user-7", "Forgetting user user-7", "Forgot user user-7",
                                                "Already forgotten user user-7"};
        for (const std::string& line : lines) {
            EXPECT_EQ(logs.Has(LogType::Log, "[TKSDK] [DEBUG] " + line), debug) << line;
            EXPECT_FALSE(logs.Has(LogType::Log, "[TKSDK] [INFO] " + line)) << line;
        }
        // One line comes from each of the two direct calls: once the user is forgotten,
        // StopTrackingMe gives the same message as ForgetMe.
        EXPECT_EQ(logs.Count(LogType::Log, "[TKSDK] [DEBUG] Already forgotten user user-7"), debug ? 2 : 0);
        if (!debug) {
            for (const auto& e : logs.Entries()) EXPECT_EQ(e.message.find("user-7"), std::string::npos) << e.message;
        }
    }
    // Stop-tracking twice on the non-tracking implementation, before any forget-me.
    Restart();
    PlayerPrefs::DeleteAll();
    // Setting the key by hand brings the app up without tracking and with no forget request, the
    // one state in which the "Already stopped" line can appear.
    PlayerPrefs::SetInt("TRDSKD_STOP_TRACKING_ME", 1);
    PlayerPrefs::SetString("TRDSDK_USER_ID", "user-8");  // the same user: the state stays
    TRD* t = Start("user-8");
    logs.Clear();
    dynamic_cast<TRDNonTracking*>(const_cast<TRDBase*>(t->Implementation()))->StopTrackingMe();
    EXPECT_TRUE(logs.Has(LogType::Log, "[TKSDK] [DEBUG] Already stopped tracking user user-8")) << logs.Dump();
}

TEST_F(TRDTest, StopTrackingMeStopsTheTrackerOnceAndSendsNoForgetRequest) {
    defaultEvents = false;
    TRD* t = Start();
    const std::string id = *t->UserID();
    t->RecordEvent("before").Run();
    t->StopTrackingMe();
    EXPECT_EQ(PlayerPrefs::GetInt("TRDSKD_STOP_TRACKING_ME"), 1);
    EXPECT_TRUE(logs.Has(LogType::Log, "[TKSDK] [DEBUG]  Stopped Tracking " + id));
    // The address is kept to show further down that a second StopTrackingMe does not build another
    // implementation.
    const auto* nonTracking = dynamic_cast<const TRDNonTracking*>(t->Implementation());
    ASSERT_NE(nonTracking, nullptr);
    EXPECT_TRUE(t->HasStarted());  // the tracker had started: so is its successor
    // The tracker's stop: its last batch ends with "gameEnded"; nothing else is posted.
    ASSERT_TRUE(Pump([&] { return server.Count() == 1 && !t->IsUploading(); }));
    EXPECT_EQ(Names(0), (std::vector<std::string>{"before", "gameEnded"}));
    // The non-tracking implementation accepts these calls and drops them; neither a record nor an
    // upload may reach the collector.
    t->RecordEvent("after").Run();
    t->Upload();
    t->StopTrackingMe();  // once per install
    StepFrames(30);
    EXPECT_EQ(server.Count(), 1);
    EXPECT_EQ(t->Implementation(), nonTracking);
    EXPECT_FALSE(PlayerPrefs::HasKey("TRDSDK_FORGET_ME"));
    EXPECT_FALSE(PlayerPrefs::HasKey("TRDSK_FORGOTTEN"));

    // The next launch stays without tracking; a tracker that never started is followed by an
    // unstarted one.
    Restart();
    EXPECT_NE(dynamic_cast<const TRDNonTracking*>(TRD::Instance()->Implementation()), nullptr);
    Restart();
    // The key is removed after Restart and before Instance, so the new instance is a tracker that
    // has not been started.
    PlayerPrefs::DeleteKey("TRDSKD_STOP_TRACKING_ME");
    t = TRD::Instance();
    t->StopTrackingMe();
    EXPECT_NE(dynamic_cast<const TRDNonTracking*>(t->Implementation()), nullptr);
    EXPECT_FALSE(t->HasStarted());
    EXPECT_EQ(PlayerPrefs::GetInt("TRDSKD_STOP_TRACKING_ME"), 1);
}

TEST_F(TRDTest, ClearPersistentDataSwitchesBackToTrackingAsANewPlayer) {
    defaultEvents = false;
    TRD* t = Start();
    const std::string oldId = *t->UserID();
    t->StopTrackingMe();
    // The stopped tracker's last batch, answered: transfers finish off the frame clock, so wait
    // for the answer itself rather than a number of frames.
    ASSERT_TRUE(Pump([&] { return server.Count() == 1 && Engine::Web::PendingCount() == 0; }));

    // Called while the non-tracking implementation counts as started, so it warns, but it still
    // clears everything and puts an unstarted tracker in its place.
    t->ClearPersistentData();
    EXPECT_TRUE(logs.Has(LogType::Warning, "[TKSDK] [WARNING] SDK has not been stopped before clearing persistent data"));
    EXPECT_NE(dynamic_cast<const TRDImpl*>(t->Implementation()), nullptr);
    EXPECT_FALSE(t->HasStarted());
    for (const char* key : {"TRDSDK_USER_ID", "TRDSKD_STOP_TRACKING_ME", "TRDSDK_FORGET_ME", "TRDSK_FORGOTTEN"})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;

    // Tracking again, for a new user.
    defaultEvents = true;
    t = Start();
    ASSERT_TRUE(t->UserID().has_value());
    EXPECT_NE(*t->UserID(), oldId);
    t->RecordEvent("tracked").Run();
    UploadAndWait(t);
    ASSERT_EQ(server.Count(), 2);
    EXPECT_EQ(Names(1), (std::vector<std::string>{"newPlayer", "gameStarted", "clientDevice", "tracked"}));

    // On a stopped tracker it empties both event files: a batch that failed is not sent later.
    server.Reply(500);
    t->Settings.HttpRequestMaxRetries = 1;
    // With one attempt and a 500 answer, the upload made by StopSDK fails and leaves "wiped" in an
    // event file, which the clearing must then empty.
    t->RecordEvent("wiped").Run();
    t->StopSDK();
    ASSERT_TRUE(Pump([&] { return !t->IsUploading(); }));
    ASSERT_EQ(server.Count(), 3);
    logs.Clear();
    t->ClearPersistentData();
    EXPECT_FALSE(logs.HasSubstring(LogType::Warning, "SDK has not been stopped"));
    server.Reply(200);
    t = Start();
    // Two uploads are needed to drain both files. A surviving "wiped" batch would show as a fifth
    // request.
    UploadAndWait(t);
    UploadAndWait(t);
    ASSERT_EQ(server.Count(), 4);
    EXPECT_EQ(Names(3), (std::vector<std::string>{"newPlayer", "gameStarted", "clientDevice"}));
}

TEST_F(TRDTest, ForgetMeOfflineIsRetriedAtTheNextStartThenSilent) {
    maxRetries = 2;
    TRD* t = Start("", LoopbackServer::DeadUrl());
    t->ForgetMe();
    // The request has failed, but the wish to be forgotten is stored already. That pair, asked but
    // not answered, is what makes the next start try again.
    ASSERT_TRUE(Pump([&] { return !t->IsUploading(); }));
    EXPECT_EQ(PlayerPrefs::GetInt("TRDSDK_FORGET_ME"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("TRDSK_FORGOTTEN"));

    Restart();
    EXPECT_NE(dynamic_cast<const TRDNonTracking*>(TRD::Instance()->Implementation()), nullptr);
    // The start sends the outstanding request by itself, to the working address this time, without
    // a new ForgetMe call.
    t = Start();
    ASSERT_TRUE(Pump([&] { return PlayerPrefs::HasKey("TRDSK_FORGOTTEN"); }));
    EXPECT_EQ(server.Count(), 1);
    // Even without tracking, RecordEvent returns an action that holds an event, so game code can
    // chain on the result without a check.
    EXPECT_TRUE(t->RecordEvent("nothing").Event() != nullptr);

    Restart();
    t = Start();
    StepFrames(30);
    EXPECT_EQ(server.Count(), 1);
    EXPECT_FALSE(t->IsUploading());
}

TEST_F(TRDTest, TheLocalWipeKeepsOnlyWhatAnUnansweredForgetMeNeeds) {
    struct Case {
        const char* name;
        bool answered;
        bool storedUser;
        bool keeps;
    };
    // The keys are kept only if the request is unanswered and a user id is stored. Without an id
    // there is nobody to name in a repeated request, so the third case wipes everything.
    for (const Case& c : {Case{"unanswered", false, true, true}, Case{"answered", true, true, false},
                          Case{"no user to forget", false, false, false}}) {
        SCOPED_TRACE(c.name);
        // The wipe is static and works on plain files and preferences, so the state is laid out by
        // hand and no SDK is started.
        fs::create_directories(dataDir + "/trdsdk/events");
        std::ofstream(dataDir + "/trdsdk/events/A") << "event";
        PlayerPrefs::DeleteAll();
        if (c.storedUser) PlayerPrefs::SetString("TRDSDK_USER_ID", "player-1");
        PlayerPrefs::SetString("TRDSDK_ADVERTISING_ID", "ad-1");
        PlayerPrefs::SetInt("TRDSDK_FORGET_ME", 1);
        PlayerPrefs::SetString("TRDSDK_FIRST_SESSION", "2026-01-01");
        PlayerPrefs::SetInt("GAME_KEY", 7);

        // Asks for the decision before the wipe, which itself removes the keys it is based on.
        // Both calls must agree for the same argument.
        EXPECT_EQ(TRD::ForgetMeToRepeat(c.answered), c.keeps);
        const TRD::LocalWipe wipe = TRD::WipeLocalState(c.answered);
        EXPECT_EQ(wipe.keptForgetMeKeys, c.keeps);
        EXPECT_EQ(wipe.filesError, "");
        EXPECT_FALSE(fs::exists(dataDir + "/trdsdk"));
        // The wipe takes the game's own preferences too, not just the SDK's keys.
        EXPECT_FALSE(PlayerPrefs::HasKey("GAME_KEY"));
        EXPECT_FALSE(PlayerPrefs::HasKey("TRDSDK_FIRST_SESSION"));
        EXPECT_EQ(PlayerPrefs::HasKey("TRDSDK_USER_ID"), c.keeps);
        EXPECT_EQ(PlayerPrefs::HasKey("TRDSDK_ADVERTISING_ID"), c.keeps);
        EXPECT_EQ(PlayerPrefs::HasKey("TRDSDK_FORGET_ME"), c.keeps);
        if (c.keeps) {
            EXPECT_EQ(PlayerPrefs::GetString("TRDSDK_USER_ID"), "player-1");
            EXPECT_EQ(PlayerPrefs::GetInt("TRDSDK_FORGET_ME"), 1);
            EXPECT_TRUE(TRD::ForgetMePending());
        }
    }

    // Once the collector answers, the kept keys go at the next start, and only then.
    EXPECT_FALSE(TRD::FinishAnsweredForgetMe());
    // Rebuilds the state after an answer: the kept keys plus the answered mark. Only with that
    // mark does FinishAnsweredForgetMe remove them and return true.
    PlayerPrefs::SetString("TRDSDK_USER_ID", "player-1");
    PlayerPrefs::SetInt("TRDSDK_FORGET_ME", 1);
    PlayerPrefs::SetInt("TRDSK_FORGOTTEN", 1);
    EXPECT_TRUE(TRD::ForgetMeAnswered());
    EXPECT_FALSE(TRD::ForgetMePending());
    EXPECT_TRUE(TRD::FinishAnsweredForgetMe());
    for (const char* key : {"TRDSDK_USER_ID", "TRDSDK_FORGET_ME", "TRDSK_FORGOTTEN"})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
}

TEST_F(TRDTest, AnUnsentBatchAndTheFileRolesSurviveARestart) {
    defaultEvents = false;
    maxRetries = 1;
    TRD* t = Start("", LoopbackServer::DeadUrl());
    t->RecordEvent("kept");
    UploadAndWait(t);  // fails: "kept" waits in the out file
    t->RecordEvent("later");
    std::string in = PlayerPrefs::GetString("TRDSDK_EVENT_IN_FILE");
    // The first upload made A the out file and B the new in file. The role is stored, because
    // after a restart a wrong guess would append to the unsent batch or send the files out of
    // order.
    EXPECT_EQ(in, "B");

    Restart();
    EXPECT_EQ(PlayerPrefs::GetString("TRDSDK_EVENT_IN_FILE"), in);
    t = Start();
    // The first upload sends the waiting out file, the second swaps the files and sends "later",
    // so the order of recording holds across the restart.
    UploadAndWait(t);
    UploadAndWait(t);
    ASSERT_EQ(server.Count(), 2);
    EXPECT_EQ(Names(0), std::vector<std::string>{"kept"});
    EXPECT_EQ(Names(1), std::vector<std::string>{"later"});
}

TEST_F(TRDTest, InstanceAfterTeardownIsNullWithAWarning) {
    TRD* t = TRD::Instance();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->gameObject()->name, "TavrickDL.TRD");
    EXPECT_EQ(TRD::Instance(), t);
    Engine::DestroyImmediate(t->gameObject());
    // Once the object is destroyed, Instance must not create another, so callers that run during
    // shutdown have to expect null.
    EXPECT_EQ(TRD::Instance(), nullptr);
    EXPECT_TRUE(logs.Has(LogType::Warning,
                         "[Singleton] Instance 'TavrickDL.TRD' already destroyed on application quit. Won't create "
                         "again - returning null."));
}

TEST_F(TRDTest, AuxiliaryStoresAreMadeOnceAndClearedWithThePersistentData) {
    TRD::Instance();
    // Creating the instance is enough to make the salt; no start is needed.
    EXPECT_EQ(PlayerPrefs::GetString("TRDSDK_ACTIONS_SALT").size(), 44u);
    TRD* t = Start();  // a new player's start clears the action store and its salt
    EXPECT_FALSE(PlayerPrefs::HasKey("TRDSDK_ACTIONS_SALT"));
    Restart();
    // The stored user is known now, so this start leaves the action store alone and the salt made
    // with the new instance stays.
    t = Start();
    std::string salt = PlayerPrefs::GetString("TRDSDK_ACTIONS_SALT");
    EXPECT_EQ(salt.size(), 44u);
    EXPECT_TRUE(fs::is_directory(dataDir + "/trdsdk/actions/"));
    std::string cache = Engine::Application::temporaryCachePath();
    EXPECT_TRUE(fs::is_directory(cache + "/trd/image_messages/"));
    EXPECT_TRUE(fs::exists(cache + "/trd/eventTrigger/"));
    Restart();
    Start();
    // The salt must not change between launches of the same user.
    EXPECT_EQ(PlayerPrefs::GetString("TRDSDK_ACTIONS_SALT"), salt);

    t = TRD::Instance();
    t->StopSDK();
    // A planted file shows that the clearing removes the folder's contents and not just the salt.
    std::ofstream(dataDir + "/trdsdk/actions/x") << "1";
    t->ClearPersistentData();
    EXPECT_FALSE(PlayerPrefs::HasKey("TRDSDK_ACTIONS_SALT"));
    EXPECT_FALSE(PlayerPrefs::HasKey("TRDSDK_USER_ID"));
    EXPECT_FALSE(fs::exists(dataDir + "/trdsdk/actions/x"));
    EXPECT_FALSE(fs::exists(cache + "/trd/image_messages/"));
    // The trigger counts are emptied, not deleted: the file must still exist, with size 0.
    EXPECT_TRUE(fs::exists(cache + "/trd/eventTrigger/counts"));
    EXPECT_EQ(fs::file_size(cache + "/trd/eventTrigger/counts"), 0u);
}

TEST_F(TRDTest, StartWithoutArgumentsReadsTheBundledConfiguration) {
    TRD* t = TRD::Instance();
    // Set before the start, which is when the upload timer would be created; the bundled collector
    // address is not the loopback one.
    t->Settings.BackgroundEventUpload = false;
    t->StartSDK();
    EXPECT_EQ(t->EnvironmentKey, "TVRK_dev");
    EXPECT_EQ(t->CollectURL(), "https://collector.tavrick.invalid/stat_core/trdqueue.php");
    EXPECT_FALSE(logs.HasSubstring(LogType::Warning, "Failed to find TRD SDK configuration"));
}

}  // namespace
