/*
 * Keeps the one settings object that the hoses read. Instance returns the held object or loads it,
 * falling back to class defaults; Adopt enforces that there is a single holder, and a reset
 * empties the slot.
 */
#include "game/sublevels/tangle/RopeSettings.h"

#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"

namespace Tavrick::Sublevels {

TAVRICK_ASSET_RECORD_JSON(RopeSettings)

namespace {

struct Held {
    // The resource cache may drop the asset at an engine reset; the handle then reads null.
    Engine::Ref<RopeSettings> asset;
    std::unique_ptr<RopeSettings> fallback;
};

Held& HeldSettings() {
    static Held held;
    // A static initialiser runs once, so the reset hook is registered a single time; the comma
    // expression just supplies the bool.
    static const bool resetHooked = (Engine::OnReset([] { RopeSettings::ResetForTests(); }), true);
    (void)resetHooked;
    return held;
}

}  // namespace

RopeSettings& RopeSettings::Instance() {
    Held& held = HeldSettings();
    if (held.asset) return *held.asset;
    RopeSettings* asset = Engine::Resources::TryLoad<RopeSettings>(Path);
    if (!asset) {
        Engine::Debug::LogWarning("RopeSettings: no asset at " + std::string(Path) + ", using the defaults");
        // The handle does not own the defaults, so they are kept alive here.
        held.fallback = std::make_unique<RopeSettings>();
        asset = held.fallback.get();
    }
    Adopt(asset);
    return *held.asset;
}

bool RopeSettings::Adopt(RopeSettings* asset) {
    Held& held = HeldSettings();
    if (!asset) return false;
    // Adopting the object already held is accepted and returns true.
    if (held.asset && held.asset.Get() != asset) {
        Engine::Debug::LogWarning("RopeSettings: another instance is held already; this one is dropped");
        return false;
    }
    held.asset = asset;
    return true;
}

void RopeSettings::ResetForTests() {
    Held& held = HeldSettings();
    // The handle is cleared before the defaults it may point to are destroyed.
    held.asset.Reset();
    held.fallback.reset();
}

}  // namespace Tavrick::Sublevels
