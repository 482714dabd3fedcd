#include "eventsdk/TRDImpl.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "eventsdk/TRDNonTracking.h"
#include "tests/eventsdk/TRDFixture.h"

using namespace TavrickDL;
using namespace TavrickDL::Testing;
using Engine::LogType;

namespace {

class TRDImplTest : public TRDTest {
protected:
    std::string EventsDir() const { return dataDir + "/trdsdk/events/"; }
    static std::string Prefix(uint32_t n) {
        return std::string{static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF),
                           static_cast<char>((n >> 16) & 0xFF), static_cast<char>((n >> 24) & 0xFF)};
    }
    std::string FileBytes(const std::string& name) const {
        std::ifstream in(EventsDir() + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void AppendToFile(const std::string& name, const std::string& bytes) const {
        std::ofstream(EventsDir() + name, std::ios::binary | std::ios::app) << bytes;
    }
    /// Name and parameters (as JSON text) of the records waiting in the store, taken out.
    std::vector<std::pair<std::string, std::string>> StoredEvents(TRD* t) {
        std::vector<std::pair<std::string, std::string>> out;
        for (const std::string& text : TakeStored(t)) {
            auto record = Json::Deserialize(text);
            EXPECT_TRUE(record && record->Is<MapPtr>()) << text;
            if (!record || !record->Is<MapPtr>()) continue;
            const MapPtr& map = *record->As<MapPtr>();
            out.emplace_back(Name(map), *Json::Serialize(*map->Find("eventParams")));
        }
        return out;
    }
    /// Stops, and waits for the stop's last upload, so the store is empty afterwards.
    void StopAndWait(TRD* t) {
        t->StopSDK();
        ASSERT_TRUE(Pump([&] { return !t->IsUploading(); }));
    }
    /// Starts again with the default events and takes what the start recorded.
    std::vector<std::pair<std::string, std::string>> StartWithDefaultEvents(TRD*& t) {
        defaultEvents = true;
        t = Start();
        return StoredEvents(t);
    }
    /// Runs this test's child recording until killed after `killAfter` returned records, with
    /// its first upload held at the collector; then restarts and checks what arrived.
    /// At least `waitingFiles` waiting files are left by the kill.
    void KillDuringUploadThenRestart(int killAfter, int waitingFiles);
    static std::string Params(const std::string& own) {
        return "{" + own + (own.empty() ? "" : ",") + R"("platform":"ANDROID","sdkVersion":"DDUSDK v4.13.1|TRD 0.1"})";
    }
};

TEST_F(TRDImplTest, ARecordReachesTheFileBeforeRecordEventReturns) {
    defaultEvents = false;
    TRD* t = Start();
    t->RecordEvent("crash_hint").Run();
    // Nothing paused or flushed: a process killed now keeps the record.
    std::string bytes = FileBytes("A");
    ASSERT_GT(bytes.size(), 4u);
    EXPECT_EQ(bytes.substr(0, 4), Prefix(static_cast<uint32_t>(bytes.size() - 4)));
    EXPECT_TRUE(Json::IsValid(bytes.substr(4)));
    EXPECT_NE(bytes.find(R"("eventName":"crash_hint")"), std::string::npos);
}

TEST_F(TRDImplTest, ARecordTornByAKillIsCutOffAndTheNextSessionsRecordsAllGoOut) {
    defaultEvents = false;
    TRD* t = Start();
    t->RecordEvent("before_1").Run();
    t->RecordEvent("before_2").Run();
    Restart();
    // The kill cut the third record short.
    AppendToFile("A", Prefix(300) + R"({"eventName":"torn","eventPar)");

    t = Start();
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "[TKSDK] [WARNING] Event Store in file ends in a torn record"));
    t->RecordEvent("after_1").Run();
    t->RecordEvent("after_2").Run();
    UploadAndWait(t);
    ASSERT_EQ(server.Count(), 1);
    EXPECT_TRUE(Json::IsValid(server.Requests()[0].body));
    EXPECT_EQ(Names(0), (std::vector<std::string>{"before_1", "before_2", "after_1", "after_2"}));
    EXPECT_EQ(logs.CountOfType(LogType::Error), 0) << logs.Dump();
}

