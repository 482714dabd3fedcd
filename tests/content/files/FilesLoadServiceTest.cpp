#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/files/FilesLoadService.h"
#include "content/files/UrlPolicy.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/File.h"
#include "engine/render/Texture.h"
#include "engine/web/Web.h"
#include "tests/engine/web/LoopbackServer.h"
#include "tests/content/ContentFixture.h"
#include "tests/framework/ServiceFixture.h"

using namespace Tavrick::Files;
using Engine::LogType;
using Engine::Testing::LoopbackServer;
using Bytes = Tavrick::IFilesLoader::Bytes;

namespace fs = std::filesystem;

namespace {

class FilesLoadServiceTest : public ContentFixture {
protected:
    void TearDown() override {
        Engine::Reset();
        ContentFixture::TearDown();
    }
    FilesLoadService* Start(const std::string& config = "{}") {
        WriteConfigAsset("FilesLoadService", config);
        files = Engine::GameObject::Create("FilesLoadService")->AddComponent<FilesLoadService>();
        EXPECT_TRUE(StepUntil([&] { return files->IsLoaded(); }, 5));
        return files;
    }
    void Restart(const std::string& config = "{}") {
        files = nullptr;
        Engine::Reset();
        Tavrick::ServiceLocator::ResetForTests();
        Start(config);
    }
    std::optional<Bytes> GetFile(const std::string& url, const std::string& group, int* failures = nullptr,
                                 int* successes = nullptr) {
        return Await(files->GetFileFromUrl(
            url, group, {}, [successes](const Bytes&) { if (successes) ++*successes; },
            [failures] { if (failures) ++*failures; }));
    }
    static std::string Text(const std::optional<Bytes>& b) { return b ? std::string(b->begin(), b->end()) : "<none>"; }
    std::string CacheDir() const { return Engine::Application::persistentDataPath() + "/Cache"; }

    LoopbackServer server;
};

TEST_F(FilesLoadServiceTest, LocalFilesAreReadAndNeverCached) {
    Start();
    const std::string path = dataDir + "/local.txt";
    std::ofstream(path) << "local bytes";
    EXPECT_EQ(Text(Await(files->GetFileFromLocal(path, "localisation", {}, nullptr, nullptr))), "local bytes");
    EXPECT_TRUE(files->CacheRecord().groups.empty());
    EXPECT_FALSE(files->IsRecordWritePending());
}

TEST_F(FilesLoadServiceTest, RetriesThenFailsAfterTheConfiguredTriesAndWaits) {
    Start(R"({"RepeatFailLoadMaxCount":3,"RepeatFailLoadWaitSeconds":1})");
    server.SetResponder([](const LoopbackServer::Received&, int i) {
        return i < 2 ? std::make_pair(503, std::string("busy")) : std::make_pair(200, std::string("third time"));
    });
    int failures = 0, successes = 0;
    const double before = Engine::Time::unscaledTime;
    EXPECT_EQ(Text(GetFile(server.Url("/a.txt"), "", &failures, &successes)), "third time");
    EXPECT_GE(Engine::Time::unscaledTime - before, 2.0) << "a wait after each failed try";
    EXPECT_EQ(server.Count(), 3);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);

    server.Reply(404, "gone");
    EXPECT_EQ(Text(GetFile(server.Url("/b.txt"), "", &failures)), "<none>");
    EXPECT_EQ(server.Count(), 6);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(logs.Has(LogType::Error, "FilesLoader GetFile asset not loaded: " + server.Url("/b.txt")));

    Restart(R"({"RepeatFailLoadMaxCount":0})");
    EXPECT_EQ(Text(GetFile(server.Url("/c.txt"), "", &failures)), "<none>");
    EXPECT_EQ(server.Count(), 6) << "no request at all";
    EXPECT_EQ(failures, 2);
}

