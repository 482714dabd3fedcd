#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "framework/commands/BaseCommand.h"

namespace Tavrick::Services::Commands {

using CommandPtr = std::shared_ptr<BaseCommand>;
using Callback = std::function<void()>;

class ICommandsInvoker {
public:
    virtual ~ICommandsInvoker() = default;
    virtual void ClearHistory() = 0;
    virtual int HistoryLen() const = 0;
    virtual int MaxHistoryLen() const = 0;
    virtual void SetMaxHistoryLen(int value) = 0;
    virtual void RejectAll(Callback callback) = 0;
    virtual void RejectLast(Callback callback) = 0;
    virtual void Execute(CommandPtr command, Callback callback) = 0;
    virtual void BatchRejectAll(Callback completeAllCallback) = 0;
    virtual void BatchExecute(std::vector<CommandPtr> commands, Callback completeAllCallback) = 0;
};

/// Runs commands and takes them back, newest first. Each running operation is a routine on
/// this component's object that starts at once: calls are not queued, so overlapping ones
/// interleave frame by frame. Deactivating or destroying the object stops them, and their
/// callbacks are then never called. Callbacks may be empty.
class CommandsInvoker : public Engine::Behaviour, public ICommandsInvoker {
public:
    void ClearHistory() override { _commandsHistory.clear(); }
    int HistoryLen() const override { return static_cast<int>(_commandsHistory.size()); }
    int MaxHistoryLen() const override { return _maxHistoryLen; }
    /// The history keeps at most this many commands, and one when it is 0 or less.
    void SetMaxHistoryLen(int value) override { _maxHistoryLen = value; }

    void Execute(CommandPtr command, Callback callback) override;
    void BatchExecute(std::vector<CommandPtr> commands, Callback completeAllCallback) override;
    /// Takes back the newest command and removes it from the history.
    void RejectLast(Callback callback) override;
    /// Takes back every command, newest first, removing each as it goes so none can be taken
    /// back twice.
    void RejectAll(Callback callback) override;
    /// As `RejectAll`, with the batch log line.
    void BatchRejectAll(Callback completeAllCallback) override;

protected:
    void OnDestroy() override { _commandsHistory.clear(); }

private:
    void AddToHistory(const CommandPtr& command);
    Engine::Task<void> ExecuteRoutine(CommandPtr command, Callback callback);
    Engine::Task<void> BatchExecuteRoutine(std::vector<CommandPtr> commands, Callback callback);
    Engine::Task<void> RejectLastRoutine(Callback callback);
    Engine::Task<void> RejectAllRoutine(std::string logPrefix, Callback callback);

    int _maxHistoryLen = 0;
    std::list<std::shared_ptr<IRejectCommand>> _commandsHistory;  // oldest first
};

}  // namespace Tavrick::Services::Commands
