/*
 * Runs the forget-me wipe over real files and preferences in the fixture's data folder, with a
 * loopback collector for the event SDK. The tests first leave traces of a player, then start
 * GDPRService::ForgetMe() and step until the game asks to quit, which marks the end of the wipe.
 * After that they compare what is left on disk, what the collector received and which events were
 * raised. One test carries on through two further starts to see a request that failed offline
 * completed, and another swaps the save service for one that notes the order of the calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "analytics/consent/GDPRService.h"
#include "analytics/outlets/AppsFlyerAnalyticServicePlatform.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/io/File.h"
#include "framework/saves/ISaveService.h"
#include "framework/saves/LocalSavedStorage.h"
#include "framework/saves/SaveService.h"
#include "framework/saves/SaveServiceConfig.h"
#include "framework/services/MonoHelper.h"
#include "framework/services/Service.h"
#include "framework/services/ServiceLocator.h"
#include "platform/AppsFlyer.h"
#include "platform/LocalNotifications.h"
#include "platform/MaxSdk.h"
#include "tests/analytics/RecordingAnalytics.h"
#include "tests/analytics/ServiceMaker.h"
#include "tests/eventsdk/TRDFixture.h"

using Engine::LogType;
using Engine::PlayerPrefs;
using Tavrick::GDPR::GDPRService;
using Tavrick::GDPR::GDPRServiceConfig;
namespace fs = std::filesystem;

namespace {

/// The event SDK's fixture (a loopback collector) with a fresh service locator.
class ForgetMeTest : public TavrickDL::Testing::TRDTest {
protected:
    // The locator is reset before the recorder is bound, since a reset afterwards would drop the
    // binding. The subscription is kept in a member so that it lasts for the whole test.
    void SetUp() override {
        TRDTest::SetUp();
        Tavrick::ServiceLocator::ResetForTests();
        Tavrick::MonoHelper::ResetForTests();
        analytics = AnalyticsTest::RecordingAnalytics::Bind();
        subscription = GDPRService::UserForgetedEvent().Subscribe([this] { ++forgotten; });
    }

    /// A save on disk and a save service over the local file.
    void MakeSaveService() {
        ASSERT_TRUE(Engine::File::WriteAtomic(Tavrick::Saves::LocalSavedStorage::SaveFilePath(),
                                              R"({"Currencies":"%7B%7D"})"));
        // Unreadable saves of earlier runs, kept aside: the same player's progress.
        ASSERT_TRUE(Engine::File::WriteAtomic(Tavrick::Saves::LocalSavedStorage::SaveFilePath() + ".corrupt", "{"));
        // A numbered copy beside the plain one, so the wipe has to find the whole series and not
        // just one fixed name.
        ASSERT_TRUE(Engine::File::WriteAtomic(Tavrick::Saves::LocalSavedStorage::SaveFilePath() + ".corrupt.1", "{"));
        // The storage is found by this name: the same text stands in the store's list in the
        // configuration below, and the two must stay equal.
        Engine::Resources::RegisterPrefab("Test/LocalSavedStorage", [](Engine::GameObject& root) {
            root.AddComponent<Tavrick::Saves::LocalSavedStorage>();
        });
        auto config = std::make_unique<Tavrick::Saves::SaveServiceConfig>();
        config->Stores.push_back({Tavrick::STORE::GooglePlay, {"Test/LocalSavedStorage"}});
        Engine::Resources::Register("ServiceConfigs/SaveService", std::move(config));
        auto* saves = AnalyticsTest::MakeLoaderService<Tavrick::Saves::SaveService>();
        // ForgetMe() is static and is handed no save service, so the service has to be reachable
        // in the locator under its interface.
        Tavrick::ServiceLocator::Bind<Tavrick::Saves::ISaveService>(saves);
        StepFrames(2);
    }

    /// What a player leaves behind: consent, counters, a login, events waiting in the files,
    /// a reminder on the phone.
    void PlayABit(TavrickDL::TRD* sdk) {
        PlayerPrefs::SetInt("VERSION_TOS", 4);
        PlayerPrefs::SetInt("FB_logined", 1);
        PlayerPrefs::SetString("LAST_LOCAL_NTFC_TEXT_come_back", "0");
        sdk->RecordEvent("levelUp");
        // Writes the values to disk. StoredPreferenceKeys() reads the file, so without this an
        // empty result could mean that nothing was ever written.
        PlayerPrefs::Save();
        // Three hours ahead, so the reminder is still waiting when the wipe runs and its absence
        // afterwards means it was cancelled.
        ASSERT_GT(Platform::LocalNotifications::SendNotification(Engine::TimeSpan::FromHours(3), "t", "m", 0), 0);
        // Makes sure the recorded event reached the disk; otherwise the later check that the SDK's
        // folder is gone would prove nothing.
        ASSERT_TRUE(fs::exists(dataDir + "/trdsdk/events"));
    }

    void RunForgetMe() {
        // The task goes on over many frames, so it is started here and the frames are pumped until
        // the quit request, which has to come within the limit.
        Engine::RunTask(GDPRService::ForgetMe());
        ASSERT_TRUE(Pump([] { return Engine::Application::quitRequested(); }, 1200));
    }

    /// Every file left in the data folder, relative to it.
    std::vector<std::string> DataFiles() const {
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(dataDir))
            if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), dataDir).string());
        // Directory iteration has no fixed order, so the list is sorted to be comparable.
        std::sort(files.begin(), files.end());
        return files;
    }

    // Reads the preferences file itself and not the values in memory, since the question is what
    // stays on the device. A missing file counts as no keys.
    static std::vector<std::string> StoredPreferenceKeys() {
        std::vector<std::string> keys;
        auto text = Engine::File::Read(PlayerPrefs::FilePath());
        if (!text) return keys;
        // Parsing without exceptions: broken text gives a discarded value, which is no object, so
        // the loop below is not entered.
        auto doc = nlohmann::json::parse(*text, nullptr, false);
        // The library keeps an object's keys sorted, so the expected lists are written in
        // alphabetical order.
        for (auto it = doc.begin(); doc.is_object() && it != doc.end(); ++it) keys.push_back(it.key());
        return keys;
    }

    AnalyticsTest::RecordingAnalytics* analytics = nullptr;
    Engine::Subscription subscription;
    int forgotten = 0;
};

TEST_F(ForgetMeTest, NothingOfThePlayerStaysOnTheDevice) {
    defaultEvents = false;
    MakeSaveService();
    TavrickDL::TRD* sdk = Start();
    PlayABit(sdk);

    RunForgetMe();

    EXPECT_FALSE(fs::exists(Tavrick::Saves::LocalSavedStorage::SaveFilePath()));
    EXPECT_EQ(StoredPreferenceKeys(), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(dataDir + "/trdsdk"));
    EXPECT_TRUE(Platform::LocalNotifications::Scheduled().empty());
    // Nothing is left in the data folder: a new install's state.
    EXPECT_EQ(DataFiles(), std::vector<std::string>{});
    // The collector was asked to forget before the wipe took the SDK's keys.
    ASSERT_GE(server.Count(), 1);
    // The last request is examined, because the event recorded earlier may have been sent in one
    // of its own before it.
    EXPECT_NE(server.Requests().back().body.find("\"trdForgetMe\""), std::string::npos);
    // Compares the whole list: the wipe reports itself once and sends no other analytics event.
    EXPECT_EQ(analytics->Keys(), std::vector<std::string>{"tk_gdpr_forgeted"});
    EXPECT_EQ(Platform::MaxSdkAndroid::HasUserConsent(), false);
    EXPECT_TRUE(Platform::AppsFlyer::state().stopped);
    EXPECT_EQ(forgotten, 1);

    // A save requested after the wipe writes nothing back.
    Tavrick::ServiceLocator::Get<Tavrick::Saves::ISaveService>()->Save(true);
    // Leaves time for a save that is delayed or runs in the background to show up.
    StepFrames(60);
    EXPECT_FALSE(fs::exists(Tavrick::Saves::LocalSavedStorage::SaveFilePath()));
}

TEST_F(ForgetMeTest, AnOfflineForgetMeIsSentAgainAtTheNextStart) {
    defaultEvents = false;
    maxRetries = 1;
    MakeSaveService();
    // This start talks to an address where nothing answers, while the fixture's own server stays
    // untouched for the next start.
    TavrickDL::TRD* sdk = Start("", Engine::Testing::LoopbackServer::DeadUrl());
    // A copy taken before the wipe; the later requests and the new player's id are compared with
    // it.
    const std::string userId = *sdk->UserID();
    PlayABit(sdk);

    RunForgetMe();

    EXPECT_FALSE(fs::exists(Tavrick::Saves::LocalSavedStorage::SaveFilePath()));
    EXPECT_FALSE(fs::exists(dataDir + "/trdsdk"));
    // Only what the SDK needs to ask again is left.
    EXPECT_EQ(StoredPreferenceKeys(), (std::vector<std::string>{"TRDSDK_FORGET_ME", "TRDSDK_USER_ID"}));
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "GDPRService: the forget-me request did not complete"));

    // The two kept keys live in this file, so it is the one file that may remain.
    EXPECT_EQ(DataFiles(), std::vector<std::string>{"prefs.json"});

    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("VERSION_TOS"));  // the next start asks for consent again
    // Attribution never takes the forgotten player's id, while the request is pending.
    Tavrick::ServiceLocator::ResetForTests();
    // Cleared so that the id and the number of starts checked further down come from this start
    // alone.
    Platform::AppsFlyer::state() = {};
    auto* attribution = Engine::GameObject::Create("AppsFlyer")
                            ->AddComponent<Tavrick::Analytics::AppsFlyerAnalyticServicePlatform>();
    // Both keys are filled in, so a missing key cannot be the reason why attribution stays idle.
    attribution->AppsflyerDevKey = "key";
    attribution->GooglePublicKey = "public";
    attribution->TryToInit();
    // The consent service of that start finishes the forget-me once the collector answers.
    auto consent = std::make_unique<GDPRServiceConfig>();
    Engine::Resources::Register("ServiceConfigs/GDPRService", std::move(consent));
    // The consent service is loaded before the SDK starts, so it is already there when the SDK can
    // ask the collector again.
    AnalyticsTest::MakeLoaderService<GDPRService>();
    Start();
    // Two conditions, because the forgotten mark lasts only until the cleanup: if the cleanup has
    // already run, the mark is gone and the missing request key tells the same.
    ASSERT_TRUE(Pump(
        [] { return PlayerPrefs::HasKey("TRDSK_FORGOTTEN") || !PlayerPrefs::HasKey("TRDSDK_FORGET_ME"); }));
    // Exactly one request, and it carries the old player's id: the first start, with its dead
    // address, never reached this server.
    ASSERT_EQ(server.Count(), 1);
    EXPECT_NE(server.Requests()[0].body.find("\"trdForgetMe\""), std::string::npos);
    EXPECT_NE(server.Requests()[0].body.find(userId), std::string::npos);
    // Gives a late attribution start the time to happen before its absence is checked.
    StepSeconds(3);
    EXPECT_FALSE(attribution->IsInited);
    EXPECT_EQ(Platform::AppsFlyer::state().customerUserId, "");
    EXPECT_EQ(Platform::AppsFlyer::state().starts, 0);
    // Answered: the kept keys go, so the start after this one is a new install's.
    ASSERT_TRUE(Pump([] { return !PlayerPrefs::HasKey("TRDSDK_FORGET_ME"); }, 300));
    EXPECT_FALSE(PlayerPrefs::HasKey("TRDSDK_USER_ID"));
    EXPECT_FALSE(PlayerPrefs::HasKey("TRDSK_FORGOTTEN"));
    // A third start, with both keys gone: the SDK makes up a new id, which must differ from the
    // forgotten one.
    Restart();
    Start();
    ASSERT_TRUE(TavrickDL::TRD::Instance()->UserID());
    EXPECT_NE(*TavrickDL::TRD::Instance()->UserID(), userId);
}

/// Records the order in which the wipe reaches the save service.
class OrderedSaves : public Tavrick::Service, public Tavrick::Saves::ISaveService {
public:
    // Owned by the test. It has to be set before a call reaches the service, since the methods
    // write through it unchecked.
    std::vector<std::string>* trace = nullptr;
    void RegisterAndLoad(const std::string&, Tavrick::Saves::SaveRecord) override {}
    void Save(bool) override { trace->push_back("save"); }
    Engine::Task<void> DeleteSaveData() override {
        // The preference is looked up at the moment of the call and written as a digit: 0 means it
        // was already gone.
        trace->push_back("delete save, preferences left: " + std::to_string(PlayerPrefs::HasKey("VERSION_TOS")));
        // Puts a frame between the two entries. A wipe that did not wait for the deletion would
        // report "forgotten" before "save deleted".
        co_await Engine::NextFrame();
        trace->push_back("save deleted");
    }
    void BlockSaves() override { trace->push_back("block"); }
    std::optional<Engine::Json::Value> LoadSave(const std::string&) override { return std::nullopt; }
    void Register(Tavrick::Saves::ISaveable*) override {}
    std::string LoadKeyAsJson(Tavrick::Saves::ISaveable*, const std::string&) override { return {}; }
    std::string SaveKeyToJson(const Tavrick::Saves::SaveRecord&) override { return {}; }
};

TEST_F(ForgetMeTest, SavesAreBlockedFirstAndPreferencesGoBeforeTheSave) {
    std::vector<std::string> trace;
    auto* saves = Engine::GameObject::Create("Saves")->AddComponent<OrderedSaves>();
    saves->trace = &trace;
    Tavrick::ServiceLocator::Bind<Tavrick::Saves::ISaveService>(saves);
    auto sub = GDPRService::UserForgetedEvent().Subscribe([&] {
        trace.push_back(std::string("forgotten, quit asked: ") + (Engine::Application::quitRequested() ? "1" : "0"));
    });
    PlayerPrefs::SetInt("VERSION_TOS", 2);
    RunForgetMe();
    // The whole sequence is compared, so a stray "save" entry would fail it too. The last entry
    // ends in 0 because listeners hear of the wipe before the game is asked to quit.
    EXPECT_EQ(trace, (std::vector<std::string>{"block", "delete save, preferences left: 0", "save deleted",
                                               "forgotten, quit asked: 0"}));
}

TEST_F(ForgetMeTest, WithoutASaveServiceThePreferencesStillGoAndTheGameQuits) {
    // No save service is bound here, as SetUp() emptied the locator, and the event SDK is not
    // started either.
    PlayerPrefs::SetInt("VERSION_TOS", 2);
    PlayerPrefs::Save();
    RunForgetMe();
    EXPECT_EQ(StoredPreferenceKeys(), std::vector<std::string>{});
    EXPECT_EQ(forgotten, 1);
    EXPECT_TRUE(Engine::Application::quitRequested());
}

}  // namespace