TEST_F(TRDImplTest, AStoredRecordThatIsNotJsonIsDroppedAndTheOthersGoOut) {
    defaultEvents = false;
    TRD* t = Start();
    t->RecordEvent("kept_1").Run();
    Restart();
    // Whole frames around texts that are not JSON: the collector would refuse the batch.
    const std::string broken = R"({"eventName":"half")";
    const std::string garbage = "\xff\xfe";
    AppendToFile("A", Prefix(static_cast<uint32_t>(broken.size())) + broken + Prefix(2) + garbage);

    t = Start();
    t->RecordEvent("kept_2").Run();
    server.Reply(400);  // were one bad record sent, the whole batch would be cleared
    server.SetResponder([](const LoopbackServer::Received& r, int) {
        return std::make_pair(Json::IsValid(r.body) ? 200 : 400, std::string());
    });
    UploadAndWait(t);
    ASSERT_EQ(server.Count(), 1);
    EXPECT_EQ(Names(0), (std::vector<std::string>{"kept_1", "kept_2"}));
    EXPECT_TRUE(logs.Has(LogType::Warning, "[TKSDK] [WARNING] Dropping 2 stored events that are not valid JSON."));

    // A batch of nothing but damaged records is cleared without a request.
    Restart();
    AppendToFile(PlayerPrefs::GetString("TRDSDK_EVENT_IN_FILE"), Prefix(3) + "{{{");
    t = Start();
    UploadAndWait(t);
    UploadAndWait(t);
    EXPECT_EQ(server.Count(), 1);
    EXPECT_TRUE(logs.Has(LogType::Warning, "[TKSDK] [WARNING] Dropping 1 stored event that is not valid JSON."));
}

