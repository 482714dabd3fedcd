#pragma once

#include <string>

#include "engine/core/Task.h"

namespace Tavrick::Services::Commands {

/// The name both command interfaces read; one shared base so a command that is both a
/// `BaseCommand` and an `IRejectCommand` has one name.
class INamedCommand {
public:
    virtual ~INamedCommand() = default;
    virtual std::string Name() const = 0;
};

/// A command: an immediate action, then a follow-up routine that may span frames.
class BaseCommand : public virtual INamedCommand {
public:
    /// The concrete class's name, such as "MacroCommand".
    std::string Name() const override;
    /// Runs after `Execute`; by default waits one frame.
    virtual Engine::Task<void> ExecuteProcessRoutine();
    virtual void Execute() = 0;
};

/// A command that can be taken back. Only these enter the invoker's history.
class IRejectCommand : public virtual INamedCommand {
public:
    virtual Engine::Task<void> RejectProcessRoutine() = 0;
    virtual void Reject() = 0;
};

}  // namespace Tavrick::Services::Commands
