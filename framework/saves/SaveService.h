#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "framework/contracts/IRemoteConfigManager.h"
#include "framework/saves/BaseStorage.h"
#include "framework/saves/DebouncedSave.h"
#include "framework/saves/ISaveService.h"
#include "framework/saves/SaveDocument.h"
#include "framework/saves/SaveServiceConfig.h"
#include "framework/services/InjectService.h"
#include "framework/services/ServiceWithConfig.h"
#include "framework/startup/Loader.h"

namespace Tavrick::Saves {

/// Keeps every persistent record in one JSON document, written (debounced, atomically) to
/// every storage of the build's store that synchronised, and read from the one whose save
/// shows the most progress. Nothing is written until every service under the loader loaded.
class SaveService : public ServiceWithConfigOf<SaveServiceConfig>, public ISaveService {
    TAVRICK_SERVICE_BIND(ISaveService)

public:
    /// How long a request waits before its write, in unscaled seconds (so a paused time
    /// scale cannot hold a save back).
    static constexpr float kSaveDelay = 0.5f;
    static constexpr float kServicesCheckInterval = 0.5f;

    Engine::Event<const std::string&> OnDebug;

    void Load() override;

    using ISaveService::RegisterAndLoad;
    using ISaveService::SaveKeyToJson;
    void RegisterAndLoad(const std::string& uniqueKey, SaveRecord saveVO) override;
    bool IsKeyRegistered(const std::string& uniqueKey) const override { return HasKey(uniqueKey); }
    void Save(bool forceSaveNow) override;
    Engine::Task<void> DeleteSaveData() override;
    void BlockSaves() override;
    std::optional<Utils::JSONNode> LoadSave(const std::string& saveId) override;
    void Register(ISaveable* saveable) override;
    std::string LoadKeyAsJson(ISaveable* saveable, const std::string& key) override;
    std::string SaveKeyToJson(const SaveRecord& obj) override;

    /// Adds the record when the key is free; nothing is read.
    void Register(const std::string& uniqueKey, SaveRecord saveVO);
    /// Fills a record from the saved member without registering it.
    void Load(const std::string& uniqueKey, const SaveRecord& objectToOverwrite);

    /// The storages created at load, in configuration order, and the one reads come from.
    const std::vector<Engine::Ref<BaseStorage>>& Storages() const { return _storages; }
    BaseStorage* CurrentStorage() const { return _currentStorage.Get(); }
    /// A write was requested and has not run yet (or waits for services to load).
    bool HasPendingSave() const { return _pendingSave.IsPending() || _waitServiceAndSave.IsRunning(); }

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void OnLoadStorageComplete(BaseStorage* storage, bool success);
    BaseStorage* GetCurrencyStorage();
    void InvokedSave();
    Engine::Task<void> WaitServiceAndSave();
    bool IsRegistered(const void* identity) const;
    bool HasKey(const std::string& key) const;
    /// The current storage's document as read at start-up, parsed once; null when it has none.
    const Utils::JSONNode* LoadedDocument();
    /// Every storage's writes are stored (a forced save, pause and quit wait for the disk).
    void WaitForStorages();

    InjectService<Loader> _loader{this};
    SaveRecords _savedObjects;
    DebouncedSave _pendingSave{*this, kSaveDelay, [this] { InvokedSave(); }};
    std::vector<Engine::Ref<BaseStorage>> _storages;
    Engine::Ref<BaseStorage> _currentStorage;
    Engine::RoutineHandle _waitServiceAndSave;
    bool _waitStarted = false;
    SaveDocumentAside _unreadAside;
    // The document as last written and as read at start-up: members are read from memory, and
    // a write copies the members nobody claims from them, never re-reading the file it wrote.
    std::optional<BuiltDocument> _written;
    std::shared_ptr<const Utils::JSONNode> _loaded;  // null: no document
    Engine::Ref<BaseStorage> _loadedFrom;
    // Set by DeleteSaveData: a write after it would bring the deleted progress back.
    bool _saveDeleted = false;
    // Set by BlockSaves, for good: the wipe that follows must not be undone by a late write.
    bool _savesBlocked = false;
    std::vector<Engine::Ref<ISaveable>> saveables;
};

}  // namespace Tavrick::Saves