TEST_F(TRDImplTest, AnEventFolderThatCannotBeMadeFallsBackToMemoryWithItsWarnings) {
    struct Case {
        const char* label;
        std::function<void(const std::string& dataDir)> spoil;
        const char* warning;
    };
    const Case cases[] = {
        {"a file where the folder should be",
         [](const std::string& d) {
             fs::create_directories(d + "/trdsdk");
             std::ofstream(d + "/trdsdk/events") << "x";
         },
         "[TKSDK] [WARNING] Event store path unwritable, event caching disabled."},
        {"an event file that cannot be opened",
         [](const std::string& d) { fs::create_directories(d + "/trdsdk/events/A"); },
         "[TKSDK] [WARNING] Failed to access event store path, event caching disabled."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Restart();
        fs::remove_all(dataDir + "/trdsdk");
        c.spoil(dataDir);
        logs.Clear();
        int before = server.Count();
        TRD* t = Start();
        EXPECT_TRUE(logs.Has(LogType::Warning, c.warning)) << logs.Dump();
        EXPECT_FALSE(t->Settings.UseEventStore);
        t->RecordEvent("kept").Run();
        UploadAndWait(t);
        ASSERT_EQ(server.Count(), before + 1);
        EXPECT_EQ(Names(before).back(), "kept");
        EXPECT_FALSE(logs.HasSubstring(LogType::Error, "Event Store not initialised")) << logs.Dump();
        t->Settings.UseEventStore = true;
    }
}

TEST_F(TRDImplTest, StopSDKRecordsTheEndCancelsTheTimerAndUploadsOnceMore) {
    backgroundUpload = true;
    defaultEvents = false;
    TRD* t = Start();
    StepFrames(2);  // the timer's first call: nothing stored yet
    ASSERT_TRUE(Pump([&] { return !t->IsUploading(); }));
    ASSERT_EQ(server.Count(), 0);
    t->RecordEvent("played").Run();
    logs.Clear();
    t->StopSDK();
    EXPECT_FALSE(t->HasStarted());
    EXPECT_TRUE(logs.Has(LogType::Log, "[TKSDK] [INFO] Stopping TRD SDK"));
    ASSERT_TRUE(Pump([&] { return server.Count() == 1 && !t->IsUploading(); }));
    EXPECT_EQ(Names(0), (std::vector<std::string>{"played", "gameEnded"}));
    EXPECT_EQ(Number(Records(0)[1]), 2);

    // The timer is gone: two more minutes bring no upload, and no complaint that the SDK stopped.
    logs.Clear();
    StepSeconds(125);
    StepFrames(5);
    EXPECT_EQ(server.Count(), 1);
    EXPECT_EQ(logs.CountOfType(LogType::Error), 0) << logs.Dump();

    t->StopSDK();
    EXPECT_TRUE(logs.Has(LogType::Log, "[TKSDK] [DEBUG] SDK not running"));
    t->RecordEvent("late").Run();
    EXPECT_TRUE(logs.Has(LogType::Error, "[TKSDK] [ERROR] You must first start the SDK via the StartSDK method"));

    // A start after the stop sends the start's default events again.
    EXPECT_EQ(StartWithDefaultEvents(t).front().first, "gameStarted");
}

TEST_F(TRDImplTest, APushNotificationMapsItsPayloadFields) {
    defaultEvents = false;
    TRD* t = Start();
    struct Case {
        const char* label;
        ParamMap payload;
        std::string params;  // own parameters of "notificationOpened"
        const char* error;
    };
    const Case cases[] = {
        {"every field, numbers as texts",
         {{"_dlId", "17"}, {"_dlName", "Sale"}, {"_dlCampaign", 5}, {"_dlCohort", "6"}, {"_dlCommunicationSender", "crm"},
          {"_dlLaunch", "true"}},
         R"("notificationId":17,"notificationName":"Sale","campaignId":5,"cohortId":6,"communicationSender":"crm",)"
         R"("communicationState":"OPEN","notificationLaunch":true)",
         nullptr},
        {"a sender without campaign or cohort is left out",
         {{"_dlCommunicationSender", "crm"}, {"_dlId", 1LL}, {"_dlLaunch", false}},
         R"("notificationId":1,"notificationLaunch":false,"communicationState":"OPEN")", nullptr},
        {"only a cohort", {{"_dlCohort", 9}, {"_dlCommunicationSender", "crm"}},
         R"("cohortId":9,"communicationSender":"crm","communicationState":"OPEN")", nullptr},
        {"nothing", {}, R"("communicationState":"OPEN")", nullptr},
        {"a number that does not parse keeps what came before it",
         {{"_dlName", "n"}, {"_dlCampaign", "abc"}, {"_dlId", 3}},
         R"("notificationId":3,"notificationName":"n")",
         "[TKSDK] [ERROR] Error parsing push notification payload. Input string was not in a correct format."},
        {"a launch flag that is not a flag", {{"_dlLaunch", "maybe"}}, "",
         "[TKSDK] [ERROR] Error parsing push notification payload. String was not recognized as a valid Boolean."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        logs.Clear();
        t->RecordPushNotification(c.payload);
        EXPECT_TRUE(logs.HasSubstring(LogType::Log, "[TKSDK] [DEBUG] Received push notification: {"));
        auto events = StoredEvents(t);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].first, "notificationOpened");
        EXPECT_EQ(events[0].second, Params(c.params));
        if (c.error) {
            EXPECT_TRUE(logs.Has(LogType::Error, c.error)) << logs.Dump();
        } else {
            EXPECT_EQ(logs.CountOfType(LogType::Error), 0) << logs.Dump();
        }
    }

    // Before the start it is held, and recorded first with the next session's default events.
    StopAndWait(t);
    t->RecordPushNotification({{"_dlId", 4}});
    EXPECT_TRUE(TakeStored(t).empty());
    auto events = StartWithDefaultEvents(t);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0], std::make_pair(std::string("notificationOpened"),
                                        Params(R"("notificationId":4,"communicationState":"OPEN")")));
    EXPECT_EQ(events[1].first, "gameStarted");

    // Without tracking it is ignored.
    const int sent = server.Count() + 1;  // the stopped tracker's last batch
    t->StopTrackingMe();
    ASSERT_TRUE(Pump([&] { return server.Count() == sent; }));
    t->RecordPushNotification({{"_dlId", 5}});
    t->Upload();
    StepFrames(5);
    EXPECT_EQ(server.Count(), sent);
}

