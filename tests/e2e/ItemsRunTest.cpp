// Runs the game program twice on one data folder: the items enter the save at the first start
// and come back from it at the second.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>

namespace {

std::string RunGame(const std::string& dataDir, int& exitCode) {
    const std::string command =
        std::string(TAVRICK_GAME_PATH) + " --data-dir '" + dataDir + "' --frames 600 2>&1";  // long enough for a start advertisement
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) output += buffer.data();
    const int status = pclose(pipe);
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

TEST(ItemsRunTest, ItemsEnterTheSaveAndAreRestored) {
    std::random_device rd;
    const auto dir = std::filesystem::temp_directory_path() / ("tavrick-e2e-items-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);

    int exitCode = -1;
    const std::string first = RunGame(dir.string(), exitCode);
    ASSERT_EQ(exitCode, 0) << first;
    EXPECT_NE(first.find("items: 4 declared in 2 groups, 3 held (first start)"), std::string::npos) << first;
    const std::string services = first.substr(first.find("start-up: services loaded:"));
    EXPECT_NE(services.find("ItemsService"), std::string::npos) << first;
    EXPECT_NE(services.find("DropTablesService"), std::string::npos) << first;

    std::ifstream in(dir / "save.json");
    std::stringstream ss;
    ss << in.rdbuf();
    const auto doc = nlohmann::json::parse(ss.str(), nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << ss.str();
    ASSERT_TRUE(doc.contains("items_data")) << ss.str();
    EXPECT_NE(doc.dump().find("startItemsInited%22%3atrue"), std::string::npos) << doc.dump();

    const std::string second = RunGame(dir.string(), exitCode);
    ASSERT_EQ(exitCode, 0) << second;
    EXPECT_NE(second.find("items: 4 declared in 2 groups, 3 held (restored)"), std::string::npos) << second;

    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
