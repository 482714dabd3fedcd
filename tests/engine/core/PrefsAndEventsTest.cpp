/*
 * Checks how preferences survive restarts, kills and damaged files, how long log texts are cut,
 * how events cope with handlers that change the subscriptions during a call, and how dates
 * convert. The preference tests share a pattern: bring the store or its files into some state,
 * drop what is in memory with RestartPreferences, and read back what the disk gives. SaveChanges
 * appends to a journal beside the main file, while Flush leaves the full file written and the
 * journal gone. On load the journal is applied on top of the file. Two tests fork a child that
 * kills itself, so no clean-up at process exit can help its data reach the disk.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/io/File.h"
#include "engine/io/FileWriter.h"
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
        // The inner scope closes the stream, so the text is in the file before the restart reads
        // it. The entry for level looks complete, but both closing braces are missing and the
        // document does not parse.
        std::ofstream out(PlayerPrefs::FilePath());
        out << "{\"level\": {\"t\":\"i\", \"v\": 3";
    }
    RestartPreferences();
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
    EXPECT_TRUE(std::filesystem::exists(PlayerPrefs::FilePath() + ".corrupt"));
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "prefs.json.corrupt"));
    // The damaged file must not stand in the way of later saves: a new one is written at the usual
    // path and loads normally.
    PlayerPrefs::SetInt("level", 1);
    PlayerPrefs::Save();
    RestartPreferences();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 1);
}

TEST_F(PrefsTest, NonFiniteFloatsSurviveARestartAsTheNearestFiniteValue) {
    PlayerPrefs::SetFloat("best", INFINITY);
    PlayerPrefs::SetFloat("worst", -INFINITY);
    PlayerPrefs::SetFloat("odd", NAN);
    PlayerPrefs::Save();
    RestartPreferences();
    EXPECT_EQ(PlayerPrefs::GetFloat("best"), FLT_MAX);
    EXPECT_EQ(PlayerPrefs::GetFloat("worst"), -FLT_MAX);
    // The default of 7 tells a stored 0 from a missing entry: NaN is kept as 0 and not dropped.
    EXPECT_EQ(PlayerPrefs::GetFloat("odd", 7.0f), 0.0f);
    // A warning here would mean that Save had written a form its own loader refuses.
    EXPECT_EQ(logs.CountOfType(LogType::Warning), 0) << logs.Dump();
}

TEST_F(PrefsTest, EntriesThatDoNotFitTheirTypeAreDroppedWithAWarning) {
    struct Case {
        const char* key;
        const char* entry;
    };
    // One entry for each way to fail: an integer beyond 32 bits, a fraction in an int, a number
    // beyond FLT_MAX, a number where text is due, an unknown type letter, a missing value, and a
    // bare number without a type.
    const Case bad[] = {
        {"bigInt", R"({"t":"i","v":10000000000})"},
        {"floatInt", R"({"t":"i","v":2.5})"},
        {"bigFloat", R"({"t":"f","v":1e39})"},
        {"numberText", R"({"t":"s","v":5})"},
        {"unknownType", R"({"t":"x","v":1})"},
        {"noValue", R"({"t":"i"})"},
        {"bare", "3"},
    };
    // The two good entries sit at the edge of their ranges. 3.4028235e38 read as a double lies
    // slightly above FLT_MAX, so a plain comparison against FLT_MAX would wrongly drop it.
    std::string file = R"({"level":{"t":"i","v":-2147483648},"volume":{"t":"f","v":3.4028235e38})";
    for (const Case& c : bad) file += std::string(",\"") + c.key + "\":" + c.entry;
    file += "}";
    {
        std::ofstream out(PlayerPrefs::FilePath());
        out << file;
    }
    RestartPreferences();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), INT32_MIN);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), FLT_MAX);
    for (const Case& c : bad) {
        EXPECT_FALSE(PlayerPrefs::HasKey(c.key)) << c.key;
        EXPECT_EQ(logs.Count(LogType::Warning, std::string("PlayerPrefs: entry \"") + c.key +
                                                   "\" is not a valid int, float or string; dropped"),
                  1)
            << c.key;
    }
    EXPECT_FALSE(std::filesystem::exists(PlayerPrefs::FilePath() + ".corrupt")) << "the good entries stay";

    // A damaged file of many bad entries gives a few lines and a count, not a line each.
    file = "{";
    // Builds {"k0":0,"k1":0,...} with a comma before each entry but the first. The values are bare
    // numbers, so all 25 entries are invalid.
    for (int i = 0; i < 25; ++i) file += (i ? "," : "") + std::string("\"k") + std::to_string(i) + "\":0";
    file += "}";
    {
        std::ofstream out(PlayerPrefs::FilePath());
        out << file;
    }
    // Forgets the warnings of the first load, which would spoil the count below.
    logs.Clear();
    RestartPreferences();
    // Ten entries are named one by one and a last line sums up the other 15, so 25 bad entries
    // give 10 + 1 = 11 warnings.
    EXPECT_EQ(logs.CountOfType(LogType::Warning), 11) << logs.Dump();
    EXPECT_TRUE(logs.Has(LogType::Warning, "PlayerPrefs: 15 more invalid entries dropped"));
}

TEST_F(PrefsTest, DeeplyNestedFileIsCorrupt) {
    {
        std::ofstream out(PlayerPrefs::FilePath());
        // The brackets balance and the level entry is valid, so the depth alone makes the file
        // corrupt, and the good entry goes with it.
        out << R"({"level":{"t":"i","v":3},"deep":)" << std::string(100000, '[') << std::string(100000, ']')
            << "}";
    }
    RestartPreferences();
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
    EXPECT_TRUE(std::filesystem::exists(PlayerPrefs::FilePath() + ".corrupt"));
}

// What a reader of the file alone sees.
std::optional<Json::Value> FileOnDisk() {
    // Bypasses the journal and the values in memory. The result is empty both when there is no
    // text and when the text does not parse, so a test that dereferences it relies on a complete
    // file being there.
    std::optional<std::string> text = File::Read(PlayerPrefs::FilePath());
    return text ? Json::Parse(*text) : std::nullopt;
}

TEST_F(PrefsTest, JournaledChangesComeBackAndASaveFoldsThemIntoTheFile) {
    PlayerPrefs::SetInt("keys", 1);
    PlayerPrefs::SetString("gone", "x");
    PlayerPrefs::Save();
    // From here the file holds keys = 1 and gone = "x", and the changes to both go to the journal
    // alone.
    PlayerPrefs::SetInt("keys", 3);
    PlayerPrefs::DeleteKey("gone");
    PlayerPrefs::SaveChanges();
    PlayerPrefs::SaveChanges();  // nothing new: no second line
    ASSERT_TRUE(std::filesystem::exists(PlayerPrefs::JournalPath()));
    // Taken after both SaveChanges calls and compared again after the restart: loading reads the
    // journal but must neither extend nor rewrite it.
    const auto journalSize = std::filesystem::file_size(PlayerPrefs::JournalPath());
    // The file keeps its last full form, readable as before.
    EXPECT_EQ((*FileOnDisk())["keys"]["v"], 1);

    RestartPreferences();
    EXPECT_EQ(PlayerPrefs::GetInt("keys"), 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_EQ(std::filesystem::file_size(PlayerPrefs::JournalPath()), journalSize);

    // The deletion has to be journaled as well. If only volume were recorded, the restart would
    // bring keys back from the file underneath.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::SaveChanges();
    RestartPreferences();
    EXPECT_FALSE(PlayerPrefs::HasKey("keys"));
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);

    PlayerPrefs::Flush();
    EXPECT_FALSE(std::filesystem::exists(PlayerPrefs::JournalPath()));
    const Json::Value file = *FileOnDisk();
    EXPECT_FALSE(file.contains("keys"));
    // 0.5 has an exact binary form, so it passes from float through text to double unchanged and
    // can be compared with plain equality.
    EXPECT_EQ(file["volume"]["v"], 0.5);
}

TEST_F(PrefsTest, AJournalLeftBehindByASaveNeverWinsOverTheNewerFile) {
    PlayerPrefs::SetInt("keys", 1);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("keys", 3);
    PlayerPrefs::SaveChanges();
    PlayerPrefs::SetInt("keys", 2);  // in memory only
    // Stops the write of the file, not the journal: Save has put keys = 2 in the journal by then.
    // The restart therefore finds 2, and neither the 1 in the file nor the 3 journaled earlier.
    File::InterruptNextWriteAfterForTests(0);
    PlayerPrefs::Save();  // stops before the file is replaced
    RestartPreferences();
    EXPECT_EQ(PlayerPrefs::GetInt("keys"), 2) << "the journal ends where memory was";

    const std::string kept = PlayerPrefs::JournalPath() + ".kept";
    // The copy has to be made before Flush, which removes the journal.
    std::filesystem::copy_file(PlayerPrefs::JournalPath(), kept);
    PlayerPrefs::Flush();
    EXPECT_FALSE(std::filesystem::exists(PlayerPrefs::JournalPath()));
    // As if the stop came after the file was replaced and before the journal went.
    std::filesystem::rename(kept, PlayerPrefs::JournalPath());
    RestartPreferences();
    EXPECT_EQ(PlayerPrefs::GetInt("keys"), 2);
}

TEST_F(PrefsTest, DamagedJournalLinesAreSkippedAndAnOversizedJournalIsSetAside) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SaveChanges();
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SaveChanges();
    {
        std::ofstream out(PlayerPrefs::JournalPath(), std::ios::app);
        // Three kinds of damage: an entry with an unknown type and no value, a line that is valid
        // JSON but not an object, and a line cut off in the middle without a newline, as a kill
        // during an append would leave it.
        out << "{\"set\": {\"d\": {\"t\": \"q\"}}}\n[1]\n{\"set\": {\"e\": {\"t\":";
    }
    RestartPreferences();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("d"));
    EXPECT_FALSE(PlayerPrefs::HasKey("e"));
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "PlayerPrefs: journal entry \"d\" is not a valid"));
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "PlayerPrefs: a journal line can't be read; skipped"));

    {
        std::ofstream out(PlayerPrefs::JournalPath(), std::ios::trunc);
        // One byte over the read limit. Newlines alone hold no bad entry, so it is the size that
        // gets the journal set aside. The key a goes with it, because it was journaled but never
        // saved to the file.
        out << std::string(PlayerPrefs::kJournalReadLimit + 1, '\n');
    }
    RestartPreferences();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(std::filesystem::exists(PlayerPrefs::JournalPath() + ".corrupt"));
}

TEST_F(PrefsTest, AJournaledChangeOutlivesAKilledProcess) {
    PlayerPrefs::SetInt("keys", 1);
    PlayerPrefs::Save();
    // The child gets its own copy of memory but shares the files. The parent's store still says
    // keys = 1, so a 3 seen after the restart can only have come through the disk.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PlayerPrefs::SetInt("keys", 3);
        // SIGKILL can't be caught, so no destructor or exit handler runs after this call. The
        // journal line must have been handed to the system by the time it returns.
        PlayerPrefs::SaveChanges();
        ::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // True only if the signal ended the child. Had it survived and reached _exit(1), the test
    // would stop here instead of passing for the wrong reason.
    ASSERT_TRUE(WIFSIGNALED(status));
    RestartPreferences();
    EXPECT_EQ(PlayerPrefs::GetInt("keys"), 3);
}

// A save hands the file to the writer thread; the changes are in the journal before it returns,
// so a process killed before the file is on the disk keeps them.
TEST_F(PrefsTest, ASavedChangeOutlivesAKillBeforeTheFileIsWritten) {
    PlayerPrefs::SetInt("keys", 1);
    // Flush, not Save: keys = 1 has to be in the file itself before the fork, since the test later
    // checks that the file still holds it.
    PlayerPrefs::Flush();
    FileWriter::Wait();  // the writer idle: the child copies no lock held by it
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child has no writer thread: its file never reaches the disk, as if killed first.
        PlayerPrefs::SetInt("keys", 3);
        PlayerPrefs::SetString("tutorial", "seen");
        PlayerPrefs::Save();
        ::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ((*FileOnDisk())["keys"]["v"], 1) << "the file as it was";
    RestartPreferences();
    EXPECT_EQ(PlayerPrefs::GetInt("keys"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("tutorial"), "seen");
    // Written again, and once on the disk, no journal is left.
    PlayerPrefs::Flush();
    EXPECT_EQ((*FileOnDisk())["keys"]["v"], 3);
    EXPECT_FALSE(std::filesystem::exists(PlayerPrefs::JournalPath()));
    EXPECT_FALSE(std::filesystem::exists(PlayerPrefs::JournalPath() + ".old"));
}

TEST_F(PrefsTest, AFullJournalIsFoldedIntoTheFile) {
    std::string big(1000, 'x');
    // The loop runs while n * 1000 is below the limit plus 1000, so the values alone add up to
    // more than kJournalLimit and the journal must fill at least once. The number at the end makes
    // each value new, because SaveChanges writes nothing when nothing has changed.
    for (size_t n = 0; n * big.size() < PlayerPrefs::kJournalLimit + big.size(); ++n) {
        PlayerPrefs::SetString("big", big + std::to_string(n));
        PlayerPrefs::SaveChanges();
    }
    ASSERT_TRUE(std::filesystem::exists(PlayerPrefs::JournalPath()));
    EXPECT_LT(std::filesystem::file_size(PlayerPrefs::JournalPath()), PlayerPrefs::kJournalLimit);
    // The test calls neither Save nor Flush, so only the fold can have brought the key into the
    // file.
    EXPECT_TRUE(FileOnDisk()->contains("big"));
    const std::string last = PlayerPrefs::GetString("big");
    RestartPreferences();
    EXPECT_EQ(PlayerPrefs::GetString("big"), last);
}

TEST(LogExcerptTest, LongTextsAreCutAtACharacterBoundaryWithTheirLength) {
    EXPECT_EQ(LogExcerpt("short"), "short");
    // A text of exactly the limit comes back whole; cutting starts one byte later. The limit
    // covers the kept bytes only, and the note with the full length is added on top.
    EXPECT_EQ(LogExcerpt(std::string(kLogExcerptBytes, 'a')), std::string(kLogExcerptBytes, 'a'));
    const std::string doc(100000, 'x');
    EXPECT_EQ(LogExcerpt(doc), std::string(kLogExcerptBytes, 'x') + "... (100000 bytes)");
    // "\xC3\xA9" is one character: cutting after its first byte backs off before it.
    EXPECT_EQ(LogExcerpt("ab\xC3\xA9"
                         "cd",
                         3),
              "ab... (6 bytes)");
    // The literal is split because c and d are hex digits: in one piece, \xA9cd would be read as a
    // single escape. A limit of 4 falls right after the two-byte character, so it stays. The
    // length in the note is that of the whole text, 2 + 2 + 2 = 6 bytes.
    EXPECT_EQ(LogExcerpt("ab\xC3\xA9"
                         "cd",
                         4),
              "ab\xC3\xA9... (6 bytes)");
}

TEST(EventTest, HandlersMayUnsubscribeAndSubscribeDuringInvoke) {
    Event<int> e;
    std::vector<std::string> calls;
    // Both tokens are declared ahead of the first handler, which captures them by reference and
    // fills or resets them only when it runs.
    Subscription second;
    Subscription late;
    Subscription first = e.Subscribe([&](int v) {
        calls.push_back("first" + std::to_string(v));
        second.Reset();
        late = e.Subscribe([&](int w) { calls.push_back("late" + std::to_string(w)); });
    });
    second = e.Subscribe([&](int v) { calls.push_back("second" + std::to_string(v)); });
    e.Invoke(1);
    // The second handler was dropped before its turn and is skipped in this same call, while the
    // late one was added during the call and waits for the next.
    EXPECT_EQ(calls, (std::vector<std::string>{"first1"}));
    calls.clear();
    // Without this the first handler would run again on the next Invoke and subscribe one more
    // late handler.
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
    // Ends the handler that adds others, so the next Invoke reaches the eight added ones alone and
    // each appends -2.
    owner.self.Reset();
    owner.changed.Invoke(2);
    EXPECT_EQ(owner.seen, (std::vector<int>{1, -2, -2, -2, -2, -2, -2, -2, -2}));
}

// The same for the engine's reset handlers, which facilities add on first use (possibly while
// another facility clears its state).
TEST(EventTest, ResetHandlerThatAddsHandlersStillReadsItsCapture) {
    // A reset handler stays registered from one reset to the next and is not removed here, so it
    // can run after this test has returned. What it touches is static for that reason.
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
    // One round of 16: the wired flag keeps the second reset from adding another set.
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
    // The list this token would leave is already destroyed, so Reset must end without touching it.
    token.Reset();
}

TEST(ClockTest, DotNetTicksAndCalendar) {
    DateTime d = DateTime::FromParts(2024, 2, 29, 13, 5, 7);
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1).ticks, DateTime::UnixEpochTicks);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    // 2025 has no February 29, so the day is clamped to 28 and does not roll over into March.
    EXPECT_EQ(d.AddYears(1).Day(), 28);
    // Days count from Sunday = 0.
    EXPECT_EQ(d.DayOfWeek(), 4);  // a Thursday
    EXPECT_EQ(d.ToString(), "2/29/2024 1:05:07 PM");
    // The text has whole seconds only. The ticks still match exactly because d was built without a
    // fraction of a second.
    EXPECT_EQ(DateTime::TryParse(d.ToString())->ticks, d.ticks);
    EXPECT_EQ(DateTime::TryParse(d.ToIsoString())->ticks, d.ticks);
    // The text is well formed, but even a leap-year February has no 30th day, so the parser has to
    // check the calendar as well as the pattern.
    EXPECT_FALSE(DateTime::TryParse("2/30/2024").has_value());
    EXPECT_FALSE(DateTime::TryParse("garbage").has_value());
}

}  // namespace
}  // namespace Engine
