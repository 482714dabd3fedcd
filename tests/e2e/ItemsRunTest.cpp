// Runs the game program twice on one data folder: the items enter the save at the first start
// and come back from it at the second.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/e2e/GameRun.h"

namespace {

using namespace TavrickE2E;

TEST(ItemsRunTest, ItemsEnterTheSaveAndAreRestored) {
    const DataFolder dir("items");

    const GameRun firstRun = RunGame(dir.path(), "--frames 120");
    const std::string& first = firstRun.output;
    ASSERT_EQ(firstRun.exitCode, 0) << first;
    EXPECT_NE(first.find("items: 4 declared in 2 groups, 3 held (first start)"), std::string::npos) << first;
    const std::string services = first.substr(first.find("start-up: services loaded:"));
    EXPECT_NE(services.find("ItemsService"), std::string::npos) << first;
    EXPECT_NE(services.find("DropTablesService"), std::string::npos) << first;

    const nlohmann::json doc = ReadJson(dir / "save.json");
    ASSERT_FALSE(doc.is_discarded()) << ReadFile(dir / "save.json");
    ASSERT_TRUE(doc.contains("items_data")) << doc.dump();
    EXPECT_NE(doc.dump().find("startItemsInited%22%3atrue"), std::string::npos) << doc.dump();

    const GameRun secondRun = RunGame(dir.path(), "--frames 120");
    const std::string& second = secondRun.output;
    ASSERT_EQ(secondRun.exitCode, 0) << second;
    EXPECT_NE(second.find("items: 4 declared in 2 groups, 3 held (restored)"), std::string::npos) << second;
}

}  // namespace
