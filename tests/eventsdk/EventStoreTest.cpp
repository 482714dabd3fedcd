/*
 * Exercises a store that keeps length-prefixed event records in an in file, an out file and
 * numbered waiting files between them. Push appends to the in file, and a full one joins the
 * waiting files; Swap then moves the oldest waiting file, or else the in file, to the out role.
 * Read or ReadBatch decodes the out file, and ClearOut has to empty it before the next Swap
 * succeeds. PlayerPrefs remember which file name has which role, so a reopened store carries on
 * where the last one stopped. Many tests write raw bytes before opening a store, to imitate what a
 * crash leaves behind.
 */
#include "eventsdk/EventStore.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/PlayerPrefs.h"
#include "engine/testing/EngineTest.h"

using namespace TavrickDL;
using Engine::LogType;
using Engine::PlayerPrefs;
namespace fs = std::filesystem;

namespace {

class EventStoreTest : public Engine::EngineTest {
protected:
    // Ends in a slash because the helpers and tests append file names directly.
    std::string Dir() const { return dataDir + "/trdsdk/events/"; }
    // Builds the four-byte length that precedes each record, low byte first whatever the host's
    // byte order: 300 gives 2C 01 00 00.
    static std::string Prefix(uint32_t n) {
        return std::string{static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF),
                           static_cast<char>((n >> 16) & 0xFF), static_cast<char>((n >> 24) & 0xFF)};
    }
    // Replaces the whole file, and the temporary stream closes at the end of the statement, so a
    // store opened on the next line sees all the bytes.
    void WriteFile(const std::string& name, const std::string& bytes) {
        fs::create_directories(Dir());
        std::ofstream(Dir() + name, std::ios::binary) << bytes;
    }
    uintmax_t SizeOf(const std::string& name) { return fs::file_size(Dir() + name); }
    /// The file's bytes as another process would read them now.
    std::string Bytes(const std::string& name) {
        std::ifstream in(Dir() + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

// A record needs a length from 1 to 1048572 (1 MiB less the four prefix bytes) and that many bytes
// after it. Each tail breaks this in its own way: 50 promised with 5 present, two of the four
// prefix bytes, a length of 0, and a length one past the limit.
TEST_F(EventStoreTest, ATornLastRecordIsCutOffBeforeAnythingIsAdded) {
    // What a kill in the middle of a write, or a crash of the system, leaves at the end.
    const std::vector<std::pair<const char*, std::string>> tails = {
        {"record cut short", Prefix(50) + "short"},
        {"length cut short", std::string("\x05\x00", 2)},
        {"zero-filled tail", std::string(12, '\0')},
        {"length beyond the limit", Prefix(1048573) + "x"},
    };
    for (const auto& [label, tail] : tails) {
        logs.Clear();
        fs::remove_all(Dir());
        PlayerPrefs::DeleteAll();  // "A" is the in file again
        WriteFile("A", Prefix(4) + "good" + tail);
        {
            EventStore store(Dir(), true);
            // Only prefix and payload of "good" remain, 4 + 4 bytes. The cut is made while the
            // store opens, before the first push.
            EXPECT_EQ(SizeOf("A"), 8u) << label;
            EXPECT_TRUE(logs.Has(LogType::Warning, "[TKSDK] [WARNING] Event Store in file ends in a torn record, cutting off "
                                                   "its last " + std::to_string(tail.size()) + " bytes."))
                << label << "\n" << logs.Dump();
            ASSERT_TRUE(store.Push("new"));
            ASSERT_TRUE(store.Swap());
            // Reading both records shows that "new" was written right at the cut. Left-over torn
            // bytes in between would have been taken for its length.
            EXPECT_EQ(store.Read(), (std::vector<std::string>{"good", "new"})) << label;
        }
        EXPECT_EQ(logs.CountOfType(LogType::Error), 0) << label << "\n" << logs.Dump();
    }
    // A whole file is left as it is.
    logs.Clear();
    fs::remove_all(Dir());
    PlayerPrefs::DeleteAll();
    WriteFile("A", Prefix(4) + "good" + Prefix(2) + "ok");
    EventStore store(Dir(), true);
    EXPECT_EQ(logs.CountOfType(LogType::Warning), 0);
    // Two whole records, 4 + 4 and 4 + 2 bytes.
    EXPECT_EQ(SizeOf("A"), 14u);
}

TEST_F(EventStoreTest, EachRecordReachesTheFileInOneWriteBeforePushReturns) {
    EventStore store(Dir(), true);
    ASSERT_TRUE(store.Push("{\"n\":1}"));
    // Not flushed: the bytes are already the system's, so a process killed now keeps them.
    EXPECT_EQ(Bytes("A"), Prefix(7) + "{\"n\":1}");
    // The caller leaves PREFIX_SIZE bytes free at the front, and the store puts the length there:
    // the four zeros arrive in the file as Prefix(3).
    std::string framed = std::string(EventStore::PREFIX_SIZE, '\0') + "[2]";
    ASSERT_TRUE(store.PushFramed(framed));
    EXPECT_EQ(Bytes("A"), Prefix(7) + "{\"n\":1}" + Prefix(3) + "[2]");
}

TEST_F(EventStoreTest, AWriteTheSystemRefusesLeavesNoPartOfTheRecord) {
    EventStore store(Dir(), true);
    ASSERT_TRUE(store.Push("first"));
    // A file size limit stands in for a full disk: the system takes a part of the write only.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going past the size limit raises SIGXFSZ, which ends the process by default. Once it is
    // ignored, the write reports an error instead.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old;
    // The file holds 9 bytes, so a limit of 20 lets in 11 of the next record's 104. Only the soft
    // limit is lowered, which allows it to be raised again afterwards.
    limited.rlim_cur = 20;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    // The result is kept and checked later, because the limit holds for the whole process and
    // would also hit other files being written, such as a redirected test report.
    bool pushed = store.Push(std::string(100, 'x'));
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(pushed);
    EXPECT_TRUE(logs.Has(LogType::Error, "[TKSDK] [ERROR] Failed to write an event to the event store"));
    // The 11 bytes that got through must be taken back. If they stayed, the next record would land
    // behind a length that promises 100 bytes.
    EXPECT_EQ(Bytes("A"), Prefix(5) + "first");
    ASSERT_TRUE(store.Push("next"));
    ASSERT_TRUE(store.Swap());
    EXPECT_EQ(store.Read(), (std::vector<std::string>{"first", "next"}));
}

TEST_F(EventStoreTest, SwapSendsTheInFileAndTheRolesSurviveReopening) {
    {
        EventStore store(Dir(), true);
        ASSERT_TRUE(store.IsInitialised());
        EXPECT_TRUE(store.Push("{\"n\":1}"));
        EXPECT_TRUE(store.Push("{\"n\":2}"));
        EXPECT_TRUE(store.Swap());
        // The swap exchanged the names, not the contents: A keeps the first two records and is now
        // the out file, and B takes new ones.
        EXPECT_EQ(PlayerPrefs::GetString("TRDSDK_EVENT_IN_FILE"), "B");
        EXPECT_EQ(PlayerPrefs::GetString("TRDSDK_EVENT_OUT_FILE"), "A");
        EXPECT_TRUE(store.Push("{\"n\":3}"));
        EXPECT_FALSE(store.Swap());  // a batch is still out
    }
    // The new store learns from the preferences that A is the out file. With the default roles it
    // would read the third record first.
    EventStore reopened(Dir(), true);
    EXPECT_EQ(reopened.Read(), (std::vector<std::string>{"{\"n\":1}", "{\"n\":2}"}));
    reopened.ClearOut();
    EXPECT_TRUE(reopened.Swap());
    EXPECT_EQ(reopened.Read(), (std::vector<std::string>{"{\"n\":3}"}));
    reopened.ClearAll();
    // ClearAll may leave the truncation pending, so the buffers are flushed before the sizes on
    // disk are checked.
    reopened.FlushBuffers();
    EXPECT_EQ(SizeOf("A"), 0u);
    EXPECT_EQ(SizeOf("B"), 0u);
}

TEST_F(EventStoreTest, AFullInFileGoesToTheWaitingFilesAndTheOldestIsSentFirst) {
    // Both kinds of store must give the same results and lengths; only the checks on the disk
    // itself are limited to the file-based one.
    for (bool fileBased : {true, false}) {
        SCOPED_TRACE(fileBased ? "files" : "memory");
        fs::remove_all(Dir());
        PlayerPrefs::DeleteAll();
        EventStore store(Dir(), fileBased);
        bool full = false;
        std::string framed = std::string(EventStore::PREFIX_SIZE, '\0') + std::string(1048576, 'x');
        EXPECT_FALSE(store.PushFramed(framed, nullptr, &full));  // would fill even an empty in file
        EXPECT_TRUE(full);
        ASSERT_TRUE(store.Push(std::string(1048566, 'x')));  // the in file is now 1,048,570 bytes
        EXPECT_EQ(store.QueuedFiles(), 0u);
        ASSERT_TRUE(store.Push(std::string(10, 'y')));  // would take it to 1 MiB: a new in file
        ASSERT_TRUE(store.Push(std::string(5, 'z')));
        EXPECT_EQ(store.QueuedFiles(), 1u);
        // Two framed records, (4 + 10) + (4 + 5) bytes. The lengths count the prefixes as well.
        EXPECT_EQ(store.InLength(), 23);
        EXPECT_EQ(store.TotalLength(), 1048570 + 23);
        if (fileBased) {
            // The full file went on under a numbered name, Q and ten digits, while the in file
            // starts afresh under its old name A.
            EXPECT_EQ(SizeOf("Q0000000001"), 1048570u);
            EXPECT_EQ(Bytes("A"), Prefix(10) + std::string(10, 'y') + Prefix(5) + "zzzzz");
        }
        ASSERT_TRUE(store.Swap());  // the waiting file goes before the in file
        EXPECT_EQ(store.Read(), std::vector<std::string>{std::string(1048566, 'x')});
        EXPECT_EQ(store.QueuedFiles(), 0u);
        // Sending a waiting file leaves the in and out names as they are; they are exchanged only
        // when the in file itself goes out.
        EXPECT_EQ(PlayerPrefs::GetString("TRDSDK_EVENT_IN_FILE"), "A");
        if (fileBased) {
            EXPECT_FALSE(fs::exists(Dir() + "Q0000000001"));
        }
        // Reading does not release the batch. Until ClearOut the out file is taken, so a batch
        // that could not be sent can be read again.
        EXPECT_FALSE(store.Swap());
        store.ClearOut();
        ASSERT_TRUE(store.Swap());
        EXPECT_EQ(store.Read(), (std::vector<std::string>{std::string(10, 'y'), "zzzzz"}));
    }
}

TEST_F(EventStoreTest, RecordsAreRefusedOnlyPastTheTotalLimitOfEverythingNotYetSent) {
    EventStore store(Dir(), true);
    store.SetTotalLimit(1600000);
    // Each record takes 500004 bytes with its prefix. Two fit in one in file (1000008), and a
    // third would pass 1 MiB, so it starts a new one.
    const std::string half(500000, 'h');
    ASSERT_TRUE(store.Push(half));
    ASSERT_TRUE(store.Push(half));
    ASSERT_TRUE(store.Push(half));  // a second in file
    EXPECT_EQ(store.QueuedFiles(), 1u);
    bool full = false;
    std::string framed = std::string(EventStore::PREFIX_SIZE, '\0') + half;
    // 1500012 bytes are stored, and another 500004 would exceed 1600000. The 90004 of the smaller
    // record below still fit, giving 1590016.
    EXPECT_FALSE(store.PushFramed(framed, nullptr, &full));
    EXPECT_TRUE(full);
    ASSERT_TRUE(store.Push(std::string(90000, 's')));  // what still fits under the limit
    // A batch on its way still counts: only what the collector took frees room.
    ASSERT_TRUE(store.Swap());
    // The swap only moved 1000008 bytes to the out file; the total is still 1590016. ClearOut
    // brings it down to 590008, and then the same record is accepted.
    EXPECT_FALSE(store.Push(half));
    store.ClearOut();
    EXPECT_TRUE(store.Push(half));
    EXPECT_EQ(store.TotalLength(), 2 * 500004 + 90004);  // the two in files since the batch
}

TEST_F(EventStoreTest, WaitingFilesKeepTheirOrderAcrossARestartAndForeignOnesAreSetAside) {
    const std::string big(700000, 'b');
    {
        // One round adds 700005 + 200004 bytes, so the big record of the next round no longer fits
        // and pushes the full file into the queue. After three rounds, rounds 1 and 2 wait and
        // round 3 is in the in file.
        EventStore store(Dir(), true);
        for (const char* mark : {"1", "2", "3"}) {
            ASSERT_TRUE(store.Push(big + mark));
            ASSERT_TRUE(store.Push(std::string(200000, 'p')));
        }
        EXPECT_EQ(store.QueuedFiles(), 2u);
        ASSERT_TRUE(store.Swap());  // the first goes out; the second still waits
    }
    // What else a folder may hold: an empty waiting file, one too large to be ours, one whose
    // bytes are not records, and names that are no waiting files.
    WriteFile("Q0000000000", "x");
    WriteFile("Q0000000007", "");
    WriteFile("Q0000000009", std::string(1048576 + 8, 'f'));
    WriteFile("Q0000000008", "not records");
    WriteFile("Qabc", "x");
    WriteFile("Q0000000002.bad", "x");
    // A directory is not a waiting file and is not counted, but its name is taken: the next
    // waiting file gets 13.
    fs::create_directories(Dir() + "Q0000000012");
    logs.Clear();
    EventStore store(Dir(), true);
    EXPECT_TRUE(logs.Has(LogType::Warning, "[TKSDK] [WARNING] Event Store waiting file Q0000000009 is not an event "
                                           "file, setting it aside as Q0000000009.bad"))
        << logs.Dump();
    EXPECT_TRUE(fs::exists(Dir() + "Q0000000009.bad"));
    EXPECT_FALSE(fs::exists(Dir() + "Q0000000007"));
    // The empty file 7 is deleted and the oversized 9 renamed. File 8 stays in the queue, because
    // its content is looked at only when it is read.
    EXPECT_EQ(store.QueuedFiles(), 2u);  // the second file and the foreign records
    // One step of a sender: give up the current batch, bring in the next, read it. ClearOut has to
    // come first or Swap refuses.
    auto next = [&] {
        store.ClearOut();
        EXPECT_TRUE(store.Swap());
        return store.Read();
    };
    // The batch that was out when the first store closed is still there and comes before the
    // waiting files.
    EXPECT_EQ(store.Read(), (std::vector<std::string>{big + "1", std::string(200000, 'p')}));
    EXPECT_EQ(next(), (std::vector<std::string>{big + "2", std::string(200000, 'p')}));
    // A new full in file waits after the ones of the earlier run, past every name in use.
    ASSERT_TRUE(store.Push(big + "4"));
    EXPECT_TRUE(fs::exists(Dir() + "Q0000000013"));
    // The first four bytes, "not ", read as a length of 544501614, far beyond the limit. No record
    // is returned, yet the queue moves on with the next call.
    EXPECT_TRUE(next().empty());  // the foreign file: cut as a damaged out file is
    EXPECT_TRUE(logs.Has(LogType::Error, "[TKSDK] [ERROR] Event Store file corruption while reading event length."));
    EXPECT_EQ(next(), (std::vector<std::string>{big + "3", std::string(200000, 'p')}));
    EXPECT_EQ(next(), std::vector<std::string>{big + "4"});
    EXPECT_EQ(store.QueuedFiles(), 0u);

    // Clearing everything deletes the waiting files too.
    ASSERT_TRUE(store.Push(big));
    ASSERT_TRUE(store.Push(big));
    EXPECT_EQ(store.QueuedFiles(), 1u);
    store.ClearAll();
    EXPECT_EQ(store.QueuedFiles(), 0u);
    EXPECT_EQ(store.TotalLength(), 0);
    // QueuedFileSequence gives 0 for a name that is no waiting file, so A, B, Qabc and the .bad
    // files may remain. Any other number means that a waiting file was left behind.
    for (const auto& entry : fs::directory_iterator(Dir()))
        EXPECT_TRUE(!entry.is_regular_file() || EventStore::QueuedFileSequence(entry.path().filename().string()) == 0)
            << entry.path();
}

TEST_F(EventStoreTest, ADamagedOutFileIsClearedAndKeepsTheRecordsBeforeTheDamage) {
    const std::vector<std::pair<const char*, std::string>> damage = {
        {"Event Store file corruption while reading event length.", Prefix(0)},
        {"Event Store file corruption while reading event length.", Prefix(1048573)},
        {"Event Store file corruption while reading event.", Prefix(50) + "short"},
    };
    for (const auto& [error, tail] : damage) {
        logs.Clear();
        // "after" is a whole record but is not returned: once a length is wrong, nothing tells
        // where the next record starts. In the last case the 14 bytes that follow are still fewer
        // than the 50 promised.
        WriteFile("B", Prefix(4) + "good" + tail + Prefix(5) + "after");
        EventStore store(Dir(), true);
        EXPECT_EQ(store.Read(), std::vector<std::string>{"good"});
        EXPECT_TRUE(logs.Has(LogType::Error, std::string("[TKSDK] [ERROR] ") + error)) << logs.Dump();
        // Read reports the damage and clears the out file; flushing makes the new size visible on
        // disk.
        store.FlushBuffers();
        EXPECT_EQ(SizeOf("B"), 0u);
    }
    {
        // A length prefix cut short at the end of the file.
        logs.Clear();
        WriteFile("B", Prefix(4) + "good" + std::string("\x05\x00", 2));
        EventStore store(Dir(), true);
        EXPECT_EQ(store.Read(), std::vector<std::string>{"good"});
        store.FlushBuffers();
        EXPECT_TRUE(logs.Has(LogType::Error, "[TKSDK] [ERROR] Event Store file corruption while reading event length."));
        EXPECT_EQ(SizeOf("B"), 0u);
    }
    // The longest length that is accepted: with its prefix the record fills exactly 1 MiB. One
    // byte more, 1048573, counted as damage above.
    WriteFile("B", Prefix(1048572) + std::string(1048572, 'm'));
    EventStore store(Dir(), true);
    auto big = store.Read();
    ASSERT_EQ(big.size(), 1u);
    EXPECT_EQ(big[0].size(), 1048572u);
}

TEST_F(EventStoreTest, ABatchJoinsTheJsonRecordsAndADamagedOutFileKeepsItsWholeRecordsForARetry) {
    // One out file and what ReadBatch must make of it. "dropped" counts whole records that are not
    // JSON, while "damage" names the point where the framing itself broke.
    struct Case {
        const char* label;
        std::string out;
        const char* body;  // nothing: no batch to send
        size_t dropped;
        const char* damage;
        std::string left;  // the out file afterwards
    };
    const std::string good = Prefix(7) + "{\"n\":1}";
    // A record that is not JSON is left out of the body but stays in the file as long as another
    // record can be sent. Broken framing cuts the file back to the records before it. If no usable
    // record is left, the file ends up empty, as in "only damage", where the whole "{{{" goes too.
    const Case cases[] = {
        {"whole", good + Prefix(7) + "[1,2,3]", R"({"eventList":[{"n":1},[1,2,3]]})", 0, nullptr, good + Prefix(7) + "[1,2,3]"},
        {"a record that is not JSON", good + Prefix(3) + "{{{", R"({"eventList":[{"n":1}]})", 1, nullptr,
         good + Prefix(3) + "{{{"},
        {"a bad length", good + Prefix(0) + Prefix(5) + "after", R"({"eventList":[{"n":1}]})", 0,
         "Event Store file corruption while reading event length.", good},
        {"a record cut short", good + Prefix(50) + "short", R"({"eventList":[{"n":1}]})", 0,
         "Event Store file corruption while reading event.", good},
        {"only damage", Prefix(3) + "{{{" + Prefix(0), nullptr, 1, "Event Store file corruption while reading event length.",
         ""},
        {"empty", "", nullptr, 0, nullptr, ""},
    };
    for (const Case& c : cases) {
        logs.Clear();
        WriteFile("B", c.out);
        EventStore store(Dir(), true);
        const EventStore::Batch batch = store.ReadBatch();
        if (c.body) {
            ASSERT_TRUE(batch.body) << c.label;
            EXPECT_EQ(*batch.body, c.body) << c.label;
        }
        EXPECT_EQ(batch.records == 0, c.body == nullptr) << c.label;
        EXPECT_EQ(batch.dropped, c.dropped) << c.label;
        // EXPECT_STREQ takes two null pointers as equal, so the cases without damage need no
        // branch.
        EXPECT_STREQ(batch.damage, c.damage) << c.label;
        // The store is still open and nothing was flushed, so the cut must already have reached
        // the file.
        EXPECT_EQ(Bytes("B"), c.left) << c.label;
        EXPECT_EQ(logs.CountOfType(LogType::Error), 0) << c.label;  // the caller reports
    }
}

TEST_F(EventStoreTest, FileNamesFromPreferencesMustBePlainAndDistinct) {
    // The names become part of a path, so separators of either kind and ".." are refused, and so
    // is one name for both roles. One bad name is enough to replace the pair.
    for (auto [in, out] : std::vector<std::pair<std::string, std::string>>{
             {"../escape", "B"}, {"A", "/tmp/x"}, {"C", "C"}, {"..", "B"}, {"sub\\x", "B"}}) {
        logs.Clear();
        PlayerPrefs::SetString("TRDSDK_EVENT_IN_FILE", in);
        PlayerPrefs::SetString("TRDSDK_EVENT_OUT_FILE", out);
        EventStore store(Dir(), true);
        ASSERT_TRUE(store.IsInitialised());
        EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "using \"A\" and \"B\"")) << in << " " << out;
        // The defaults are written back to the preferences, so the next start no longer finds the
        // bad names.
        EXPECT_EQ(PlayerPrefs::GetString("TRDSDK_EVENT_IN_FILE"), "A");
        EXPECT_EQ(PlayerPrefs::GetString("TRDSDK_EVENT_OUT_FILE"), "B");
    }
    EXPECT_FALSE(fs::exists(dataDir + "/trdsdk/escape"));
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(Dir())) names.push_back(e.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B"}));

    // Other names are kept without a warning as long as they are plain and differ.
    PlayerPrefs::SetString("TRDSDK_EVENT_IN_FILE", "in.bin");
    PlayerPrefs::SetString("TRDSDK_EVENT_OUT_FILE", "out.bin");
    logs.Clear();
    EventStore custom(Dir(), true);
    EXPECT_EQ(logs.CountOfType(LogType::Warning), 0);
    EXPECT_TRUE(fs::exists(Dir() + "in.bin"));
}

TEST_F(EventStoreTest, MissingNamesAtSwapWarnAndStayAsTheyAre) {
    EventStore store(Dir(), true);
    ASSERT_TRUE(store.Push("x"));
    // Wipes the stored names while the store is open. Swap must then work from what the store
    // itself knows and must not write the names back.
    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(store.Swap());
    EXPECT_TRUE(logs.Has(LogType::Warning, "[TKSDK] [WARNING] File path from PlayerPrefs is missing, did you DeleteAll?"));
    EXPECT_FALSE(PlayerPrefs::HasKey("TRDSDK_EVENT_IN_FILE"));
    EXPECT_EQ(store.Read(), std::vector<std::string>{"x"});
}

TEST_F(EventStoreTest, MemoryStoreWorksWithoutAFolderAndAnUnopenableStoreRefuses) {
    // Without files no folder is needed, and none may be created.
    EventStore memory(std::nullopt, false);
    ASSERT_TRUE(memory.IsInitialised());
    EXPECT_TRUE(memory.Push("m"));
    EXPECT_TRUE(memory.Swap());
    EXPECT_EQ(memory.Read(), std::vector<std::string>{"m"});
    EXPECT_FALSE(fs::exists(Dir()));

    // A memory store given a folder that cannot be made (a file stands in its place) works all
    // the same and leaves the file alone.
    fs::create_directories(dataDir + "/trdsdk");
    std::ofstream(dataDir + "/trdsdk/events") << "in the way";
    EventStore fallback(Dir(), false);
    ASSERT_TRUE(fallback.IsInitialised());
    EXPECT_TRUE(fallback.Push("f"));
    EXPECT_TRUE(fallback.Swap());
    EXPECT_EQ(fallback.Read(), std::vector<std::string>{"f"});
    EXPECT_TRUE(fs::is_regular_file(dataDir + "/trdsdk/events"));
    EXPECT_EQ(logs.CountOfType(LogType::Error), 0) << logs.Dump();

    // Files are asked for, but there is no folder to put them in. The constructor still returns,
    // and the object refuses: Push gives false and Read gives an empty list.
    EventStore broken(std::nullopt, true);
    EXPECT_FALSE(broken.IsInitialised());
    EXPECT_FALSE(broken.Push("x"));
    EXPECT_TRUE(logs.Has(LogType::Error, "[TKSDK] [ERROR] Event Store not initialised"));
    EXPECT_TRUE(broken.Read().empty());
}

}  // namespace