TEST_F(FilesLoadServiceTest, ANamedGroupServesTheSecondRequestFromTheCache) {
    Start(R"({"RepeatFailLoadWaitSeconds":0})");
    server.Reply(200, "payload");
    const std::string url = server.Url("/file.bin");
    EXPECT_EQ(Text(GetFile(url, "banners")), "payload");
    files->WaitForCacheWork();
    EXPECT_EQ(Engine::File::Read(files->CachedAssetPath(url)).value_or(""), "payload");
    EXPECT_EQ(Text(GetFile(url, "banners")), "payload");
    EXPECT_EQ(server.Count(), 1) << "the second came from the cache";

    // An empty group downloads every time and stores nothing.
    EXPECT_EQ(Text(GetFile(server.Url("/nogroup"), "")), "payload");
    EXPECT_EQ(Text(GetFile(server.Url("/nogroup"), "")), "payload");
    EXPECT_EQ(server.Count(), 3);
    EXPECT_FALSE(fs::exists(files->CachedAssetPath(server.Url("/nogroup"))));

    // The record reaches its file 2 s of unscaled time later, also while the game is paused.
    Engine::Time::timeScale = 0;
    ASSERT_TRUE(files->IsRecordWritePending());
    StepSeconds(2.1);
    files->WaitForCacheWork();
    Engine::Time::timeScale = 1;
    EXPECT_EQ(Engine::File::Read(CacheDir() + "/database").value_or(""),
              R"({"groups":[{"cacheGroup":"banners","hashes":[")" + FilesLoadService::HashedAssetAddress(url) + R"("]}]})");

    // A texture is named after the requested address, from the web and from the cache alike.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x04\0\0\0\x02", 24);
    server.Reply(200, png);
    for (int i = 0; i < 2; ++i) {
        auto texture = Await(files->GetTextureFromUrl(server.Url("/pic.png"), "banners", {}, nullptr, nullptr, true));
        files->WaitForCacheWork();
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->name, server.Url("/pic.png"));
        EXPECT_EQ(texture->width(), 4);
        EXPECT_FALSE(texture->isReadable());
    }
    EXPECT_EQ(server.Count(), 4);
    // An audio clip from the cache bears the cache file's name.
    server.Reply(200, "RIFF....WAVE");
    auto clip = Await(files->GetAudioClipFromUrl(server.Url("/sfx/boom.wav"), "audio", Engine::AudioType::WAV, {},
                                                 nullptr, nullptr));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "boom");
    files->WaitForCacheWork();
    clip = Await(files->GetAudioClipFromUrl(server.Url("/sfx/boom.wav"), "audio", Engine::AudioType::WAV, {}, nullptr,
                                            nullptr));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, FilesLoadService::HashedAssetAddress(server.Url("/sfx/boom.wav")));
}

TEST_F(FilesLoadServiceTest, ContentDeliveryNeedsHttpsAndCapsDownloads) {
    Start(R"({"cdnUrlPath":"http://cdn.example.com/","RepeatFailLoadWaitSeconds":0})");
    int failures = 0;
    EXPECT_EQ(Text(Await(files->GetFileFromCdn("a.txt", "", {}, nullptr, [&] { ++failures; }))), "<none>");
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "the content-delivery base must be an https address"));

    Restart(R"({"cdnUrlPath":")" + server.Url("/cdn/") + R"(","RepeatFailLoadWaitSeconds":0,"MaxDownloadBytes":8})");
    server.SetResponder([](const LoopbackServer::Received& r, int) {
        return std::make_pair(200, r.path == "/cdn/big" ? std::string(64, 'x') : std::string("small"));
    });
    EXPECT_EQ(Text(Await(files->GetFileFromCdn("small", "", {}, nullptr, nullptr))), "small");
    EXPECT_EQ(Text(Await(files->GetFileFromCdn("big", "cdn", {}, nullptr, nullptr))), "<none>");
    EXPECT_FALSE(fs::exists(files->CachedAssetPath(server.Url("/cdn/big"))));

    struct Row {
        const char* address;
        bool allowed;
    };
    for (const Row& row : std::vector<Row>{{"https://cdn.example.com/", true},
                                           {"http://127.0.0.1:8080/", true},
                                           {"http://localhost/x", true},
                                           {"http://[::1]:9/", true},
                                           {"http://127.0.0.2/", true},
                                           {"http://example.com/", false},
                                           {"http://127.0.0.1.evil.com/", false},
                                           {"https://user:pw@cdn.example.com/", false},
                                           {"ftp://cdn.example.com/", false},
                                           {"", false}})
        EXPECT_EQ(IsSecureOrLoopback(row.address), row.allowed) << row.address;
    EXPECT_EQ(RedactCredentials("ftp://user:secret@host:21/dir/file"), "ftp://host:21/dir/file");
}

