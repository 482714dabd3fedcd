#pragma once

#include "engine/core/Record.h"
#include "engine/core/Resources.h"

namespace Tavrick::Debuging {

/// Whether a release build may unlock its developer objects ("Support/DebugUnlockSettings"):
/// the hidden tap sequence and the listed devices of the remote console. Off unless the file
/// turns it on, since either would open the developer tools to any player who finds them.
class DebugUnlockSettings : public Engine::ScriptableObject {
public:
    static constexpr const char* Path = "Support/DebugUnlockSettings";

    bool ReleaseUnlockEnabled = false;
    /// Releases in quick succession past which the objects unlock.
    int UnlockTapCount = 10;
    /// Seconds of unscaled time each release may follow the one before.
    float UnlockTapInterval = 0.5f;

    /// The file's settings, or the defaults (off) when there is none.
    static const DebugUnlockSettings& Current();

    TAVRICK_ASSET_RECORD(Engine::ScriptableObject, ReleaseUnlockEnabled, UnlockTapCount, UnlockTapInterval)
};

}  // namespace Tavrick::Debuging
