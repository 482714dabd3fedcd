#pragma once

// The facade's test fixture: a fresh engine, the facade started against a loopback collector,
// and helpers that read what was stored and what was posted.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/testing/EngineTest.h"
#include "engine/util/Guid.h"
#include "engine/web/Web.h"
#include "eventsdk/Json.h"
#include "eventsdk/TRD.h"
#include "eventsdk/TRDImpl.h"
#include "tests/engine/web/LoopbackServer.h"

namespace TavrickDL {
struct TRDTestAccess {
    static void SetRawCollectURL(TRD& trd, std::string url) { trd.collectURL = std::move(url); }
    static void KeepPlainCollectURLs(bool on) { TRD::plainCollectURLForTests_ = on; }
};
}  // namespace TavrickDL

namespace TavrickDL::Testing {

using Engine::PlayerPrefs;
using Engine::Testing::LoopbackServer;
namespace fs = std::filesystem;

constexpr const char* kPath = "/stat_core/trdqueue.php";

class TRDTest : public Engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TRDTestAccess::KeepPlainCollectURLs(true);
    }
    void TearDown() override {
        EngineTest::TearDown();
        TRDTestAccess::KeepPlainCollectURLs(false);
    }
    ConfigurationTRD Config() const {
        ConfigurationTRD c;
        c.environmentKeyDev = "TVRK_dev";
        c.environmentKeyLive = "TVRK_prod";
        c.collectUrl = url.empty() ? server.Url(kPath) : url;
        c.hashSecret = secret;
        return c;
    }
    /// The facade with test settings, started and pointed at `url` (the loopback server).
    TRD* Start(std::string userID = "", std::string collectUrl = "") {
        url = std::move(collectUrl);
        TRD* t = TRD::Instance();
        t->Settings.SetDebugMode(true);
        t->Settings.BackgroundEventUpload = backgroundUpload;
        t->Settings.OnFirstRunSendNewPlayerEvent = defaultEvents;
        t->Settings.OnInitSendGameStartedEvent = defaultEvents;
        t->Settings.OnInitSendClientDeviceEvent = defaultEvents;
        t->Settings.HttpRequestMaxRetries = maxRetries;
        t->StartSDK(Config(), userID);
        return t;
    }
    /// Steps frames, letting the server answer, until `done` holds.
    bool Pump(const std::function<bool()>& done, int maxFrames = 900) {
        return StepUntil(
            [&] {
                Engine::Web::WaitForActivity(0.005);
                return done();
            },
            maxFrames);
    }
    /// A restart of the game on the same data folder.
    void Restart() {
        Engine::Reset();
        RestartPreferences();
    }
    /// The records of the n-th request's upload body.
    std::vector<MapPtr> Records(int index) {
        auto body = Json::Deserialize(server.Requests().at(index).body);
        std::vector<MapPtr> out;
        if (!body || !body->Is<MapPtr>()) return out;
        const Value* list = (*body->As<MapPtr>())->Find("eventList");
        if (!list || !list->Is<ListPtr>()) return out;
        for (const Value& v : **list->As<ListPtr>()) out.push_back(*v.As<MapPtr>());
        return out;
    }
    static std::string Name(const MapPtr& record) { return *record->Find("eventName")->As<std::string>(); }
    static int64_t Number(const MapPtr& record) { return *record->Find("eventNumber")->As<int64_t>(); }
    std::vector<std::string> Names(int index) {
        std::vector<std::string> out;
        for (auto& r : Records(index)) out.push_back(Name(r));
        return out;
    }
    /// Uploads now and waits for the request to be answered.
    void UploadAndWait(TRD* t) {
        t->Upload();
        ASSERT_TRUE(Pump([&] { return !t->IsUploading(); }));
    }
    /// The records waiting in the in file, taken out of the store; each event id is checked,
    /// added to `ids` when given, and replaced by "<uuid>" so the texts compare whole.
    std::vector<std::string> TakeStored(TRD* t, std::vector<std::string>* ids = nullptr) {
        EventStore& store = const_cast<TRDImpl*>(dynamic_cast<const TRDImpl*>(t->Implementation()))->Store();
        store.Swap();
        std::vector<std::string> records = store.Read();
        store.ClearOut();
        for (std::string& r : records) {
            const std::string key = "\"eventUUID\":\"";
            size_t at = r.find(key);
            if (at == std::string::npos) continue;
            at += key.size();
            auto id = Engine::Guid::TryParse(r.substr(at, 36));
            EXPECT_TRUE(id && r[at + 14] == '4') << r;
            if (ids) ids->push_back(r.substr(at, 36));
            r.replace(at, 36, "<uuid>");
        }
        return records;
    }
    /// Bytes of every file in the event folder: the in and out files and the waiting files.
    uintmax_t StoredBytes() {
        std::error_code ec;
        uintmax_t total = 0;
        for (const auto& entry : fs::directory_iterator(dataDir + "/trdsdk/events/", ec)) {
            std::error_code sizeError;
            if (entry.is_regular_file(sizeError)) total += entry.file_size(sizeError);
        }
        return total;
    }
    uintmax_t EventFileSize(const char* name) {
        std::error_code ec;
        auto n = fs::file_size(dataDir + "/trdsdk/events/" + name, ec);
        return ec ? 0 : n;
    }

    LoopbackServer server;
    std::string secret;
    std::string url;
    bool backgroundUpload = false;
    bool defaultEvents = true;
    int maxRetries = 5;
};

}  // namespace TavrickDL::Testing
