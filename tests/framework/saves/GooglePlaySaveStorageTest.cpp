/*
 * Drives the cloud save storage against a Play Games client whose answers each test scripts as a
 * status and a delay. A test synchronises first, because saving and loading are refused until that
 * has succeeded, then steps frames so that the answers arrive. Outcomes are read from the callback
 * results, the client's list of calls, its stored data and the log. The last test stands apart and
 * checks how connection codes map to service states.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "framework/saves/GooglePlaySaveStorage.h"
#include "framework/saves/SaveDocument.h"
#include "framework/startup/GooglePlayServicesState.h"
#include "platform/GoogleApiAvailability.h"
#include "platform/PlayGamesClient.h"
#include "tests/framework/StartupFixture.h"

using Engine::LogType;
using Platform::PlayGamesClient;
using Platform::SavedGameRequestStatus;
using Platform::SignInStatus;
using Tavrick::Saves::GooglePlaySaveStorage;
using namespace StartupTest;

namespace {

class GooglePlaySaveStorageTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        // The client's state is static and would otherwise carry scripts and calls over from the
        // previous test.
        PlayGamesClient::ResetForTests();
    }
    /// A storage on its own object, synchronising.
    GooglePlaySaveStorage* Sync() {
        storage = Engine::GameObject::Create("Cloud")->AddComponent<GooglePlaySaveStorage>();
        // Each callback appends its result, so a second answer would show up as a second element.
        storage->Synchronize(
            [this](Tavrick::Saves::BaseStorage*, bool success) { results.push_back(success); });
        return storage;
    }
    int Commits() {
        int n = 0;
        // rfind with position 0 is a prefix test, and the boolean adds 0 or 1 to the count.
        for (const auto& call : PlayGamesClient::Calls()) n += call.rfind("Commit ", 0) == 0;
        return n;
    }

    GooglePlaySaveStorage* storage = nullptr;
    std::vector<bool> results;
};

TEST_F(GooglePlaySaveStorageTest, SynchronisesAnEmptySavedGame) {
    Sync();
    StepFrames(5);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(storage->IsSynchronize);
    // The saved game is empty, so there is nothing to load, even though synchronising succeeded.
    EXPECT_FALSE(storage->Load());
    EXPECT_TRUE(logs.Has(LogType::Log, "GooglePlaySaveStorage: Load failed - not synchronize"));
    EXPECT_TRUE(logs.Has(LogType::Log, "GooglePlaySaveStorage: sign in result = Success"));
    // Runs past the five-second limit to show that a finished synchronisation no longer times out.
    StepSeconds(6);
    EXPECT_FALSE(logs.HasSubstring(LogType::Log, "SynchronizeTimeout is end"));
}

TEST_F(GooglePlaySaveStorageTest, SignInRefusedEndsAtOnceAndRefusesWrites) {
    // Scripted before Sync, because Sync is what starts the sign-in.
    PlayGamesClient::ScriptSignIn(SignInStatus::Canceled);
    Sync();
    StepFrames(2);
    EXPECT_EQ(results, std::vector<bool>{false});
    // The text is dropped with a log line and does not reach the client as a commit.
    storage->Save("{}");
    EXPECT_TRUE(logs.Has(LogType::Log, "GooglePlaySaveStorage: Save failed - not synchronize"));
    EXPECT_EQ(Commits(), 0);
}

TEST_F(GooglePlaySaveStorageTest, UnansweredReadTimesOutInUnscaledTime) {
    // A delay of -1 means that the read is never answered.
    PlayGamesClient::ScriptRead(SavedGameRequestStatus::Success, -1);
    // Scaled time stands still, so the timeout can only run out if it counts unscaled time.
    Engine::Time::timeScale = 0;
    Sync();
    // The limit is five seconds: 4.9 is still inside it and 4.9 + 0.2 = 5.1 is beyond it.
    StepSeconds(4.9);
    EXPECT_TRUE(results.empty());
    StepSeconds(0.2);
    EXPECT_EQ(results, std::vector<bool>{false});
    // "Cloud" is the name of the storage's object. The text stops after "5." because the decimals
    // depend on the frame in which the timeout falls.
    EXPECT_TRUE(logs.HasSubstring(LogType::Log, "Cloud: SynchronizeTimeout is end,   game time = 5."));
}

TEST_F(GooglePlaySaveStorageTest, CommitsRunOneAtATimeAndOnlyTheNewestWaits) {
    Sync();
    StepFrames(3);
    ASSERT_TRUE(storage->IsSynchronize);
    // The slow answer keeps A in flight while B and C arrive. B waits, C takes its place, and B is
    // never committed.
    PlayGamesClient::ScriptCommit(SavedGameRequestStatus::Success, 10);
    storage->Save("{\"t\":\"A\"}");
    storage->Save("{\"t\":\"B\"}");
    storage->Save("{\"t\":\"C\"}");
    EXPECT_EQ(storage->QueuedText(), "{\"t\":\"C\"}");
    StepFrames(30);
    EXPECT_EQ(PlayGamesClient::MaxCommitsInFlight(), 1);
    std::vector<std::string> commits;
    for (const auto& call : PlayGamesClient::Calls())
        if (call.rfind("Commit ", 0) == 0) commits.push_back(call.substr(7));
    EXPECT_EQ(commits, (std::vector<std::string>{"{\"t\":\"A\"}", "{\"t\":\"C\"}"}));
    EXPECT_EQ(PlayGamesClient::StoredData("saveDataKey"), "{\"t\":\"C\"}");
    auto doc = storage->Load();
    ASSERT_TRUE(doc);
    EXPECT_EQ((*doc)["t"], "C");
}

TEST_F(GooglePlaySaveStorageTest, FailedCommitIsNotRetriedButTheQueueGoesOn) {
    Sync();
    StepFrames(3);
    // The failure is used up by A, so B gets a normal answer. Two commits in total means one for
    // each text; a retry of A would make three.
    PlayGamesClient::ScriptCommit(SavedGameRequestStatus::InternalError, 2);
    storage->Save("A");
    storage->Save("B");
    StepFrames(10);
    EXPECT_TRUE(
        logs.Has(LogType::Error, "GooglePlaySaveStorage: write save game failed. Error = InternalError"));
    EXPECT_EQ(Commits(), 2);
    EXPECT_EQ(PlayGamesClient::StoredData("saveDataKey"), "B");
}

TEST_F(GooglePlaySaveStorageTest, SecondRunReadsTheCommittedCopyAndConflictsKeepTheLongerPlayed) {
    Sync();
    StepFrames(3);
    storage->Save(R"({"Currencies":{"currency_values":[7]}})");
    StepFrames(5);
    // Acts out a restart by clearing engine, process and client state. The committed game has to
    // outlast all three, since the second run expects its 7 back.
    Engine::Reset();
    ResetProcessState();
    PlayGamesClient::ResetForTests();
    PlayGamesClient::ScriptConflictingCopy(R"({"Currencies":{"currency_values":[1]}})", 1);  // played less
    results.clear();
    // Points storage at a new object, so the one from the first run is not used after the reset.
    Sync();
    StepFrames(5);
    auto doc = storage->Load();
    ASSERT_TRUE(doc);
    EXPECT_EQ((*doc)["Currencies"]["currency_values"][0], 7);
    // The same value reached by a slash-separated path, whose last part is the array index.
    EXPECT_EQ(Tavrick::Saves::SaveDocument::GetJsonCurrency(doc, "Currencies/currency_values/0"), 7);
}

TEST_F(GooglePlaySaveStorageTest, DeleteWhileSignedOutCompletesAtOnce) {
    PlayGamesClient::ScriptSignIn(SignInStatus::Failed);
    Sync();
    StepFrames(2);
    bool done = false;
    // The storage and the flag are passed as parameters, which the coroutine keeps in its own
    // frame. Captures would live in the temporary lambda, which is gone after this statement.
    Engine::RunTask([](GooglePlaySaveStorage* s, bool& flag) -> Engine::Task<void> {
        co_await s->Delete();
        flag = true;
    }(storage, done));
    // No frame is stepped in between, so the deletion has to finish inside RunTask.
    EXPECT_TRUE(done);
    for (const auto& call : PlayGamesClient::Calls()) EXPECT_NE(call.rfind("Delete", 0), 0u);
}

// Sets the flag only after the deletion has ended. The flag is held by reference, so the caller's
// variable must outlive the task.
Engine::Task<void> DeleteAndMark(GooglePlaySaveStorage* storage, bool& done) {
    co_await storage->Delete();
    done = true;
}

TEST_F(GooglePlaySaveStorageTest, DeleteWhileSignedInRemovesTheCloudCopyOnceTheOpenAnswers) {
    Sync();
    StepFrames(3);
    storage->Save("A");
    StepFrames(5);
    ASSERT_EQ(PlayGamesClient::StoredData("saveDataKey"), "A");
    // Remembers how many calls came before, so that only those made by the deletion are compared.
    const size_t callsBefore = PlayGamesClient::Calls().size();
    // The open is answered after three frames: two steps are too few, and three more are enough.
    PlayGamesClient::ScriptOpen(SavedGameRequestStatus::Success, 3);
    bool done = false;
    Engine::RunTask(DeleteAndMark(storage, done));
    StepFrames(2);
    EXPECT_FALSE(done) << "the deletion waits for the open's answer";
    EXPECT_EQ(PlayGamesClient::StoredData("saveDataKey"), "A");
    StepFrames(3);
    EXPECT_TRUE(done);
    const std::vector<std::string> calls(PlayGamesClient::Calls().begin() + static_cast<long>(callsBefore),
                                         PlayGamesClient::Calls().end());
    EXPECT_EQ(calls, (std::vector<std::string>{"Open saveDataKey", "Delete saveDataKey"}));
    // The stored data is now absent, which is not the same as an empty text.
    EXPECT_FALSE(PlayGamesClient::StoredData("saveDataKey"));

    // The storage stays synchronised: the next write creates the saved game again.
    EXPECT_TRUE(storage->IsSynchronize);
    storage->Save("B");
    StepFrames(5);
    EXPECT_EQ(PlayGamesClient::StoredData("saveDataKey"), "B");
}

TEST_F(GooglePlaySaveStorageTest, DeleteWhoseOpenFailsLogsAndStillCompletes) {
    Sync();
    StepFrames(3);
    storage->Save("A");
    StepFrames(5);
    // The saved game cannot be opened, so no delete call follows. The error is logged and the
    // awaiting caller is still released.
    PlayGamesClient::ScriptOpen(SavedGameRequestStatus::TimeoutError, 2);
    bool done = false;
    Engine::RunTask(DeleteAndMark(storage, done));
    StepFrames(4);
    EXPECT_TRUE(done);
    EXPECT_TRUE(logs.Has(LogType::Error, "GooglePlaySaveStorage: Delete error exception"));
    EXPECT_EQ(PlayGamesClient::StoredData("saveDataKey"), "A") << "nothing was deleted";
    for (const auto& call : PlayGamesClient::Calls()) EXPECT_NE(call.rfind("Delete", 0), 0u);

    // A second deletion waits for its own answer, not the first one's.
    PlayGamesClient::ScriptOpen(SavedGameRequestStatus::Success, -1);
    // Cleared so that a later true can only come from the second deletion, whose open is never
    // answered.
    done = false;
    Engine::RunTask(DeleteAndMark(storage, done));
    StepFrames(5);
    EXPECT_FALSE(done);
    // The open still has no answer, so only the end of the storage can finish the wait.
    Engine::DestroyImmediate(storage->gameObject());
    Step();
    EXPECT_TRUE(done) << "a storage that dies ends the wait";
}

}  // namespace

TEST(GooglePlayServicesStateTest, MapsConnectionResults) {
    using State = Tavrick::Utils::GooglePlayServicesState::PlayServicesState;
    const std::pair<int, State> cases[] = {{0, State::Available},
                                           {1, State::Service_missing},
                                           {2, State::UpdateRequired},
                                           {3, State::ServiceDisabled},
                                           {9, State::Invalid},
                                           {18, State::Updating},
                                           {7, State::Null}};
    for (auto [code, state] : cases) {
        Platform::GoogleApiAvailability::SetResultCode(code);
        EXPECT_EQ(Tavrick::Utils::GooglePlayServicesState::GetPlayServicesState(), state) << code;
        // Code 0 is the only row that counts as available; the other six must give false.
        EXPECT_EQ(Tavrick::Utils::GooglePlayServicesState::IsAvaliable(), code == 0);
    }
    // The code is static and this test has no fixture to clear it, so it is reset by hand.
    Platform::GoogleApiAvailability::ResetForTests();
}
