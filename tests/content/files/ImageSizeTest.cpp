#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "content/files/FilesLoadService.h"
#include "content/files/ImageSize.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/web/Web.h"
#include "tests/content/ContentFixture.h"
#include "tests/engine/web/LoopbackServer.h"

using Tavrick::Files::FilesLoadService;
using Tavrick::Files::ImageSize;

namespace {

std::string Segment(unsigned char marker, const std::string& payload) {
    const size_t length = payload.size() + 2;
    std::string out = {'\xFF', static_cast<char>(marker), static_cast<char>(length >> 8),
                       static_cast<char>(length & 0xFF)};
    return out + payload;
}

// A JPEG's header up to its first scan: a JFIF segment, a frame of the given kind, a scan.
std::string Jpeg(unsigned char frame, int width, int height) {
    std::string out = "\xFF\xD8";
    out += Segment(0xE0, std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14));
    out += Segment(0xDB, std::string(65, '\x01'));
    std::string sof = {'\x08',
                       static_cast<char>(height >> 8),
                       static_cast<char>(height & 0xFF),
                       static_cast<char>(width >> 8),
                       static_cast<char>(width & 0xFF),
                       '\x01',
                       '\x01',
                       '\x11',
                       '\x00'};
    out += Segment(frame, sof);
    out += Segment(0xDA, std::string("\x01\x01\x00\x00\x3F\x00", 6));
    return out + std::string("\x12\x34\xFF\xD9", 4);
}

std::string Png(int width, int height) {
    std::string out("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    for (int v : {width, height})
        for (int shift : {24, 16, 8, 0}) out += static_cast<char>((v >> shift) & 0xFF);
    return out;
}

TEST(ImageSize, PngAndJpegHeadersGiveTheirSizeAndAnythingElseNothing) {
    struct Case {
        const char* name;
        std::string bytes;
        int width;  // 0: no size
        int height;
    };
    const std::string baseline = Jpeg(0xC0, 640, 200);
    const Case cases[] = {
        {"png", Png(4, 2), 4, 2},
        {"baseline jpeg", baseline, 640, 200},
        {"extended jpeg", Jpeg(0xC1, 33, 17), 33, 17},
        {"progressive jpeg", Jpeg(0xC2, 1024, 768), 1024, 768},
        {"jpeg with fill bytes and a restart marker", "\xFF\xD8\xFF\xFF\xD0" + baseline.substr(2), 640, 200},
        {"lossless jpeg", Jpeg(0xC3, 8, 8), 0, 0},
        {"arithmetic coded jpeg", Jpeg(0xC9, 8, 8), 0, 0},
        {"jpeg of height 0", Jpeg(0xC0, 8, 0), 0, 0},
        {"jpeg past the side limit", Jpeg(0xC2, 5000, 8), 0, 0},
        {"png past the side limit", Png(8, 4097), 0, 0},
        {"truncated in the frame header", baseline.substr(0, 2 + 18 + 69 + 6), 0, 0},
        {"truncated in a segment length", baseline.substr(0, 5), 0, 0},
        {"segment longer than the file", std::string("\xFF\xD8\xFF\xE0\xFF\xFF", 6), 0, 0},
        {"segment length under 2", std::string("\xFF\xD8\xFF\xE0\x00\x01\xFF\xC0", 8), 0, 0},
        {"scan before any frame", std::string("\xFF\xD8") + Segment(0xDA, "abc"), 0, 0},
        {"garbage between segments", std::string("\xFF\xD8\x00\x00", 4), 0, 0},
        {"only the start marker", std::string("\xFF\xD8", 2), 0, 0},
        {"gif", "GIF89a\x04\x00\x02\x00", 0, 0},
        {"empty", "", 0, 0},
    };
    for (const Case& c : cases) {
        auto size = ImageSize(c.bytes, 4096);
        if (c.width) {
            ASSERT_TRUE(size) << c.name;
            EXPECT_EQ(size->first, c.width) << c.name;
            EXPECT_EQ(size->second, c.height) << c.name;
        } else {
            EXPECT_FALSE(size) << c.name;
        }
    }
}

class ImageTextureTest : public ContentFixture {
protected:
    void TearDown() override {
        Engine::Reset();
        ContentFixture::TearDown();
    }
    /// The texture of one request. Frames run until the request ends, bounded by real time: on a
    /// loaded machine the transfer thread may start late, and a count of frames would pass first.
    std::shared_ptr<Engine::Texture2D> Texture(const std::string& url) {
        bool done = false;
        std::shared_ptr<Engine::Texture2D> out;
        Engine::RunTask([](FilesLoadService* f, std::string u, bool* d,
                           std::shared_ptr<Engine::Texture2D>* o) -> Engine::Task<void> {
            *o = co_await f->GetTextureFromUrl(u, "banners", {}, nullptr, nullptr, true);
            *d = true;
        }(files, url, &done, &out));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done && std::chrono::steady_clock::now() < deadline) {
            Engine::Web::WaitForActivity(0.01);
            Step();
        }
        files->WaitForCacheWork();
        return out;
    }
    Engine::Testing::LoopbackServer server;
};

TEST_F(ImageTextureTest, AJpegBannerIsDownloadedOnceAndServedFromTheCache) {
    WriteConfigAsset("FilesLoadService", "{}");
    files = Engine::GameObject::Create("FilesLoadService")->AddComponent<FilesLoadService>();
    ASSERT_TRUE(StepUntil([&] { return files->IsLoaded(); }, 5));
    server.Reply(200, Jpeg(0xC2, 320, 100));
    for (int i = 0; i < 2; ++i) {
        auto texture = Texture(server.Url("/banner.jpg"));
        ASSERT_TRUE(texture) << logs.Dump();
        EXPECT_EQ(texture->width(), 320);
        EXPECT_EQ(texture->height(), 100);
    }
    EXPECT_EQ(server.Count(), 1);
    EXPECT_FALSE(logs.HasSubstring(Engine::LogType::Error, "asset not loaded")) << logs.Dump();
    EXPECT_FALSE(logs.HasSubstring(Engine::LogType::Warning, "asset not loaded")) << logs.Dump();
}

}  // namespace
