#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

class PrefsTest : public EngineTest {};

TEST_F(PrefsTest, ValuesSurviveARestartWithTheirTypes) {
    PlayerPrefs::SetInt("level", 4);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::SetString("name", "Ann");
    PlayerPrefs::Save();
    RestartPreferences();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ann");
    EXPECT_EQ(PlayerPrefs::GetInt("name", -1), -1) << "a string is not an int";
    PlayerPrefs::DeleteKey("level");
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
}

TEST_F(PrefsTest, UnsavedChangesAreLostOnRestart) {
    PlayerPrefs::SetInt("x", 1);
    RestartPreferences();
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
}

TEST_F(PrefsTest, CorruptFileIsMovedAsideAndStartsEmpty) {
    {
        std::ofstream out(PlayerPrefs::FilePath());
        out << "{\"level\": {\"t\":\"i\", \"v\": 3";
    }
    RestartPreferences();
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
    EXPECT_TRUE(std::filesystem::exists(PlayerPrefs::FilePath() + ".corrupt"));
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "prefs.json.corrupt"));
    PlayerPrefs::SetInt("level", 1);
    PlayerPrefs::Save();
    RestartPreferences();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 1);
}

TEST(EventTest, HandlersMayUnsubscribeAndSubscribeDuringInvoke) {
    Event<int> e;
    std::vector<std::string> calls;
    Subscription second;
    Subscription late;
    Subscription first = e.Subscribe([&](int v) {
        calls.push_back("first" + std::to_string(v));
        second.Reset();
        late = e.Subscribe([&](int w) { calls.push_back("late" + std::to_string(w)); });
    });
    second = e.Subscribe([&](int v) { calls.push_back("second" + std::to_string(v)); });
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1"}));
    calls.clear();
    first.Reset();
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"late2"}));
}

TEST(EventTest, TokenOutlivingEventIsHarmless) {
    Subscription token;
    {
        Event<> e;
        token = e.Subscribe([] {});
        EXPECT_EQ(e.Count(), 1u);
        EXPECT_TRUE(token.Active());
    }
    EXPECT_FALSE(token.Active()) << "the event died first";
    token.Reset();
}

TEST(ClockTest, DotNetTicksAndCalendar) {
    DateTime d = DateTime::FromParts(2024, 2, 29, 13, 5, 7);
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1).ticks, DateTime::UnixEpochTicks);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.AddYears(1).Day(), 28);
    EXPECT_EQ(d.DayOfWeek(), 4);  // a Thursday
    EXPECT_EQ(d.ToString(), "2/29/2024 1:05:07 PM");
    EXPECT_EQ(DateTime::TryParse(d.ToString())->ticks, d.ticks);
    EXPECT_EQ(DateTime::TryParse(d.ToIsoString())->ticks, d.ticks);
    EXPECT_FALSE(DateTime::TryParse("2/30/2024").has_value());
    EXPECT_FALSE(DateTime::TryParse("garbage").has_value());
}

}  // namespace
}  // namespace Engine
