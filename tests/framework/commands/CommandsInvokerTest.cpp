/*
 * Checks the command invoker's history: what enters it, how its limit trims it and in which order
 * commands are undone. Test commands write their do and undo steps to a shared journal, and the
 * invoker works through routines, so Run steps frames until an operation calls back. Comparing the
 * journal with the expected steps proves the order, while HistoryLen proves what is left to undo.
 * Single, batch and macro execution all go through the same invoker component.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "framework/commands/CommandsInvoker.h"
#include "framework/commands/MacroCommand.h"

using namespace Tavrick::Services::Commands;
using Engine::LogType;

namespace {

// Shared by all commands and tests in this file, so SetUp clears it; tests clear it again to look
// at the undo steps alone.
std::vector<std::string> journal;

// The reversible command: implementing IRejectCommand is what gets it into the history.
class Edit : public BaseCommand, public IRejectCommand {
public:
    explicit Edit(std::string id) : id_(std::move(id)) {}
    std::string Name() const override { return id_; }
    void Execute() override { journal.push_back("do " + id_); }
    void Reject() override { journal.push_back("undo " + id_); }
    // Takes one frame, so undoing is a real wait and cannot finish inside the call.
    Engine::Task<void> RejectProcessRoutine() override { co_await Engine::NextFrame(); }

private:
    std::string id_;
};

/// Runs normally but cannot be taken back.
class OneWay : public BaseCommand {
public:
    void Execute() override { journal.push_back("do one-way"); }
};

class CommandsInvokerTest : public Engine::EngineTest {
protected:
    void SetUp() override {
        Engine::EngineTest::SetUp();
        journal.clear();
        invoker = Engine::GameObject::Create("Invoker")->AddComponent<CommandsInvoker>();
    }
    /// Runs `op` (which gets a done callback) and steps until it is called.
    void Run(const std::function<void(Callback)>& op) {
        bool done = false;
        op([&] { done = true; });
        // Fails after the limit of 60 instead of stepping forever. The ASSERT leaves only this
        // helper, so the calling test goes on.
        ASSERT_TRUE(StepUntil([&] { return done; }, 60));
    }
    CommandsInvoker* invoker = nullptr;
};

TEST_F(CommandsInvokerTest, HistoryKeepsTheNewestUpToItsLimitAndAtLeastOne) {
    struct Case {
        int limit;
        std::vector<std::string> kept;
    };
    // Limits of 0 and -3 both act as 1 and keep only C. A limit of 2 drops A, the oldest, and a
    // limit above the number of commands keeps all three.
    for (const Case& c : {Case{0, {"C"}}, Case{-3, {"C"}}, Case{2, {"B", "C"}}, Case{5, {"A", "B", "C"}}}) {
        invoker->ClearHistory();
        invoker->SetMaxHistoryLen(c.limit);
        for (const char* id : {"A", "B", "C"}) Run([&](Callback cb) { invoker->Execute(std::make_shared<Edit>(id), cb); });
        // Drops the do lines, so that the comparison below sees only what was undone.
        journal.clear();
        EXPECT_EQ(invoker->HistoryLen(), static_cast<int>(c.kept.size())) << "limit " << c.limit;
        Run([&](Callback cb) { invoker->BatchRejectAll(cb); });
        std::vector<std::string> undone;
        // The expected undo order is the kept list backwards: B, C becomes undo C, undo B.
        for (auto it = c.kept.rbegin(); it != c.kept.rend(); ++it) undone.push_back("undo " + *it);
        EXPECT_EQ(journal, undone) << "limit " << c.limit;
        EXPECT_EQ(invoker->HistoryLen(), 0);
    }
}

TEST_F(CommandsInvokerTest, RejectAllTakesBackNewestFirstAndRemovesWhatItTookBack) {
    invoker->SetMaxHistoryLen(2);
    for (const char* id : {"A", "B", "C"}) Run([&](Callback cb) { invoker->Execute(std::make_shared<Edit>(id), cb); });
    EXPECT_TRUE(logs.Has(LogType::Log, "Command C executed!"));
    journal.clear();
    Run([&](Callback cb) { invoker->RejectAll(cb); });
    // With a limit of 2, A left the history when C was executed, so it is never undone.
    EXPECT_EQ(journal, (std::vector<std::string>{"undo C", "undo B"}));
    EXPECT_TRUE(logs.Has(LogType::Log, "Command C rejected!"));
    EXPECT_EQ(invoker->HistoryLen(), 0);
    // The history is empty now, yet the callback must still come or Run would fail.
    Run([&](Callback cb) { invoker->RejectAll(cb); });
    EXPECT_EQ(journal.size(), 2u) << "nothing is undone twice";
}

TEST_F(CommandsInvokerTest, RejectLastOnAnEmptyHistoryOnlyCallsBackOneFrameLater) {
    int called = 0;
    invoker->RejectLast([&] { ++called; });
    // Even with nothing to undo the callback is not made inside the call, so callers can rely on
    // it coming later.
    EXPECT_EQ(called, 0);
    Step();
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(CommandsInvokerTest, BatchesLogTheirOwnLinesAndOneWayCommandsStayOutOfTheHistory) {
    invoker->SetMaxHistoryLen(10);
    Run([&](Callback cb) {
        invoker->BatchExecute({std::make_shared<Edit>("A"), std::make_shared<OneWay>(), std::make_shared<Edit>("B")}, cb);
    });
    EXPECT_EQ(journal, (std::vector<std::string>{"do A", "do one-way", "do B"}));
    EXPECT_TRUE(logs.Has(LogType::Log, "BatchRun, Command OneWay executed!")) << "the class name by default";
    // Three commands ran, but OneWay cannot be rejected and is not stored.
    EXPECT_EQ(invoker->HistoryLen(), 2);
    Run([&](Callback cb) { invoker->RejectLast(cb); });
    EXPECT_EQ(journal.back(), "undo B");
    // B was undone just before, so A is the only command this batch still finds.
    Run([&](Callback cb) { invoker->BatchRejectAll(cb); });
    EXPECT_TRUE(logs.Has(LogType::Log, "BatchRun, Command A rejected!"));
}

TEST_F(CommandsInvokerTest, AMacroRunsItsPartsInOrderAndUndoesThemInReverse) {
    auto macro = std::make_shared<MacroCommand>();
    macro->AddCommand(std::make_shared<Edit>("A"));
    macro->AddCommand(std::make_shared<OneWay>());
    macro->AddCommand(std::make_shared<Edit>("B"));
    EXPECT_EQ(macro->Name(), "MacroCommand");
    Run([&](Callback cb) { invoker->Execute(macro, cb); });
    // The macro is one history entry, so a single RejectLast undoes all its parts. The one-way
    // part has no undo and is passed over.
    Run([&](Callback cb) { invoker->RejectLast(cb); });
    EXPECT_EQ(journal, (std::vector<std::string>{"do A", "do one-way", "do B", "undo B", "undo A"}));
}

TEST_F(CommandsInvokerTest, DeactivatingTheInvokerStopsItsRoutinesAndTheirCallbacks) {
    bool called = false;
    invoker->Execute(std::make_shared<Edit>("A"), [&] { called = true; });
    // Happens before any frame is stepped, while the routine is still under way, so neither the
    // history entry nor the callback may follow.
    invoker->gameObject()->SetActive(false);
    StepFrames(5);
    EXPECT_FALSE(called);
    EXPECT_EQ(invoker->HistoryLen(), 0) << "stopped inside the command's routine, before the history";
}

}  // namespace