TEST_F(TRDImplTest, IdentifierSettersRecordWhatChangesWhileStarted) {
    defaultEvents = false;
    TRD* t = Start();

    // Cross-game user id: stored, and registered with an event while started.
    t->SetCrossGameUserID("");
    EXPECT_TRUE(logs.Has(LogType::Warning, "[TKSDK] [WARNING] CrossGameUserID cannot be null or empty"));
    EXPECT_FALSE(t->CrossGameUserID().has_value());
    t->SetCrossGameUserID("cg-1");
    EXPECT_EQ(t->CrossGameUserID(), "cg-1");
    EXPECT_EQ(PlayerPrefs::GetString("TRDSDK_CROSS_GAME_USER_ID"), "cg-1");
    t->SetCrossGameUserID("");
    EXPECT_EQ(t->CrossGameUserID(), "cg-1");
    EXPECT_EQ(StoredEvents(t), (std::vector<std::pair<std::string, std::string>>{
                                   {"trdRegisterCrossGameUserID", Params(R"("trdCrossGameUserID":"cg-1")")}}));

    // The two notification identifiers: an event for each new value, none for an empty or the same one.
    struct Setter {
        const char* key;
        void (TRD::*set)(std::string_view);
        std::string (TRD::*get)() const;
    };
    for (const Setter& s : {Setter{"androidRegistrationID", &TRD::SetAndroidRegistrationID, &TRD::AndroidRegistrationID},
                            Setter{"pushNotificationToken", &TRD::SetPushNotificationToken, &TRD::PushNotificationToken}}) {
        SCOPED_TRACE(s.key);
        for (const char* value : {"v1", "v1", "", "v2"}) (t->*s.set)(value);
        EXPECT_EQ((t->*s.get)(), "v2");
        const std::string own = std::string("\"") + s.key + "\":";
        EXPECT_EQ(StoredEvents(t), (std::vector<std::pair<std::string, std::string>>{
                                       {"notificationServices", Params(own + "\"v1\"")},
                                       {"notificationServices", Params(own + "\"v2\"")}}));
    }

    // Stopped: the values are kept without events, and the next start's "gameStarted" carries them.
    StopAndWait(t);
    t->SetCrossGameUserID("cg-2");
    t->SetAndroidRegistrationID("a-3");
    t->SetPushNotificationToken("p-3");
    EXPECT_TRUE(TakeStored(t).empty());
    auto events = StartWithDefaultEvents(t);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0], std::make_pair(std::string("gameStarted"),
                                        Params(R"("clientVersion":"1.0.0","trdCrossGameUserID":"cg-2",)"
                                               R"("pushNotificationToken":"p-3","androidRegistrationID":"a-3")")));

    // Without tracking the setters keep plain values and record nothing.
    t->StopTrackingMe();
    ASSERT_NE(dynamic_cast<const TRDNonTracking*>(t->Implementation()), nullptr);
    t->SetPushNotificationToken("p-4");
    t->SetAndroidRegistrationID("a-4");
    t->SetCrossGameUserID("cg-4");
    EXPECT_EQ(t->PushNotificationToken(), "p-4");
    EXPECT_EQ(t->AndroidRegistrationID(), "a-4");
    EXPECT_EQ(t->CrossGameUserID(), "cg-4");
    EXPECT_EQ(PlayerPrefs::GetString("TRDSDK_CROSS_GAME_USER_ID"), "cg-2");
}

// What a burst of records needs from the texts the collector received: the values of one
// number member, in the order they were posted.
std::vector<int64_t> Numbers(const std::string& body, std::string_view member) {
    std::vector<int64_t> out;
    const std::string key = "\"" + std::string(member) + "\":";
    for (size_t at = body.find(key); at != std::string::npos; at = body.find(key, at + 1))
        out.push_back(std::strtoll(body.c_str() + at + key.size(), nullptr, 10));
    return out;
}

// Every numbered record reached the collector once and in order, each with its event number.
void ExpectEachNumberedRecordOnceInOrder(const std::vector<Engine::Testing::LoopbackServer::Received>& requests,
                                         int count) {
    std::vector<int64_t> indices, numbers;
    for (const auto& r : requests) {
        for (int64_t i : Numbers(r.body, "pr_i")) indices.push_back(i);
        for (int64_t n : Numbers(r.body, "eventNumber")) numbers.push_back(n);
    }
    ASSERT_EQ(indices.size(), static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        ASSERT_EQ(indices[i], i) << "at " << i;
        ASSERT_EQ(numbers[i], i + 1) << "at " << i;
    }
}

GameEventTRD Numbered(int64_t i) {
    GameEventTRD e("burst");
    e.AddParam("pr_i", Value(static_cast<long long>(i))).AddParam("pr_pad", std::string(300, 'x'));
    return e;
}

