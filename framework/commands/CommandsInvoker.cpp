/*
 * Turns each public call into a coroutine on this component and keeps the undo history those
 * coroutines share. A command enters the history once its follow-up routine has ended, and leaves
 * it before its undo routine is awaited. Every routine waits one more frame before the callback,
 * so the callback runs even when there was nothing to do.
 */
#include "framework/commands/CommandsInvoker.h"

#include "engine/core/Debug.h"

namespace Tavrick::Services::Commands {

namespace {
void Call(const Callback& callback) {
    if (callback) callback();
}
}  // namespace

// Casts across to the undo interface, so a command without one is skipped. With a limit of 3 and
// three entries, the oldest goes and the count stays 3; with a limit of 0 the emptiness test still
// lets one in, and each later command replaces it.
void CommandsInvoker::AddToHistory(const CommandPtr& command) {
    auto rejectable = std::dynamic_pointer_cast<IRejectCommand>(command);
    if (!rejectable) return;
    if (!_commandsHistory.empty() && HistoryLen() >= _maxHistoryLen) _commandsHistory.pop_front();
    _commandsHistory.push_back(std::move(rejectable));
}

void CommandsInvoker::Execute(CommandPtr command, Callback callback) {
    StartCoroutine(ExecuteRoutine(std::move(command), std::move(callback)), "Execute");
}

void CommandsInvoker::BatchExecute(std::vector<CommandPtr> commands, Callback completeAllCallback) {
    StartCoroutine(BatchExecuteRoutine(std::move(commands), std::move(completeAllCallback)), "BatchExecute");
}

void CommandsInvoker::RejectLast(Callback callback) {
    StartCoroutine(RejectLastRoutine(std::move(callback)), "RejectLast");
}

void CommandsInvoker::RejectAll(Callback callback) {
    StartCoroutine(RejectAllRoutine("", std::move(callback)), "RejectAll");
}

void CommandsInvoker::BatchRejectAll(Callback completeAllCallback) {
    StartCoroutine(RejectAllRoutine("BatchRun, ", std::move(completeAllCallback)), "BatchRejectAll");
}

// The parameters are taken by value because the coroutine outlives the call that started it;
// references would dangle after the first wait.
Engine::Task<void> CommandsInvoker::ExecuteRoutine(CommandPtr command, Callback callback) {
    if (command) {
        command->Execute();
        co_await command->ExecuteProcessRoutine();
        // Only now can the command be undone: a `RejectLast` made during the wait above takes an
        // older one.
        AddToHistory(command);
        Engine::Debug::Log("Command " + command->Name() + " executed!");
    }
    co_await Engine::NextFrame();
    Call(callback);
}

Engine::Task<void> CommandsInvoker::BatchExecuteRoutine(std::vector<CommandPtr> commands, Callback callback) {
    for (auto& command : commands) {
        if (!command) continue;
        command->Execute();
        Engine::Debug::Log("BatchRun, Command " + command->Name() + " executed!");
        co_await command->ExecuteProcessRoutine();
        AddToHistory(command);
    }
    co_await Engine::NextFrame();
    Call(callback);
}

Engine::Task<void> CommandsInvoker::RejectLastRoutine(Callback callback) {
    if (!_commandsHistory.empty()) {
        std::shared_ptr<IRejectCommand> command = _commandsHistory.back();
        command->Reject();
        // Removed before the wait, so an overlapping call gets the next command; the local pointer
        // keeps this one alive.
        _commandsHistory.pop_back();
        co_await command->RejectProcessRoutine();
        Engine::Debug::Log("Command " + command->Name() + " rejected!");
    }
    co_await Engine::NextFrame();
    Call(callback);
}

Engine::Task<void> CommandsInvoker::RejectAllRoutine(std::string logPrefix, Callback callback) {
    // Each command leaves the history as it is taken back, newest first: a command left in the
    // history after its undo could be undone a second time by a later call.
    while (!_commandsHistory.empty()) {
        std::shared_ptr<IRejectCommand> command = _commandsHistory.back();
        _commandsHistory.pop_back();
        command->Reject();
        co_await command->RejectProcessRoutine();
        Engine::Debug::Log(logPrefix + "Command " + command->Name() + " rejected!");
    }
    co_await Engine::NextFrame();
    Call(callback);
}

}  // namespace Tavrick::Services::Commands
