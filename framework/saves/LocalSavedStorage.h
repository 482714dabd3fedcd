#pragma once

#include <memory>
#include <string>

#include "engine/io/FileWriter.h"
#include "framework/saves/BaseStorage.h"

namespace Tavrick::Saves {

/// The save document as a file in the persistent data folder. Writes are atomic and run on the
/// file writer's thread, so a frame never waits for the disk; a file that does not parse is
/// moved aside (never overwritten) and reads as no save.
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
    void WaitForWrites() override;

protected:
    /// Reports a write that failed once the writer is done with it.
    void Update() override;

private:
    void ReportWrite();

    Engine::FileWriter::Ticket _write = 0;
    // The file as parsed by the first Load since the last write: start-up asks for the
    // document more than once, and a large save must not be parsed again each time.
    std::shared_ptr<const Utils::JSONNode> _parsed;
};

}  // namespace Tavrick::Saves