TEST_F(TRDImplTest, ABurstWithTheCollectorReachableArrivesWholeOnceAndInOrder) {
    defaultEvents = false;
    backgroundUpload = true;  // the timer sends the rest below a quarter of the cap
    TRD* t = Start();
    constexpr int kEvents = 10000;
    int recorded = 0;
    // 10,000 events over 10 s of frames, 17 a frame.
    for (int frame = 0; frame < 600; ++frame) {
        for (int k = 0; k < 17 && recorded < kEvents; ++k) t->RecordEvent(Numbered(recorded++)).Run();
        Engine::Web::WaitForActivity(0.005);
        Step();
    }
    ASSERT_EQ(recorded, kEvents);
    ASSERT_TRUE(Pump([&] { return EventFileSize("A") == 0 && EventFileSize("B") == 0 && !t->IsUploading(); }, 4000));

    ExpectEachNumberedRecordOnceInOrder(server.Requests(), kEvents);
    if (HasFatalFailure()) return;
    EXPECT_GT(server.Count(), 20);  // in batches as the in file filled, not once a minute
    EXPECT_FALSE(logs.HasSubstring(LogType::Warning, "dropped"));
    EXPECT_EQ(logs.CountOfType(LogType::Error), 0) << logs.Dump();
}

TEST_F(TRDImplTest, WithTheCollectorDownTheStoreKeepsItsTotalLimitAndCountsWhatItDropsOnceAMinute) {
    defaultEvents = false;
    backgroundUpload = true;
    TRD* t = Start("", LoopbackServer::DeadUrl());
    constexpr int64_t kLimit = 3 * 1048576;
    t->Settings.EventStoreMaxBytes = kLimit;
    // The reports so far: the count of each and the time it was logged.
    std::vector<std::pair<int64_t, double>> reports;
    size_t seen = 0;
    auto collect = [&] {
        auto entries = logs.Entries();
        for (; seen < entries.size(); ++seen) {
            const std::string& m = entries[seen].message;
            const std::string tail = " events dropped: event store full";
            const std::string head = "[TKSDK] [WARNING] ";
            if (entries[seen].type != LogType::Warning || m.size() < head.size() + tail.size() ||
                m.compare(0, head.size(), head) != 0 || m.compare(m.size() - tail.size(), tail.size(), tail) != 0)
                continue;
            reports.emplace_back(std::strtoll(m.c_str() + head.size(), nullptr, 10), Engine::Time::realtimeSinceStartup);
        }
    };
    // Three minutes of records, ten every quarter of a second, then two quiet minutes. The
    // record calls say which records were dropped.
    int recorded = 0;
    int64_t droppedActions = 0;
    for (int frame = 0; frame < 4 * 60 * 5; ++frame) {
        if (frame < 4 * 60 * 3)
            for (int k = 0; k < 10; ++k) droppedActions += t->RecordEvent(Numbered(recorded++)).Dropped() ? 1 : 0;
        Engine::Web::WaitForActivity(0.005);
        Step(0.25f);
        collect();
    }

    const int kept = t->EventNumber;
    EXPECT_LE(StoredBytes(), static_cast<uintmax_t>(kLimit));
    EXPECT_GE(StoredBytes(), static_cast<uintmax_t>(kLimit) - 1000u);
    int waiting = 0;
    for (const auto& entry : fs::directory_iterator(EventsDir()))
        waiting += EventStore::QueuedFileSequence(entry.path().filename().string()) != 0;
    EXPECT_GE(waiting, 1);
    int64_t dropped = 0;
    for (size_t i = 0; i < reports.size(); ++i) {
        dropped += reports[i].first;
        if (i) {
            EXPECT_GE(reports[i].second - reports[i - 1].second, 60.0 - 1e-6);
        }
    }
    EXPECT_GT(kept, 3000);
    EXPECT_EQ(dropped, recorded - kept);
    EXPECT_EQ(droppedActions, recorded - kept);
    EXPECT_EQ(dynamic_cast<const TRDImpl*>(t->Implementation())->DroppedEvents(), recorded - kept);
    EXPECT_GE(reports.size(), 2u);
    EXPECT_LE(reports.size(), 6u);
    EXPECT_FALSE(logs.HasSubstring(LogType::Warning, "Event store full"));

    // The kept records, the waiting batch first and then the files in turn, carry the numbers
    // 1 to `kept`.
    std::vector<int64_t> numbers;
    for (int file = 0; file < 10 && StoredBytes() > 0; ++file)
        for (const std::string& r : TakeStored(t))
            for (int64_t n : Numbers(r, "eventNumber")) numbers.push_back(n);
    ASSERT_EQ(numbers.size(), static_cast<size_t>(kept));
    for (int i = 0; i < kept; ++i) ASSERT_EQ(numbers[i], i + 1) << "at " << i;
}

