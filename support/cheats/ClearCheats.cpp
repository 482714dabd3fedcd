/*
 * Forwards the clear cheats to the shared wipe functions. Any quit comes last, because the clears
 * run inside the same call and have to finish before the application is asked to exit.
 */
#include "support/cheats/ClearCheats.h"

#include "engine/core/Application.h"
#include "support/cheats/LocalDataWipe.h"

namespace Tavrick::Cheats {

void ClearAllDataCheat::ClearAll() {
    ClearPersistentFolder();
    ClearPreferences();
    Engine::Application::Quit();
}

void ClearAllLocalCache::ClearBundlesCache() { ClearDownloadedBundles(); }

void ClearAllLocalCache::ClearPersistentData() { ClearPersistentFolder(); }

void ClearAllLocalCache::ClearPrefs() { ClearPreferences(); }

void ClearAllLocalCache::ClearAll() {
    ClearDownloadedBundles();
    ClearPersistentFolder();
    ClearPreferences();
    if (_quitAfterClearAll) Engine::Application::Quit();
}

}  // namespace Tavrick::Cheats