TEST_F(FilesLoadServiceTest, ARunTakesItsDeliveryBaseFromTheEnvironment) {
    server.SetResponder([](const LoopbackServer::Received& r, int) {
        return std::make_pair(r.path == "/peer/banner.png" ? 200 : 404, std::string("picture"));
    });
    Start(R"({"cdnUrlPath":"https://cdn.example.com/","RepeatFailLoadWaitSeconds":0})");
    struct Variable {
        explicit Variable(const std::string& value) { ::setenv("TAVRICK_CDN_URL", value.c_str(), 1); }
        ~Variable() { ::unsetenv("TAVRICK_CDN_URL"); }
    } variable(server.Url("/peer/"));
    EXPECT_EQ(Text(Await(files->GetFileFromCdn("banner.png", "", {}, nullptr, nullptr))), "picture");
}

TEST_F(FilesLoadServiceTest, GroupLimitsEvictTheLeastRecentlyUsed) {
    Start(R"({"cacheGroups":[{"cacheGroup":"one","itemsLimit":1},{"cacheGroup":"zero","itemsLimit":0},
                             {"cacheGroup":"three","itemsLimit":3}]})");
    auto hash = [](const std::string& a) { return FilesLoadService::HashedAssetAddress(a); };
    auto hashes = [&](const std::string& group) {
        for (const auto& g : files->CacheRecord().groups)
            if (g.cacheGroup == group) return g.hashes;
        return std::vector<std::string>{};
    };
    const Bytes bytes{'x'};
    struct Step {
        const char* address;
        const char* group;
        std::vector<std::string> expected;  // addresses, oldest first
    };
    const std::vector<Step> steps = {
        {"a", "three", {"a"}},       {"b", "three", {"a", "b"}},      {"c", "three", {"a", "b", "c"}},
        {"a", "three", {"b", "c", "a"}},  // stored again: moves to the newest end, listed once
        {"d", "three", {"c", "a", "d"}},  // b goes
        {"e", "one", {"e"}},         {"f", "one", {"f"}},             {"g", "zero", {"g"}},
        {"h", "", {"h"}},  // the default group
    };
    for (const Step& step : steps) {
        files->WriteToCache(step.address, step.group, bytes);
        std::vector<std::string> expected;
        for (const auto& a : step.expected) expected.push_back(hash(a));
        EXPECT_EQ(hashes(*step.group ? step.group : "default"), expected) << step.address;
    }
    files->WaitForCacheWork();
    for (const char* gone : {"b", "e"}) EXPECT_FALSE(fs::exists(files->CachedAssetPath(gone))) << gone;
    for (const char* kept : {"a", "c", "d", "f", "g", "h"}) EXPECT_TRUE(fs::exists(files->CachedAssetPath(kept))) << kept;

    // A group the configuration does not list keeps 100.
    for (int i = 0; i < 101; ++i) files->WriteToCache("n" + std::to_string(i), "other", bytes);
    EXPECT_EQ(hashes("other").size(), 100u);
    EXPECT_EQ(hashes("other").front(), hash("n1"));
}

TEST_F(FilesLoadServiceTest, TheRecordCarriesOverAndACorruptOneStillLoads) {
    Start(R"({"cacheGroups":[{"cacheGroup":"g","itemsLimit":2}]})");
    files->WriteToCache("old", "g", Bytes{'1'});
    files->WriteToCache("new", "g", Bytes{'2'});
    Restart(R"({"cacheGroups":[{"cacheGroup":"g","itemsLimit":2}]})");  // the pending record write is not lost
    ASSERT_EQ(files->CacheRecord().groups.size(), 1u);
    files->WriteToCache("third", "g", Bytes{'3'});
    files->WaitForCacheWork();
    EXPECT_FALSE(fs::exists(files->CachedAssetPath("old"))) << "the oldest of the earlier run goes first";
    EXPECT_TRUE(fs::exists(files->CachedAssetPath("new")));

    // A record naming files outside the cache, and one that does not parse.
    files = nullptr;
    Engine::Reset();
    std::ofstream(dataDir + "/victim") << "keep me";
    ASSERT_TRUE(Engine::File::WriteAtomic(CacheDir() + "/database",
                                          R"({"groups":[{"cacheGroup":"g","hashes":["../../victim","../victim"]}]})"));
    Tavrick::ServiceLocator::ResetForTests();
    Start(R"({"cacheGroups":[{"cacheGroup":"g","itemsLimit":1}]})");
    files->WriteToCache("x", "g", Bytes{'x'});
    files->WaitForCacheWork();
    EXPECT_TRUE(fs::exists(dataDir + "/victim"));

    files = nullptr;
    Engine::Reset();
    ASSERT_TRUE(Engine::File::WriteAtomic(CacheDir() + "/database", "{\"groups\":[{\"cacheGr"));
    Tavrick::ServiceLocator::ResetForTests();
    Start();
    EXPECT_TRUE(files->IsLoaded());
    EXPECT_TRUE(files->CacheRecord().groups.empty());
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "FilesLoader: cache record"));

    files->ClearCache();
    EXPECT_TRUE(logs.Has(LogType::Warning, "AssetsManager Cache cleared!"));
    EXPECT_TRUE(fs::is_empty(CacheDir()));
}

