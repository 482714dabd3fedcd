#include "support/cheats/LocalDataWipe.h"

#include <filesystem>
#include <string>

#include "engine/assets/Caching.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/saves/ISaveService.h"
#include "framework/services/ServiceLocator.h"
#include "framework/utils/FileStorageUtils.h"
#include "platform/PlayGamesClient.h"

namespace Tavrick::Cheats {

void ClearDownloadedBundles() {
    if (!Engine::Caching::ready()) {
        Engine::Debug::LogWarning("Cheats: the downloaded-asset cache is not ready; not cleared");
        return;
    }
    if (!Engine::Caching::ClearCache()) Engine::Debug::LogWarning("Cheats: the downloaded-asset cache was not cleared");
}

void ClearPersistentFolder() {
    if (auto* saves = ServiceLocator::Get<Saves::ISaveService>(true)) saves->BlockSaves();
    // The cloud saved games are not local data: the next launch still finds them there.
    const std::string cloud = std::filesystem::path(Platform::PlayGamesClient::Folder()).filename().string();
    Utils::FileStorageUtils::DeleteAllPersistent({cloud});
}

void ClearPreferences() {
    Engine::PlayerPrefs::DeleteAll();
    // On the disk before the wipe reports done, with no journal left beside the file.
    Engine::PlayerPrefs::Flush();
}

}  // namespace Tavrick::Cheats
