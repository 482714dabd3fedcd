#include <gtest/gtest.h>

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
#include "engine/io/File.h"
#include "engine/render/Texture.h"
#include "engine/web/Web.h"
#include "tests/engine/web/LoopbackServer.h"
#include "tests/framework/ServiceFixture.h"

using namespace Tavrick::Files;
using Engine::LogType;
using Engine::Testing::LoopbackServer;
using Bytes = Tavrick::IFilesLoader::Bytes;

namespace fs = std::filesystem;

namespace {

class FilesLoadServiceTest : public ConfigAssetsFixture {
protected:
    void TearDown() override {
        Engine::Reset();
        ConfigAssetsFixture::TearDown();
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
    bool Pump(const std::function<bool()>& done, int maxFrames = 2000) {
        return StepUntil(
            [&] {
                Engine::Web::WaitForActivity(0.002);
                // The cache's worker thread answers within the frame, as a real frame's time allows.
                if (files) files->WaitForCacheWork();
                return done();
            },
            maxFrames);
    }
    /// Runs a load to its end and yields its result.
    template <class T>
    T Await(Engine::Task<T> task) {
        std::optional<T> out;
        Engine::RunTask([](Engine::Task<T> t, std::optional<T>& o) -> Engine::Task<void> {
            o.emplace(co_await t);
        }(std::move(task), out));
        EXPECT_TRUE(Pump([&] { return out.has_value(); }));
        return out ? std::move(*out) : T{};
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
    FilesLoadService* files = nullptr;
};

TEST_F(FilesLoadServiceTest, LocalFilesAreReadAndNeverCached) {
    Start();
    const std::string path = dataDir + "/local.txt";
    std::ofstream(path) << "local bytes";
    EXPECT_EQ(Text(Await(files->GetFileFromLocal(path, "localisation", {}, nullptr, nullptr))), "local bytes");
    EXPECT_TRUE(files->CacheRecord().groups.empty());
    EXPECT_FALSE(files->IsRecordWritePending());
}

}  // namespace
