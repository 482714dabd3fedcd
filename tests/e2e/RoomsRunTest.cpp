// Runs the game program on a data folder prepared with stored chest-room keys and a rooms
// record: the report shows them, and the run leaves the record as it was.

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/e2e/GameRun.h"

namespace {

using namespace TavrickE2E;

std::string Unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

std::string Escape(const std::string& text) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.') out += static_cast<char>(c);
        else out += std::string("%") + hex[c >> 4] + hex[c & 15];
    }
    return out;
}

TEST(RoomsRunTest, StoredKeysAndRoomsShowInTheReportAndStayAsTheyWere) {
    const DataFolder dir("rooms");
    const GameRun firstRun = RunGame(dir.path(), "--frames 120");
    const std::string& first = firstRun.output;
    ASSERT_EQ(firstRun.exitCode, 0) << first;
    EXPECT_NE(first.find("chest room: 0/3 keys, closed"), std::string::npos) << first;
    EXPECT_NE(first.find("meta room: room 0, 0/12 products owned, gifts left yes"), std::string::npos) << first;
    const std::string services = first.substr(first.find("start-up: services loaded:"));
    EXPECT_NE(services.find("ChestRoomService"), std::string::npos) << first;
    EXPECT_NE(services.find("GameMetaRoomService"), std::string::npos) << first;

    nlohmann::json prefs = ReadJson(dir / "prefs.json");
    if (!prefs.is_object()) prefs = nlohmann::json::object();
    prefs["total-chestroom-keys-prefdata"] = {{"t", "i"}, {"v", 2}};
    prefs["chestroom-canopen-prefdata"] = {{"t", "i"}, {"v", 1}};
    std::ofstream(dir / "prefs.json") << prefs.dump();
    nlohmann::json save = ReadJson(dir / "save.json");
    ASSERT_TRUE(save.is_object());
    const std::string rooms =
        R"({"rooms":[{"roomId":0,"purchasedItems":["rug","lamp"],"lastPromoShowId":"tv"},{"roomId":9,"purchasedItems":["x"],"lastPromoShowId":""}]})";
    // A record member holds its URL-escaped text under its own key.
    ASSERT_TRUE(save.contains("rooms-list-savedata")) << save.dump();
    save["rooms-list-savedata"] = {{"rooms-list-savedata", Escape(rooms)}};
    // Keys as an older version stored them: in the preferences only, none in the save document.
    save.erase("ChestRoomKeys");
    std::ofstream(dir / "save.json") << save.dump();

    // A second start shows its start advertisement before the game scene.
    const GameRun secondRun = RunGame(dir.path(), "--frames 600");
    const std::string& second = secondRun.output;
    ASSERT_EQ(secondRun.exitCode, 0) << second;
    EXPECT_NE(second.find("chest room: 2/3 keys, open"), std::string::npos) << second;
    EXPECT_NE(second.find("meta room: room 0, 2/12 products owned, gifts left yes"), std::string::npos) << second;
    const nlohmann::json after = ReadJson(dir / "save.json");
    ASSERT_TRUE(after.contains("rooms-list-savedata")) << after.dump();
    EXPECT_EQ(Unescape(after["rooms-list-savedata"]["rooms-list-savedata"].get<std::string>()), rooms);
}

}  // namespace
