/*
 * Supplies the defaults a command inherits: a name taken from the object's dynamic type, and a
 * one-frame follow-up.
 */
#include "framework/commands/BaseCommand.h"

#include <typeinfo>

#include "engine/core/TypeInfo.h"

namespace Tavrick::Services::Commands {

std::string BaseCommand::Name() const { return Engine::SimpleTypeName(typeid(*this)); }

Engine::Task<void> BaseCommand::ExecuteProcessRoutine() { co_await Engine::NextFrame(); }

}  // namespace Tavrick::Services::Commands
