#pragma once

namespace Tavrick::Support {

/// The loader's chunk of the version check: the last one, without a time limit, so a hard
/// update holds start-up for good.
inline constexpr int kVersionGateChunk = 3;

/// Registers the update popup's template ("Popups/Update", over the UI framework's generic one)
/// and puts the version check into the loader's last chunk.
void RegisterVersionGate();

}  // namespace Tavrick::Support
