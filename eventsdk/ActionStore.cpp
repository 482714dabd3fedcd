/*
 * Keeps a folder on disk and a random salt in the preferences. Construction settles the salt first
 * and then the folder; `Clear` empties the folder and drops the salt. Folder work in both runs
 * under one static lock, shared by all stores of the process.
 */
#include "eventsdk/ActionStore.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/PlayerPrefs.h"
#include "engine/util/Base64.h"
#include "engine/util/SecureRandom.h"
#include "eventsdk/Logger.h"

namespace TavrickDL {

namespace fs = std::filesystem;
using Engine::PlayerPrefs;

ActionStore::ActionStore(std::string location) : location_(std::move(location)) {
    bool restored = false;
    if (PlayerPrefs::HasKey(PF_KEY_ACTIONS_SALT)) {
        auto bytes = Engine::Base64::Decode(PlayerPrefs::GetString(PF_KEY_ACTIONS_SALT));
        // A stored salt counts only if it decodes to exactly 32 bytes; otherwise a new one
        // replaces it in the preferences.
        if (bytes && bytes->size() == salt_.size()) {
            std::copy(bytes->begin(), bytes->end(), salt_.begin());
            restored = true;
        }
    }
    if (!restored) {
        (void)Engine::SecureRandom::Fill(salt_);
        PlayerPrefs::SetString(PF_KEY_ACTIONS_SALT, Engine::Base64::Encode(salt_));
    }
    std::lock_guard lock(LOCK);
    std::error_code ec;
    if (!fs::is_directory(location_, ec)) fs::create_directories(location_, ec);
    if (ec) Logger::LogWarning("Failed to create action store at " + location_);
}

void ActionStore::Clear() {
    {
        std::lock_guard lock(LOCK);
        std::error_code ec;
        // With `ec` passed, a folder that cannot be opened gives an empty loop instead of an
        // exception. Subfolders and their contents stay.
        for (const auto& entry : fs::directory_iterator(location_, ec))
            if (entry.is_regular_file(ec)) fs::remove(entry.path(), ec);
    }
    salt_.fill(0);
    PlayerPrefs::DeleteKey(PF_KEY_ACTIONS_SALT);
}

}  // namespace TavrickDL
