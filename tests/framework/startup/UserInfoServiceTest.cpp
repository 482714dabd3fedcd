/*
 * Simulates launches of the game inside one process and checks what the user info service keeps
 * between them: install date, previous launch date, session and day counters, player name. Each
 * launch resets the engine and builds a new loader scene, so the save written on quit is what
 * carries state from one launch to the next. Some tests put a save file in place first, to feed
 * the service old or broken dates. The last two tests exercise the date helper directly against a
 * fixed clock, with no scene at all.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "framework/config/DateTimeFormat.h"
#include "framework/startup/UserInfoServiceLocal.h"
#include "tests/framework/StartupFixture.h"

using Engine::DateTime;
using Engine::LogType;
using Engine::TimeSpan;
using Tavrick::DateTimeFormat;
using Tavrick::UserInfoServiceLocal;
using namespace StartupTest;

namespace {

// Holds the components of the latest launch. A test calls Launch, checks through info, calls Quit
// to write the save, then may move the clock and launch again.
class UserInfoServiceTest : public StartupFixture {
protected:
    /// One launch of the game: loader with the save service, a marker, the user info; runs
    /// until both loaded and quits (which writes the pending save).
    UserInfoServiceLocal* Launch(const std::string& scenePlayerName = "Player") {
        // The engine and the process-wide state go first, so that nothing held in memory can stand
        // in for data that should have come from the save.
        Engine::Reset();
        ResetProcessState();
        MakeLoader([&](Engine::GameObject& root) {
            save = Child(root, "SaveService").AddComponent<Tavrick::Saves::SaveService>();
            Marker(root, 0);
            info = Child(root, "UserInfo").AddComponent<UserInfoServiceLocal>();
            // The scene's name is set while the scene is being built, before the service loads. A
            // saved name replaces it later, as the launch with "Guest" after "Alice" shows.
            info->_playerName = scenePlayerName;
        });
        StepFrames(3);
        EXPECT_TRUE(info->IsLoaded());
        return info;
    }
    void Quit() { Engine::SendApplicationQuit(); }
    // The save is a two-level document in which both keys have the same name. The value is not
    // nested JSON but one string: the record as JSON, then URL-escaped. Call this before Launch,
    // which reads the file.
    void WriteSave(const Tavrick::UserInfoSaveVO& record) {
        Engine::Json::OrderedValue doc;
        doc["UserInfoServiceLocal"]["UserInfoServiceLocal"] =
            Tavrick::Utils::UrlEscape(Engine::Json::ToJson(record));
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a launch can open the file.
        std::ofstream(dataDir + "/save.json") << *Tavrick::Utils::JSON::ConvertToJsonString(doc, false);
    }

    // Both pointers are set again by each Launch. A copy taken from an earlier launch must not be
    // used after the next one, because the engine has been reset in between.
    Tavrick::Saves::SaveService* save = nullptr;
    UserInfoServiceLocal* info = nullptr;
};

// Walks one player through four launches: the first, one three hours later, one a day after that
// and one 365 days after that. Sessions count the launches after the first (0, 1, 2), while
// playing days start at 1 and grow only with a new calendar day (1, 1, 2, 3).
TEST_F(UserInfoServiceTest, FirstSameDayAndNextDayLaunches) {
    const DateTime before = Engine::Clock::Now();
    Launch();
    const DateTime first = info->InstallDate();
    EXPECT_LT((first - before).TotalSeconds(), 1.0);
    EXPECT_TRUE(info->IsFirstLaunch());
    EXPECT_EQ(info->SessionCount(), 0);
    EXPECT_EQ(info->PlayingDaysCount(), 1);
    // With no earlier launch to report, the previous launch date equals the install date.
    EXPECT_EQ(info->PreviousLaunchDate().ticks, first.ticks);
    EXPECT_EQ(Tavrick::ServiceLocator::Get<Tavrick::IUserInfoService>(), info);
    Quit();  // before any other owner saved: the launch must survive

    Engine::Clock::Advance(TimeSpan::FromHours(3));
    Launch();
    EXPECT_FALSE(info->IsFirstLaunch());
    EXPECT_EQ(info->SessionCount(), 1);
    EXPECT_EQ(info->PlayingDaysCount(), 1);
    EXPECT_EQ(info->InstallDate().ticks, first.ticks);
    // The previous launch is the first one, so this still equals the install date although the
    // clock has moved on three hours.
    EXPECT_EQ(info->PreviousLaunchDate().ticks, first.ticks);
    Quit();

    Engine::Clock::Advance(TimeSpan::FromDays(1));
    Launch();
    EXPECT_EQ(info->SessionCount(), 2);
    EXPECT_EQ(info->PlayingDaysCount(), 2);
    Quit();

    // A year later on the same day of the year is still another calendar day.
    Engine::Clock::Advance(TimeSpan::FromDays(365));
    // Pins the premise of this step. Both dates have the same day number within their year, so a
    // comparison of day numbers alone would see no new day and leave the count at 2.
    ASSERT_EQ(Engine::Clock::Now().DayOfYear(), (Engine::Clock::Now() - TimeSpan::FromDays(365)).DayOfYear());
    Launch();
    EXPECT_EQ(info->PlayingDaysCount(), 3);
}

TEST_F(UserInfoServiceTest, PlayerNameIsSavedOnlyWhenItChanges) {
    Launch("Guest");
    EXPECT_EQ(info->PlayerName(), "Guest");
    // Without this wait the save caused by loading could be logged after the clear below and be
    // taken for one caused by SetPlayerName.
    StepSeconds(1);  // the load's own save has landed
    logs.Clear();
    info->SetPlayerName("Guest");
    // Setting the name it already has must not request a save, so no line with this prefix may
    // appear, whatever the flag after it.
    EXPECT_FALSE(logs.HasSubstring(LogType::Log, "SaveService: Save forceSaveNow="));
    info->SetPlayerName("Alice");
    EXPECT_TRUE(logs.Has(LogType::Log, "SaveService: Save forceSaveNow=False"));
    Quit();
    Launch("Guest");
    // The scene offers "Guest" again, but the saved name wins.
    EXPECT_EQ(info->PlayerName(), "Alice");
}

// Both dates have a first number above 12, so they cannot be read month first: 13/05/2025 has no
// month 13 and becomes 13 May. The service then keeps the date as ticks in its record, so the next
// load no longer has to work out the order of day and month.
TEST_F(UserInfoServiceTest, OldDayFirstTextDatesAreRepairedToTicks) {
    Tavrick::UserInfoSaveVO old;
    old.InstallDate = "13/05/2025 10:00:00";
    old.PreviousLaunchDate = "20/05/2025 09:30:00";
    old.SessionCount = 4;
    old.PlayingDaysCount = 3;
    WriteSave(old);
    Launch();
    EXPECT_EQ(info->InstallDate(), DateTime::FromParts(2025, 5, 13, 10, 0, 0));
    EXPECT_EQ(info->PreviousLaunchDate(), DateTime::FromParts(2025, 5, 20, 9, 30, 0));
    EXPECT_EQ(info->Record().InstallDate, std::to_string(DateTime::FromParts(2025, 5, 13, 10, 0, 0).ticks));
    // Repairing the dates leaves the counters intact, and this launch adds to them: sessions go
    // from 4 to 5, and days from 3 to 4 because today is not 20 May 2025.
    EXPECT_EQ(info->SessionCount(), 5);
    EXPECT_EQ(info->PlayingDaysCount(), 4);
}

// Covers both ends of the range: 23 digits do not fit a 64-bit number, and -5 lies before the
// first tick. Either date is replaced by the current time.
TEST_F(UserInfoServiceTest, OutOfRangeTicksFallBackToNowWithAWarning) {
    Tavrick::UserInfoSaveVO broken;
    broken.InstallDate = "99999999999999999999999";
    broken.PreviousLaunchDate = "-5";
    broken.SessionCount = 2;
    WriteSave(broken);
    Launch();
    // The fallback is taken during the launch, slightly before this line runs, so the check allows
    // a second instead of asking for equality.
    EXPECT_LT((Engine::Clock::Now() - info->PreviousLaunchDate()).TotalSeconds(), 1.0);
    EXPECT_LT((Engine::Clock::Now() - info->InstallDate()).TotalSeconds(), 1.0);
    EXPECT_TRUE(
        logs.HasSubstring(LogType::Warning, "DateTimeFormat: saved ticks out of range, using now: -5"));
    // Unreadable dates do not reset the record: the saved count of 2 still goes up to 3.
    EXPECT_EQ(info->SessionCount(), 3);
}

TEST(DateTimeFormatTest, TheOneReaderOfStoredDates) {
    // The expected results depend on now being 15 June 2026. For example, 12/20/2026 lies in the
    // future month first and has no month 20 when swapped, so it reads as now with wasFuture set.
    Engine::Clock::SetFixed(DateTime::FromParts(2026, 6, 15, 12, 0, 0));
    const DateTime now = Engine::Clock::Now();
    const DateTime feb12 = DateTime::FromParts(2026, 2, 12, 10, 0, 0);
    struct Case {
        const char* name;
        std::string text;
        std::optional<DateTime> date;  // none: refused
        bool swapped, wasFuture;
    } cases[] = {
        {"ticks", std::to_string(feb12.ticks), feb12, false, false},
        {"ticks with blanks and a sign", " +" + std::to_string(feb12.ticks) + "\n", feb12, false, false},
        {"a culture text", "2/12/2026 10:00:00 AM", feb12, false, false},
        {"day first: after now as written", "12/02/2026 10:00:00", feb12, true, false},
        {"day first: no month 13", "13/05/2025 10:00:00", DateTime::FromParts(2025, 5, 13, 10, 0, 0), true, false},
        // The clock was put back since these were written: they read as now.
        {"ticks after now", std::to_string((now + Engine::TimeSpan::FromDays(30)).ticks), now, false, true},
        {"a culture text after now either way", "12/20/2026 10:00:00 AM", now, false, true},
        {"empty", "", std::nullopt, false, false},
        {"blanks", "  \t", std::nullopt, false, false},
        {"garbage", "garbage", std::nullopt, false, false},
        {"ticks outside the calendar", "99999999999999999999", std::nullopt, false, false},
        {"negative ticks", "-5", std::nullopt, false, false},
        {"overlong", std::string(65, '1'), std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<Tavrick::SavedDate> saved = DateTimeFormat::ReadSavedDate(c.text);
        // The presence of a value is compared first and stops the test on a mismatch, so the lines
        // below dereference both optionals only when both hold a date.
        ASSERT_EQ(saved.has_value(), c.date.has_value());
        if (!saved) continue;
        EXPECT_EQ(saved->date, *c.date);
        EXPECT_EQ(saved->swapped, c.swapped);
        EXPECT_EQ(saved->wasFuture, c.wasFuture);
    }
    Engine::Clock::UseSystemClock();
}

TEST(DateTimeFormatTest, HelpersAndParsing) {
    // The first two parts change places and the separator and the time stay as they were. Text
    // without three date parts comes back unchanged, as 13/05 does.
    EXPECT_EQ(DateTimeFormat::TryFixDateString("13/05/2025"), "05/13/2025");
    EXPECT_EQ(DateTimeFormat::TryFixDateString("13.05.2025 10:00"), "05.13.2025 10:00");
    EXPECT_EQ(DateTimeFormat::TryFixDateString("13/05"), "13/05");
    EXPECT_EQ(DateTimeFormat::TryFixDateString("no separators"), "no separators");
    // Hours wrap at a full day: 90000 seconds are 25 hours and show as 01.
    EXPECT_EQ(DateTimeFormat::SecondsToTimeHMS(90000), "01:00:00");
    EXPECT_EQ(DateTimeFormat::SecondsToTimeHMS(3725), "01:02:05");
    // The short form drops the hours: 3725 seconds are 1 h 2 min 5 s, and 02:05 is left.
    EXPECT_EQ(DateTimeFormat::SecondsToTime(3725), "02:05");

    Engine::Clock::SetFixed(DateTime::FromParts(2026, 1, 1, 12, 0, 0));
    DateTime date;
    // The result tells whether day and month were swapped, not whether parsing worked. It is false
    // here although the date was read.
    EXPECT_FALSE(DateTimeFormat::ParseSavedDate("638000000000000000", date));
    EXPECT_EQ(date.ticks, 638000000000000000);
    EXPECT_TRUE(DateTimeFormat::ParseSavedDate("13/05/2025 10:00:00", date));
    EXPECT_EQ(date, DateTime::FromParts(2025, 5, 13, 10, 0, 0));
    // Read as written it lies in the future (2 December 2026); swapped it is 12 February.
    Engine::Clock::SetFixed(DateTime::FromParts(2026, 6, 15, 12, 0, 0));
    EXPECT_TRUE(DateTimeFormat::ParseSavedDate("12/02/2026 10:00:00", date));
    EXPECT_EQ(date, DateTime::FromParts(2026, 2, 12, 10, 0, 0));
    // Month first this is 12 February, already past on 15 June, so it is taken as written and
    // nothing is swapped.
    EXPECT_FALSE(DateTimeFormat::ParseSavedDate("02/12/2026 10:00:00", date));
    EXPECT_EQ(date, DateTime::FromParts(2026, 2, 12, 10, 0, 0));
    // Unreadable text also returns false and sets the date to now, so the result alone cannot tell
    // it from a good date.
    EXPECT_FALSE(DateTimeFormat::ParseSavedDate("garbage", date));
    EXPECT_EQ(date, Engine::Clock::Now());
    // The fixed clock is global and would otherwise still apply to tests that run later in the
    // process.
    Engine::Clock::UseSystemClock();
}

}  // namespace
