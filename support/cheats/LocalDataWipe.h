#pragma once

namespace Tavrick::Cheats {

/// The clear steps of the cheats, in one place. Each is safe to run on its own.

/// Clears the engine's downloaded-asset cache when it is ready (else logs and skips).
void ClearDownloadedBundles();
/// Stops the save service for the rest of the run, then deletes every file and folder of the
/// persistent data folder (links removed, never followed). Without the stop a later write
/// would bring the deleted save back.
void ClearPersistentFolder();
/// Deletes every preference, in memory and on disk.
void ClearPreferences();

}  // namespace Tavrick::Cheats
