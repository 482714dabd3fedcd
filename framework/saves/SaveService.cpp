#include "framework/saves/SaveService.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "framework/saves/JSON.h"
#include "framework/saves/SaveDocument.h"

namespace Tavrick::Saves {

namespace {

std::string StorageText(const BaseStorage* storage) {
    if (!storage) return {};
    return storage->gameObject()->name + " (" + storage->FullTypeName() + ")";
}

}  // namespace

void SaveService::Load() {
    Engine::Debug::Log("SaveService: Load", this);
    LoadServiceConfig();
    _saveDeleted = false;

    if (const SaveServiceStoreConfig* store = Config()->GetCurrentStore()) {
        for (const std::string& path : store->StoragesPrefabs) {
            const Engine::Prefab* prefab =
                path.empty() ? nullptr : Engine::Resources::TryLoad<Engine::Prefab>(path);
            Engine::GameObject* made = prefab ? Engine::Instantiate(*prefab, transform()) : nullptr;
            BaseStorage* storage = made ? made->GetComponent<BaseStorage>() : nullptr;
            if (!storage) {
                if (made) Engine::Destroy(made);
                Engine::Debug::LogError("SaveService: Storage prefab is null", this);
                continue;
            }
            _storages.emplace_back(storage);
        }
    }
    if (_storages.empty()) {
        Engine::Debug::LogError("SaveService: No save storages", this);
        return;
    }
    // Every storage exists before the first Synchronize, so one that answers inside the call
    // already sees the whole list.
    std::vector<Engine::Ref<BaseStorage>> storages = _storages;
    for (auto& storage : storages)
        if (storage)
            storage->Synchronize([this, self = Engine::Ref<SaveService>(this)](BaseStorage* s, bool success) {
                if (self) OnLoadStorageComplete(s, success);
            });
}

void SaveService::OnLoadStorageComplete(BaseStorage* storage, bool success) {
    if (!success)
        Engine::Debug::LogError("SaveService: Failed loading storage " + StorageText(storage), this);
    if (IsLoaded()) return;
    for (auto& s : _storages)
        if (s && !s->IsInit) return;
    _currentStorage = GetCurrencyStorage();
    if (!_currentStorage && !_storages.empty()) _currentStorage = _storages.front();
    ServiceLoadingComplete();
}

BaseStorage* SaveService::GetCurrencyStorage() {
    BaseStorage* candidate = nullptr;
    for (auto& ref : _storages) {
        BaseStorage* storage = ref.Get();
        if (!storage || !storage->IsInit || !storage->IsSynchronize) continue;
        if (!candidate) {
            candidate = storage;
            continue;
        }
        int currencyValue = SaveDocument::GetJsonCurrency(candidate->Load(), Config()->CompareProgressKey);
        int storageValue = SaveDocument::GetJsonCurrency(storage->Load(), Config()->CompareProgressKey);
        Engine::Debug::Log("SaveService.GetCurrencyStorage: currencyValue = " + std::to_string(currencyValue),
                           this);
        Engine::Debug::Log("SaveService.GetCurrencyStorage: storageValue = " + std::to_string(storageValue),
                           this);
        if (storageValue > currencyValue) candidate = storage;
    }
    Engine::Debug::Log("SaveService: current storage = " + StorageText(candidate), this);
    return candidate;
}

bool SaveService::IsRegistered(const void* identity) const {
    for (const auto& [key, record] : _savedObjects)
        if (record.Identity() == identity) return true;
    return false;
}

bool SaveService::HasKey(const std::string& key) const {
    for (const auto& [k, record] : _savedObjects)
        if (k == key) return true;
    return false;
}

void SaveService::RegisterAndLoad(const std::string& uniqueKey, SaveRecord saveVO) {
    if (!saveVO) {
        Engine::Debug::LogError("SaveService: RegisterAndLoad with no record under " + uniqueKey, this);
        return;
    }
    if (!IsRegistered(saveVO.Identity())) {
        if (HasKey(uniqueKey)) {
            // One member per key: the first record stays the one that is written.
            Engine::Debug::LogWarning(
                "SaveService: key " + uniqueKey + " is registered with another record already", this);
        } else {
            _savedObjects.emplace_back(uniqueKey, saveVO);
        }
    }
    Load(uniqueKey, saveVO);
}

void SaveService::Register(const std::string& uniqueKey, SaveRecord saveVO) {
    if (!saveVO || HasKey(uniqueKey)) return;
    _savedObjects.emplace_back(uniqueKey, std::move(saveVO));
}

void SaveService::Load(const std::string& uniqueKey, const SaveRecord& objectToOverwrite) {
    if (std::optional<std::string> text = SaveDocument::TextIn(LoadSave(uniqueKey), uniqueKey)) {
        std::string error;
        if (!objectToOverwrite.FromJsonOverwrite(*text, &error)) {
            Engine::Debug::LogError(
                "SaveService: can't read the saved " + uniqueKey + ", defaults kept - " + error, this);
            _unreadAside.Hold(uniqueKey, _currentStorage ? _currentStorage->LoadText() : std::nullopt);
        }
        return;
    }
    Engine::Debug::Log("SaveService : key not founded : " + uniqueKey, this);
}

std::optional<Utils::JSONNode> SaveService::LoadSave(const std::string& saveId) {
    BaseStorage* storage = _currentStorage.Get();
    if (!storage) {
        Engine::Debug::LogError("SaveService: CurrentStorage is null", this);
        return std::nullopt;
    }
    return SaveDocument::Member(storage->Load(), saveId);
}

void SaveService::Register(ISaveable* saveable) {
    if (!saveable) return;
    Engine::Debug::Log("SaveService: Register " + saveable->SaveId(), this);
    saveables.emplace_back(saveable);
}

std::string SaveService::LoadKeyAsJson(ISaveable* saveable, const std::string& key) {
    if (saveable)
        if (std::optional<std::string> text = SaveDocument::TextIn(LoadSave(saveable->SaveId()), key))
            return *text;
    Engine::Debug::Log("SaveManager : key not founded : " + key, this);
    return {};
}

std::string SaveService::SaveKeyToJson(const SaveRecord& obj) {
    if (!obj) return {};
    return Utils::UrlEscape(obj.ToJson());
}

void SaveService::Save(bool forceSaveNow) {
    if (_savesBlocked) {
        Engine::Debug::LogWarning("SaveService: save skipped, saving is blocked", this);
        return;
    }
    if (_saveDeleted) {
        Engine::Debug::LogWarning("SaveService: save skipped, the save data was deleted", this);
        return;
    }
    Loader* loader = _loader.Get();
    if (!loader) {
        Engine::Debug::LogWarning("SaveService: failed to save because _loader is null", this);
        return;
    }
    std::string notLoaded;
    if (loader->CheckAllServicesLoaded(notLoaded)) {
        Engine::Debug::Log(
            forceSaveNow ? "SaveService: Save forceSaveNow=True" : "SaveService: Save forceSaveNow=False",
            this);
        _pendingSave.Request(forceSaveNow);
        return;
    }
    if (!_waitStarted) {
        Engine::Debug::LogWarning(
            "SaveService: Failed to save because service " + notLoaded +
                " not loaded. Saving will be performed automatically as soon as all services are "
                "loaded.",
            this);
        _waitStarted = true;
        _waitServiceAndSave = StartCoroutine(WaitServiceAndSave(), "WaitServiceAndSave");
    } else {
        Engine::Debug::LogWarning("SaveService: Failed to save because service " + notLoaded +
                                      " not loaded. Waiting all services are loaded.",
                                  this);
    }
}

Engine::Task<void> SaveService::WaitServiceAndSave() {
    for (;;) {
        Loader* loader = _loader.Get();
        if (!loader) co_return;
        std::string notLoaded;
        if (loader->CheckAllServicesLoaded(notLoaded)) {
            Save(false);
            co_return;
        }
        co_await Engine::WaitForSecondsUnscaled(kServicesCheckInterval);
    }
}

void SaveService::InvokedSave() {
    Engine::Debug::Log("SaveService: InvokedSave", this);
    if (_saveDeleted || _savesBlocked) return;

    std::string error;
    // Members no record or saveable of this run has claimed yet are written back as they were.
    BaseStorage* current = _currentStorage.Get();
    const std::optional<Utils::JSONNode> kept = current ? current->Load() : std::nullopt;
    std::optional<std::string> text =
        SaveDocument::BuildText(_savedObjects, saveables, &error, kept ? &*kept : nullptr);
    if (!text) {
        Engine::Debug::LogException("SaveService: InvokedSave failed - " + error, this);
        return;
    }
    _unreadAside.KeepBeforeWrite("SaveService", this);
    OnDebug.Invoke("SaveService: Save data = " + *text);
    for (auto& storage : _storages)
        if (storage && storage->IsSynchronize) storage->Save(*text);
}

void SaveService::OnApplicationPause(bool paused) {
    if (paused) _pendingSave.Flush();
}

void SaveService::OnApplicationQuit() {
    _pendingSave.Flush();
}

void SaveService::BlockSaves() {
    Engine::Debug::Log("SaveService: saves blocked", this);
    _savesBlocked = true;
    _pendingSave.Cancel();
}

Engine::Task<void> SaveService::DeleteSaveData() {
    OnDebug.Invoke("SaveService: Delete");
    _pendingSave.Cancel();
    _saveDeleted = true;
    std::vector<Engine::Task<void>> deletions;
    for (auto& storage : _storages)
        if (storage) deletions.push_back(storage->Delete());
    co_await Engine::WhenAll(std::move(deletions));
}

}  // namespace Tavrick::Saves