TEST_F(FilesLoadServiceTest, ADownloadThatOutlivesTheServiceEndsWithoutTouchingIt) {
    Start(R"({"RepeatFailLoadWaitSeconds":0})");
    files->_editorLogs = true;
    server.Reply(200, "late bytes");
    server.Hold();
    const std::string url = server.Url("/slow.bin");
    std::optional<std::optional<Bytes>> out;
    int successes = 0;
    Engine::RunTask([](Engine::Task<std::optional<Bytes>> t, std::optional<std::optional<Bytes>>& o) -> Engine::Task<void> {
        o.emplace(co_await t);
    }(files->GetFileFromUrl(url, "banners", {}, [&](const Bytes&) { ++successes; }, nullptr), out));
    ASSERT_TRUE(Pump([&] { return server.Count() == 1; }));

    Engine::DestroyImmediate(files->gameObject());
    files = nullptr;
    server.Release();
    ASSERT_TRUE(Pump([&] { return out.has_value(); }));
    EXPECT_EQ(Text(*out), "late bytes") << "the caller still gets what arrived";
    EXPECT_EQ(successes, 1);
    EXPECT_FALSE(fs::exists(Engine::Application::persistentDataPath() + "/Cache/" +
                            FilesLoadService::HashedAssetAddress(url)));
}

TEST_F(FilesLoadServiceTest, ARecordOverItsBoundIsSetAsideAndTheCacheStartsEmpty) {
    auto record = [](int names) {
        std::string text = R"({"groups":[{"cacheGroup":"g","hashes":[)";
        for (int i = 0; i < names; ++i) text += (i ? ",\"" : "\"") + FilesLoadService::HashedAssetAddress(std::to_string(i)) + "\"";
        return text + "]}]}";
    };
    const std::string big = record(100000);
    ASSERT_GT(big.size(), FilesLoadService::MAX_RECORD_BYTES);
    ASSERT_TRUE(Engine::File::WriteAtomic(CacheDir() + "/database", big));
    Start();
    EXPECT_TRUE(files->CacheRecord().groups.empty());
    EXPECT_TRUE(fs::exists(CacheDir() + "/database.corrupt"));
    EXPECT_FALSE(fs::exists(CacheDir() + "/database"));
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "FilesLoader: cache record"));

    // Within the bound, every name is kept once, in its order.
    std::string small = record(3);
    small.insert(small.size() - 4, ",\"" + FilesLoadService::HashedAssetAddress("0") + "\"");
    files = nullptr;
    Engine::Reset();
    ASSERT_TRUE(Engine::File::WriteAtomic(CacheDir() + "/database", small));
    Tavrick::ServiceLocator::ResetForTests();
    Start();
    ASSERT_EQ(files->CacheRecord().groups.size(), 1u);
    EXPECT_EQ(files->CacheRecord().groups[0].hashes,
              (std::vector<std::string>{FilesLoadService::HashedAssetAddress("0"), FilesLoadService::HashedAssetAddress("1"),
                                        FilesLoadService::HashedAssetAddress("2")}));
}

TEST_F(FilesLoadServiceTest, AThrowingSuccessCallbackEndsWithNullAndNoFailure) {
    Start();
    server.Reply(200, "ok");
    int failures = 0;
    auto out = Await(files->GetFileFromUrl(
        server.Url("/x"), "", {}, [](const Bytes&) { throw std::runtime_error("boom"); }, [&] { ++failures; }));
    EXPECT_FALSE(out.has_value());
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "FilesLoader: exception while loading"));
}

}  // namespace
