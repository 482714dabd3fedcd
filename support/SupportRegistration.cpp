#include "support/SupportRegistration.h"

#include "support/logs/LogsRegistration.h"
#include "support/version/VersionRegistration.h"

namespace Tavrick::Support {

void RegisterSupport() {
    RegisterLogs();
    RegisterVersionGate();
}

}  // namespace Tavrick::Support
