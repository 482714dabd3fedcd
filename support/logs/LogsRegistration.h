#pragma once

namespace Tavrick::Support {

/// Puts the two log handlers under the loader, which lives for the whole process, so they
/// hear the game from the first scene on; each is bound under its interface by its binder.
void RegisterLogs();

}  // namespace Tavrick::Support
