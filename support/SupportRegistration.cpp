/*
 * Runs the support registrations in a fixed order: the logs, then the version gate, then the
 * cheats.
 */
#include "support/SupportRegistration.h"

#include "support/cheats/CheatsRegistration.h"
#include "support/logs/LogsRegistration.h"
#include "support/version/VersionRegistration.h"

namespace Tavrick::Support {

void RegisterSupport() {
    RegisterLogs();
    RegisterVersionGate();
    Cheats::RegisterCheats();
}

}  // namespace Tavrick::Support
