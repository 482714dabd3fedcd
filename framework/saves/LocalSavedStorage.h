#pragma once

#include <string>

#include "framework/saves/BaseStorage.h"

namespace Tavrick::Saves {

/// The save document as a file in the persistent data folder. Writes are atomic; a file that
/// does not parse is moved aside (never overwritten) and reads as no save.
class LocalSavedStorage : public BaseStorage {
public:
    /// The persistent data folder + "/save.json".
    static std::string SaveFilePath();
    /// Where a save that does not parse is kept: "save.json.corrupt", or with ".1", ".2", ...
    /// appended when earlier copies are there already.
    static std::string CorruptPathFor(const std::string& path);

    void Synchronize(SyncCallback callbackComplete) override;
    void Save(const std::string& json) override;
    std::optional<Utils::JSONNode> Load() override;
    std::optional<std::string> LoadText() override;
    /// Deletes the save file and every copy of it kept aside.
    Engine::Task<void> Delete() override;
    /// The save file's modification time.
    std::optional<int64_t> WrittenAtTicks() override;
};

}  // namespace Tavrick::Saves
