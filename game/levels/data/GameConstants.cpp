/*
 * Holds one GameConstants for the process and hands it out by reference. Instance returns the held
 * asset or loads it, falling back to defaults owned here, and passes the result through Adopt,
 * which records it and runs OnEnable to set the master volume. An engine reset clears both the
 * handle and the defaults, so the next Instance call loads again.
 */
#include "game/levels/data/GameConstants.h"

#include <memory>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/render/Shader.h"

namespace Tavrick {

TAVRICK_ASSET_RECORD_JSON(GameConstants)

namespace {

struct Held {
    // A handle: the resource cache may drop the asset (an engine reset), and then it reads null.
    Engine::Ref<GameConstants> asset;
    std::unique_ptr<GameConstants> fallback;  // owns the defaults when no asset was found
};

Held& HeldConstants() {
    static Held held;
    // A function static is initialised once, so the reset callback is registered a single time, on
    // the first call.
    static const bool resetHooked = (Engine::OnReset([] { GameConstants::ResetForTests(); }), true);
    (void)resetHooked;
    return held;
}

}  // namespace

int GameConstants::BaseColorToonShaderProperty() {
    static const int id = Engine::Shader::PropertyToID("_BaseColor");
    return id;
}
int GameConstants::ColorShaderProperty() {
    static const int id = Engine::Shader::PropertyToID("_Color");
    return id;
}
int GameConstants::EmissionColorShaderProperty() {
    static const int id = Engine::Shader::PropertyToID("_EmissionColor");
    return id;
}

GameConstants& GameConstants::Instance() {
    Held& held = HeldConstants();
    if (held.asset) return *held.asset;
    GameConstants* asset = Engine::Resources::TryLoad<GameConstants>(Path);
    if (!asset) {
        Engine::Debug::LogWarning("GameConstants: no asset at " + std::string(Path) + ", using the defaults");
        held.fallback = std::make_unique<GameConstants>();
        asset = held.fallback.get();
    }
    Adopt(asset);
    return *held.asset;
}

bool GameConstants::Adopt(GameConstants* asset) {
    Held& held = HeldConstants();
    if (!asset) return false;
    // Adopting the asset already held passes this test and reruns OnEnable, which applies the
    // volume again.
    if (held.asset && held.asset.Get() != asset) {
        Engine::Debug::LogWarning("GameConstants: another instance is held already; this one is dropped");
        return false;
    }
    held.asset = asset;
    asset->OnEnable();
    return true;
}

void GameConstants::ResetForTests() {
    Held& held = HeldConstants();
    // The handle is cleared first, so it does not refer to the defaults while they are destroyed.
    held.asset.Reset();
    held.fallback.reset();
}

void GameConstants::OnEnable() { Engine::AudioListener::volume = _globalAudioVolume; }

}  // namespace Tavrick
