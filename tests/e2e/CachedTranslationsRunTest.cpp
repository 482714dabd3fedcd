// A start with a cached translation table that holds one term: the game keeps the built-in texts
// for every other term, and its report says where the texts came from.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/files/FilesLoadService.h"
#include "tests/e2e/GameRun.h"

namespace {

using namespace TavrickE2E;

TEST(CachedTranslationsRunTest, ACachedTableWithOneTermKeepsTheBuiltInTextsOfTheOthers) {
    const DataFolder dir("cached-translations");
    std::filesystem::create_directories(dir / "Cache");
    std::ofstream(dir / "Cache" / Tavrick::Files::FilesLoadService::HashedAssetAddress("Translations"))
        << R"({"Languages":[{"name":"English","code":"en"}],"Contents":[["TAP!"]],"Terms":["TapToPlay"]})";
    GameRun run = RunGame(dir.path(), "--frames 120");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("localisation: language en, 174 texts, table cache (1 cached, 173 built in)"),
              std::string::npos)
        << run.output;
}

}  // namespace
