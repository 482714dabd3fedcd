#pragma once

namespace Tavrick::Support {

/// Registers the support tools: the log handlers under the loader, the update popup's template
/// and the version check in the loader's last chunk.
void RegisterSupport();

}  // namespace Tavrick::Support
