/*
 * Checks the scripted Play Games client and cloud-service start-up: when answers arrive, what a
 * commit stores, and how conflicts and failed writes end. A test scripts an outcome with a delay
 * in frames, makes the call, then steps frames or reads the result at once. A delay of 0 answers
 * inside the call, a positive one after that many frames, and -1 never. Saved games follow open,
 * then commit or read, and the stored copy outlives an engine reset.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/io/File.h"
#include "engine/testing/EngineTest.h"
#include "platform/EngineCloudServices.h"
#include "platform/PlayGamesClient.h"

using Platform::PlayGamesClient;
using Platform::SavedGameHandle;
using Platform::SavedGameRequestStatus;
using Platform::SignInStatus;

namespace {

class PlayGamesClientTest : public Engine::EngineTest {
protected:
    // Both services keep static state, so scripts and recorded calls from an earlier test would
    // otherwise carry over.
    void SetUp() override {
        EngineTest::SetUp();
        PlayGamesClient::ResetForTests();
        Platform::EngineCloudServices::ResetForTests();
    }
    // Returns an open handle without stepping a frame. The 0 delay matters: the callback writes to
    // a local by reference, so it has to run before this method returns.
    SavedGameHandle OpenNow() {
        PlayGamesClient::ScriptOpen(SavedGameRequestStatus::Success, 0);
        SavedGameHandle handle;
        PlayGamesClient::OpenWithAutomaticConflictResolution(
            "slot", [&](SavedGameRequestStatus, SavedGameHandle h) { handle = h; });
        return handle;
    }
};

TEST_F(PlayGamesClientTest, AnswersArriveWhenScripted) {
    std::vector<SignInStatus> answers;
    auto record = [&](SignInStatus s) { answers.push_back(s); };
    PlayGamesClient::Authenticate(true, record);  // default: success one frame later
    EXPECT_TRUE(answers.empty());
    Step();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(PlayGamesClient::IsAuthenticated());

    PlayGamesClient::ScriptSignIn(SignInStatus::Canceled, 0);
    PlayGamesClient::Authenticate(true, record);
    EXPECT_EQ(answers.back(), SignInStatus::Canceled) << "0 frames: inside the call";
    EXPECT_FALSE(PlayGamesClient::IsAuthenticated());

    // A silent sign-in that never answers: after 100 frames the count is still 2, although the
    // call itself is recorded.
    PlayGamesClient::ScriptSignIn(SignInStatus::Success, -1);
    PlayGamesClient::Authenticate(false, record);
    StepFrames(100);
    EXPECT_EQ(answers.size(), 2u) << "never answers";
    EXPECT_EQ(
        PlayGamesClient::Calls(),
        (std::vector<std::string>{"Authenticate prompt", "Authenticate prompt", "Authenticate silent"}));
}

TEST_F(PlayGamesClientTest, CommitsPersistAcrossRunsAndConflictsKeepTheLongerPlayed) {
    SavedGameHandle handle = OpenNow();
    ASSERT_TRUE(handle && handle->IsOpen);
    PlayGamesClient::ScriptCommit(SavedGameRequestStatus::Success, 0);
    PlayGamesClient::CommitUpdate(handle, 500, "first", {});
    EXPECT_FALSE(handle->IsOpen) << "a commit consumes the handle";
    PlayGamesClient::ScriptCommit(SavedGameRequestStatus::Success, 0);
    SavedGameRequestStatus status{};
    // The handle was closed by the first commit, so this one is refused with BadInputError and
    // "first" stays stored.
    PlayGamesClient::CommitUpdate(handle, 600, "second",
                                  [&](SavedGameRequestStatus s, SavedGameHandle) { status = s; });
    EXPECT_EQ(status, SavedGameRequestStatus::BadInputError);
    EXPECT_EQ(PlayGamesClient::StoredData("slot"), "first");

    // Resetting both the engine and the client imitates a new run; the 500 ticks read below must
    // therefore come from storage.
    Engine::Reset();
    PlayGamesClient::ResetForTests();
    // The copy with more play time wins: 100 loses to the stored 500, and then 900 beats it and
    // replaces the data.
    PlayGamesClient::ScriptConflictingCopy("older", 100);
    handle = OpenNow();
    EXPECT_EQ(handle->TotalTimePlayedTicks, 500);
    PlayGamesClient::ScriptConflictingCopy("newer", 900);
    handle = OpenNow();
    EXPECT_EQ(PlayGamesClient::StoredData("slot"), "newer");
    std::string read;
    PlayGamesClient::ScriptRead(SavedGameRequestStatus::Success, 0);
    PlayGamesClient::ReadBinaryData(handle, [&](SavedGameRequestStatus, std::string bytes) { read = bytes; });
    EXPECT_EQ(read, "newer");
    PlayGamesClient::Delete(handle);
    EXPECT_FALSE(PlayGamesClient::StoredData("slot"));
}

TEST_F(PlayGamesClientTest, CommitThatCannotBeStoredFailsAndKeepsTheLastCopy) {
    PlayGamesClient::ScriptCommit(SavedGameRequestStatus::Success, 0);
    PlayGamesClient::CommitUpdate(OpenNow(), 500, "kept", {});
    ASSERT_EQ(PlayGamesClient::StoredData("slot"), "kept");

    // The write is cut at 0 and at 3, covering a write that never starts and one that stops part
    // way.
    for (size_t cut : {size_t{0}, size_t{3}}) {
        SCOPED_TRACE(cut);
        logs.Clear();
        // This arms the next write, whichever it is. It hits the commit only because OpenNow,
        // called in between, does not write.
        Engine::File::InterruptNextWriteAfterForTests(cut);
        PlayGamesClient::ScriptCommit(SavedGameRequestStatus::Success, 0);
        SavedGameRequestStatus status{};
        // Starts as a real object so that the null check below proves the callback delivered null,
        // rather than never having run.
        SavedGameHandle updated = std::make_shared<Platform::SavedGameMetadata>();
        PlayGamesClient::CommitUpdate(OpenNow(), 600, "lost",
                                      [&](SavedGameRequestStatus s, SavedGameHandle h) {
                                          status = s;
                                          updated = h;
                                      });
        EXPECT_EQ(status, SavedGameRequestStatus::InternalError);
        EXPECT_EQ(updated, nullptr);
        EXPECT_EQ(PlayGamesClient::StoredData("slot"), "kept");
        EXPECT_TRUE(logs.HasSubstring(Engine::LogType::Error, "PlayGamesClient: write of "));
    }
}

TEST_F(PlayGamesClientTest, EngineCloudServicesStartAsScripted) {
    struct Case {
        bool succeed;
        int frames;
        bool done;
        bool failed;
    };
    // A failed start still sets done, because the task goes on after its catch; only the start
    // that never answers leaves done false.
    for (Case c : {Case{true, 3, true, false}, Case{false, 0, true, true}, Case{true, -1, false, false}}) {
        Engine::Reset();
        Platform::EngineCloudServices::ScriptNextStart(c.succeed, c.frames, "offline");
        bool done = false, failed = false;
        // The flags are passed as parameters, not captured: a coroutine keeps its parameters in
        // its frame, while captures live in the lambda object, which is a temporary gone after
        // this statement.
        Engine::RunTask([](bool& d, bool& f) -> Engine::Task<void> {
            Platform::InitializationOptions options{"production"};
            try {
                co_await Platform::EngineCloudServices::InitializeAsync(options);
            } catch (const std::runtime_error&) {
                f = true;
            }
            d = true;
        }(done, failed));
        StepFrames(10);
        EXPECT_EQ(done, c.done);
        EXPECT_EQ(failed, c.failed);
        EXPECT_EQ(Platform::EngineCloudServices::IsInitialized(), c.done && !c.failed);
    }
}

}  // namespace