TEST_F(TRDImplTest, AnUploadWorksOffTheWaitingFilesAndTheRecordsAfterThemAtOnce) {
    defaultEvents = false;
    TRD* t = Start();  // no upload timer: every request below is the SDK's own
    EventStore& store = const_cast<TRDImpl*>(dynamic_cast<const TRDImpl*>(t->Implementation()))->Store();
    // The upload the first quarter starts waits at the collector while two more in files fill;
    // then a few records, far from the next quarter.
    server.Hold();
    int recorded = 0;
    while (store.QueuedFiles() < 2 && recorded < 10000) t->RecordEvent(Numbered(recorded++)).Run();
    for (int k = 0; k < 10; ++k) t->RecordEvent(Numbered(recorded++)).Run();
    ASSERT_TRUE(Pump([&] { return server.Count() == 1; }));
    server.Release();
    ASSERT_TRUE(Pump([&] { return !t->IsUploading(); }));
    EXPECT_EQ(StoredBytes(), 0u);
    EXPECT_EQ(server.Count(), 4);  // the quarter, the two waiting files, the rest
    std::vector<int64_t> indices;
    for (const auto& r : server.Requests())
        for (int64_t i : Numbers(r.body, "pr_i")) indices.push_back(i);
    ASSERT_EQ(indices.size(), static_cast<size_t>(recorded));
    for (int i = 0; i < recorded; ++i) ASSERT_EQ(indices[i], i) << "at " << i;
}

TEST_F(TRDImplTest, ACollectorRefusingConnectionsForAMinuteGetsEveryEventOnceWhenItAccepts) {
    defaultEvents = false;
    backgroundUpload = true;
    LoopbackServer::RefusingPort down;
    TRD* t = Start("", down.Url(kPath));
    // 10,000 events over a minute of the game's time, 42 every quarter of a second.
    constexpr int kEvents = 10000;
    int recorded = 0, dropped = 0;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        for (int k = 0; k < 42 && recorded < kEvents; ++k) dropped += t->RecordEvent(Numbered(recorded++)).Dropped();
        Engine::Web::WaitForActivity(0.005);
        Step(0.25f);
    }
    ASSERT_EQ(recorded, kEvents);
    EXPECT_EQ(dropped, 0);
    EXPECT_GT(StoredBytes(), 8u * 1048576u);  // held in several files
    EXPECT_TRUE(logs.Has(LogType::Warning, "[TKSDK] [WARNING] Event upload failed - try again later."));

    // The collector comes back on the same address: the timer's next upload sends the backlog,
    // file after file without waiting for the timer again.
    LoopbackServer up(down.Open());
    ASSERT_NE(up.Port(), 0);
    // The game's time runs on while the batches travel, so the bound is generous: the timer's
    // minute and then the drain, which takes as long as the machine needs.
    ASSERT_TRUE(StepUntil(
        [&] {
            Engine::Web::WaitForActivity(0.005);
            return StoredBytes() == 0 && !t->IsUploading();
        },
        4 * 600, 0.25f));

    ExpectEachNumberedRecordOnceInOrder(up.Requests(), kEvents);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(logs.HasSubstring(LogType::Warning, "dropped"));
    EXPECT_EQ(logs.CountOfType(LogType::Error), 0) << logs.Dump();
}

// The child's side of the kill test below, run by the test binary itself with the parent's
// data folder and collector: records numbered events in frames and writes each number to the
// report pipe once its record call has returned, until the parent kills it.
void RecordUntilKilled(const char* dataDir, const char* collector, int reportFd) {
    Engine::Application::SetPersistentDataPath(dataDir);
    PlayerPrefs::Reload();
    TRD* t = TRD::Instance();
    t->Settings.BackgroundEventUpload = false;
    t->Settings.OnFirstRunSendNewPlayerEvent = false;
    t->Settings.OnInitSendGameStartedEvent = false;
    t->Settings.OnInitSendClientDeviceEvent = false;
    ConfigurationTRD c;
    c.environmentKeyDev = "TVRK_dev";
    c.collectUrl = collector;
    t->StartSDK(c);
    int64_t i = 0;
    // Well below the total limit, so every record is kept; then frames until the kill.
    for (int frame = 0; frame < 200000; ++frame) {
        for (int k = 0; k < 25 && i < 4000; ++k, ++i) {
            t->RecordEvent(Numbered(i)).Run();
            const std::string line = std::to_string(i) + "\n";
            if (::write(reportFd, line.data(), line.size()) < 0) std::_Exit(3);
        }
        Engine::Web::WaitForActivity(0.001);
        Engine::Step(1.0f / 60.0f);
    }
    std::_Exit(2);  // not killed: the parent fails
}

