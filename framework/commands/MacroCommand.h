#pragma once

#include <memory>
#include <vector>

#include "framework/commands/BaseCommand.h"

namespace Tavrick::Services::Commands {

/// Several commands run as one. Executing runs only their immediate actions; taking it back
/// takes back the parts that can be, the last added first, as an undo must.
class MacroCommand : public BaseCommand, public IRejectCommand {
public:
    MacroCommand() = default;
    explicit MacroCommand(std::vector<std::shared_ptr<BaseCommand>> commands) : _commands(std::move(commands)) {}

    void AddCommand(std::shared_ptr<BaseCommand> command) { _commands.push_back(std::move(command)); }

    void Execute() override;
    void Reject() override;
    /// Waits one frame.
    Engine::Task<void> RejectProcessRoutine() override;

protected:
    std::vector<std::shared_ptr<BaseCommand>> _commands;
};

}  // namespace Tavrick::Services::Commands
