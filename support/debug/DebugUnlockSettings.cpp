/*
 * Looks the unlock settings up in the resources at each call, with one shared default object as
 * the fallback.
 */
#include "support/debug/DebugUnlockSettings.h"

#include "engine/core/Json.h"

namespace Tavrick::Debuging {

TAVRICK_ASSET_RECORD_JSON(DebugUnlockSettings)

const DebugUnlockSettings& DebugUnlockSettings::Current() {
    static const DebugUnlockSettings defaults;
    const auto* loaded = Engine::Resources::TryLoad<DebugUnlockSettings>(Path);
    return loaded ? *loaded : defaults;
}

}  // namespace Tavrick::Debuging