void TRDImplTest::KillDuringUploadThenRestart(int killAfter, int waitingFiles) {
    if (const char* dir = std::getenv("TAVRICK_KILL_TEST_DIR")) {
        fs::remove_all(dataDir);  // the child's own folder: it works in the parent's
        RecordUntilKilled(dir, std::getenv("TAVRICK_KILL_TEST_COLLECTOR"), 3);
    }

    // The child: this test alone, in a process of its own, reporting on fd 3.
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    ::fcntl(report[0], F_SETFD, FD_CLOEXEC);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, report[1], 3);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const std::string filter =
        std::string("--gtest_filter=") + ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() +
        "." + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string exe = fs::read_symlink("/proc/self/exe").string();
    std::vector<std::string> env{"TAVRICK_KILL_TEST_DIR=" + dataDir, "TAVRICK_KILL_TEST_COLLECTOR=" + server.Url(kPath)};
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> envp, argv{const_cast<char*>(exe.c_str()), const_cast<char*>(filter.c_str()), nullptr};
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    server.Hold();  // the child's first upload stays under way
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, exe.c_str(), &actions, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(report[1]);
    struct Reap {
        pid_t pid;
        ~Reap() {
            if (pid > 0) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        }
    } reap{child};

    // Returned records, read from the pipe; the kill comes once an upload is under way and
    // records have gone on after it.
    std::string text;
    auto readReports = [&](int timeoutMs) {
        pollfd p{report[0], POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) return false;
        char buffer[4096];
        ssize_t n = ::read(report[0], buffer, sizeof(buffer));
        if (n > 0) text.append(buffer, static_cast<size_t>(n));
        return n > 0;
    };
    auto returned = [&] { return std::count(text.begin(), text.end(), '\n'); };
    bool underWay = false;
    for (int round = 0; round < 3000 && !underWay; ++round) {
        readReports(10);
        underWay = server.Count() == 1 && returned() > killAfter;
    }
    ASSERT_TRUE(underWay) << "records returned: " << returned() << ", requests: " << server.Count();
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    reap.pid = 0;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    while (readReports(0)) {
    }
    ::close(report[0]);
    server.Release();
    int waiting = 0;
    for (const auto& entry : fs::directory_iterator(EventsDir()))
        waiting += EventStore::QueuedFileSequence(entry.path().filename().string()) != 0;
    EXPECT_GE(waiting, waitingFiles);

    // The restart on the same folder sends what the killed process kept.
    defaultEvents = false;
    Restart();
    TRD* t = Start();
    for (int k = 0; k < 10 && StoredBytes() > 0; ++k) UploadAndWait(t);
    ASSERT_EQ(StoredBytes(), 0u);

    std::map<int64_t, int> sent;
    const auto requests = server.Requests();
    std::set<int64_t> inFlight;
    for (size_t r = 0; r < requests.size(); ++r) {
        const std::vector<int64_t> batch = Numbers(requests[r].body, "pr_i");
        EXPECT_TRUE(std::is_sorted(batch.begin(), batch.end())) << "request " << r;
        for (int64_t i : batch) {
            ++sent[i];
            if (r == 0) inFlight.insert(i);
        }
    }
    ASSERT_FALSE(inFlight.empty());
    std::istringstream lines(text);
    int64_t last = -1;
    for (std::string line; std::getline(lines, line);) {
        const int64_t i = std::stoll(line);
        EXPECT_EQ(i, last + 1);
        last = i;
        EXPECT_GE(sent[i], 1) << "record " << i << " returned but was lost";
    }
    for (const auto& [i, count] : sent) EXPECT_LE(count, inFlight.count(i) ? 2 : 1) << "record " << i;
}

TEST_F(TRDImplTest, AKillDuringAnUploadLosesNoReturnedRecordAndResendsAtMostTheBatchInFlight) {
    KillDuringUploadThenRestart(700, 0);
}

TEST_F(TRDImplTest, AKillWithFullInFilesWaitingLosesNoReturnedRecordAndResendsAtMostTheBatchInFlight) {
    // By then the in file has filled twice: the kill finds waiting files, and may land while
    // one is being moved.
    KillDuringUploadThenRestart(3000, 1);
}

}  // namespace
