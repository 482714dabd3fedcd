#include "framework/commands/MacroCommand.h"

namespace Tavrick::Services::Commands {

void MacroCommand::Execute() {
    for (auto& command : _commands)
        if (command) command->Execute();
}

void MacroCommand::Reject() {
    // Undo in reverse: a later part may build on an earlier one.
    for (auto it = _commands.rbegin(); it != _commands.rend(); ++it)
        if (auto* rejectable = dynamic_cast<IRejectCommand*>(it->get())) rejectable->Reject();
}

Engine::Task<void> MacroCommand::RejectProcessRoutine() { co_await Engine::NextFrame(); }

}  // namespace Tavrick::Services::Commands
