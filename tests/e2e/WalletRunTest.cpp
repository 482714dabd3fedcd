// The wallet across runs of the game program: a fresh data folder starts a new player, the next
// run restores the save, and a save whose balances are named in another order than the
// configuration is restored by name.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/e2e/GameRun.h"

namespace {

using namespace TavrickE2E;

nlohmann::json Currencies(const std::filesystem::path& saveFile) {
    const nlohmann::json doc = ReadJson(saveFile);
    if (doc.is_discarded() || !doc.contains("Currencies")) return nullptr;
    return doc["Currencies"];
}

class WalletRunTest : public ::testing::Test {
protected:
    const DataFolder dir{"wallet"};
};

TEST_F(WalletRunTest, ANewPlayerThenTheSavedWallet) {
    GameRun first = RunGame(dir.path(), "--frames 120");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("wallet: Level 0, Coins 0, Noads 0, Vip 0, MetaRoomElement 0 (new player)"),
              std::string::npos)
        << first.output;
    EXPECT_NE(first.output.find("CurrencyService, ExchangeService, CurrencyExchangerService"), std::string::npos)
        << first.output;
    nlohmann::json written = Currencies(dir / "save.json");
    EXPECT_EQ(written, nlohmann::json::parse(R"({"currency_values":[0,0,0,0,0],
        "currency_names":["Level","Coins","Noads","Vip","MetaRoomElement"]})"));

    GameRun second = RunGame(dir.path(), "--frames 600");  // a second start shows its start advertisement first
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("wallet: Level 0, Coins 0, Noads 0, Vip 0, MetaRoomElement 0 (from save)"),
              std::string::npos)
        << second.output;
    // The scripted player took the hourly bonus on the main screen; the rest is as written.
    written["currency_values"][1] = 100;
    EXPECT_EQ(Currencies(dir / "save.json"), written);
}

TEST_F(WalletRunTest, APreparedSaveInAnotherOrderIsRestoredByName) {
    std::ofstream(dir / "save.json") << R"({"Currencies": {"currency_values": [250, 7, 1, 0, 2, 40],
        "currency_names": ["Coins", "Level", "Vip", "Noads", "MetaRoomElement", "Gems"]}})";
    GameRun run = RunGame(dir.path(), "--frames 120");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("wallet: Level 7, Coins 250, Noads 0, Vip 1, MetaRoomElement 2 (from save)"),
              std::string::npos)
        << run.output;
    // Written back in the configuration's order; the currency it no longer names is kept.
    EXPECT_EQ(Currencies(dir / "save.json"), nlohmann::json::parse(R"({"currency_values":[7,250,0,1,2,40],
        "currency_names":["Level","Coins","Noads","Vip","MetaRoomElement","Gems"]})"));
}

}  // namespace
