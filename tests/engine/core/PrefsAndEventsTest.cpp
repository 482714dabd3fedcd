#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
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

// A handler small enough to live inside its function object (a `[this]` capture) keeps
// running while the handlers it subscribes make the event's list grow.
TEST(EventTest, HandlerThatSubscribesOthersStillReadsItsCapture) {
    struct Owner {
        Event<int> changed;
        std::vector<Subscription> added;
        std::vector<int> seen;
        Subscription self;
        void Wire() {
            self = changed.Subscribe([this](int v) {
                for (int i = 0; i < 8; ++i) added.push_back(changed.Subscribe([this](int w) { seen.push_back(-w); }));
                seen.push_back(v);  // reads `this` from the running handler's capture
            });
        }
    } owner;
    owner.Wire();
    owner.changed.Invoke(1);
    EXPECT_EQ(owner.seen, (std::vector<int>{1}));
    owner.self.Reset();
    owner.changed.Invoke(2);
    EXPECT_EQ(owner.seen, (std::vector<int>{1, -2, -2, -2, -2, -2, -2, -2, -2}));
}

// The same for the engine's reset handlers, which facilities add on first use (possibly while
// another facility clears its state).
TEST(EventTest, ResetHandlerThatAddsHandlersStillReadsItsCapture) {
    static int seen = 0;
    static int added = 0;
    static bool wired = false;
    int* target = &seen;  // a capture small enough to live inside the function object
    OnReset([target] {
        if (!wired) {
            wired = true;
            for (int i = 0; i < 16; ++i) OnReset([] { ++added; });
        }
        ++*target;
    });
    Engine::Reset();
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(added, 0) << "handlers added during a reset wait for the next one";
    Engine::Reset();
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(added, 16);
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
