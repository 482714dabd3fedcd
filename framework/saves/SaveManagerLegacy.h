#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Task.h"
#include "framework/saves/DebouncedSave.h"
#include "framework/saves/ISaveService.h"
#include "framework/saves/JSON.h"
#include "framework/saves/SaveDocument.h"
#include "framework/services/InjectService.h"
#include "framework/services/Service.h"

namespace Tavrick::Saves {

/// Deprecated. Use SaveService. The same document in the same file ("/save.json" in the
/// persistent data folder), without storages, configuration or the wait for services; the
/// file is parsed once, on first use, and every read is served from that parse.
class [[deprecated("Deprecated. Use SaveService")]] SaveManagerLegacy : public Service, public ISaveService {
    TAVRICK_SERVICE_BIND(ISaveService)

public:
    static constexpr float kSaveDelay = 0.5f;

    using ISaveService::RegisterAndLoad;
    using ISaveService::SaveKeyToJson;
    void RegisterAndLoad(const std::string& uniqueKey, SaveRecord saveVO) override;
    void Save(bool forceSaveNow) override;
    Engine::Task<void> DeleteSaveData() override;
    std::optional<Utils::JSONNode> LoadSave(const std::string& saveId) override;
    void Register(ISaveable * saveable) override;
    std::string LoadKeyAsJson(ISaveable * saveable, const std::string& key) override;
    std::string SaveKeyToJson(const SaveRecord& obj) override;

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    const std::optional<Utils::JSONNode>& Document();
    void InvokedSave();

    SaveRecords savedObjects;
    std::optional<std::string> loadedText;  // as read, to keep aside when a member can't be read
    std::optional<Utils::JSONNode> loadedSave;
    bool loadedSaveRead = false;
    bool saveDeleted = false;  // a write after a delete would bring the progress back
    DebouncedSave pendingSave{*this, kSaveDelay, [this] { InvokedSave(); }};
    SaveDocumentAside unreadAside;
    std::vector<Engine::Ref<ISaveable>> saveables;
};

}  // namespace Tavrick::Saves
