#pragma once

#include "engine/core/Component.h"

namespace Tavrick::Cheats {

/// Wipes the player's local data and quits: the next launch is a first launch. The cloud saved
/// game is not touched.
class ClearAllDataCheat : public Engine::Behaviour {
public:
    void ClearAll();
};

/// The local clears one by one, or all three; with `_quitAfterClearAll` off the game keeps
/// running, its save service stopped so that the cleared save stays cleared.
class ClearAllLocalCache : public Engine::Behaviour {
public:
    void ClearBundlesCache();
    void ClearPersistentData();
    void ClearPrefs();
    void ClearAll();

    bool _quitAfterClearAll = false;
};

}  // namespace Tavrick::Cheats
