#pragma once

namespace Tavrick::Support {

/// Registers the support tools: the log handlers under the loader, the update popup's template,
/// the version check in the loader's last chunk, and the cheat panel with its entry in the game
/// scene.
void RegisterSupport();

}  // namespace Tavrick::Support
