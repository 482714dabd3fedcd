#include "framework/saves/SaveService.h"

#include <cstdint>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "framework/saves/JSON.h"

namespace Tavrick::Saves {

namespace {

std::string StorageText(const BaseStorage* storage) {
    if (!storage) return {};
    return storage->gameObject()->name + " (" + storage->FullTypeName() + ")";
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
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
        int currencyValue = GetJsonCurrency(candidate->Load(), Config()->CompareProgressKey);
        int storageValue = GetJsonCurrency(storage->Load(), Config()->CompareProgressKey);
        Engine::Debug::Log("SaveService.GetCurrencyStorage: currencyValue = " + std::to_string(currencyValue),
                           this);
        Engine::Debug::Log("SaveService.GetCurrencyStorage: storageValue = " + std::to_string(storageValue),
                           this);
        if (storageValue > currencyValue) candidate = storage;
    }
    Engine::Debug::Log("SaveService: current storage = " + StorageText(candidate), this);
    return candidate;
}

int SaveService::GetJsonCurrency(const std::optional<Utils::JSONNode>& jsonNode,
                                 const std::string& currencyKey) {
    if (!jsonNode) {
        Engine::Debug::Log("SaveService: GetJsonCurrency jsonNode is null");
        return 0;
    }
    try {
        Engine::Debug::Log("jsonNode = " + jsonNode->dump());
        std::vector<std::string> parts = Split(currencyKey, '/');
        if (parts.size() != 3) {
            Engine::Debug::LogError("SaveService: currencyKey wrong path");
            return 0;
        }
        if (!jsonNode->is_object() || !jsonNode->contains(parts[0])) {
            Engine::Debug::LogError("SaveService: currencyKey not find key " + parts[0]);
            return 0;
        }
        const Utils::JSONNode& member = (*jsonNode)[parts[0]];
        if (!member.is_object() || !member.contains(parts[1]) || !member[parts[1]].is_array()) {
            Engine::Debug::LogError("SaveService: currencyKey not find key " + parts[1] + " or not array");
            return 0;
        }
        const Utils::JSONNode& values = member[parts[1]];
        if (values.empty() || !values[0].is_number()) return 0;
        if (values[0].is_number_integer()) {
            int64_t v = values[0].get<int64_t>();
            if (v > INT32_MAX) return INT32_MAX;
            if (v < INT32_MIN) return INT32_MIN;
            return static_cast<int>(v);
        }
        return static_cast<int>(values[0].get<double>());
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("SaveService: GetJsonCurrency exception - ") + e.what());
        return 0;
    }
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
    std::optional<Utils::JSONNode> node = LoadSave(uniqueKey);
    if (node && node->is_object() && node->contains(uniqueKey) && (*node)[uniqueKey].is_string()) {
        std::string text = Utils::UrlUnescape((*node)[uniqueKey].get<std::string>());
        std::string error;
        if (!objectToOverwrite.FromJsonOverwrite(text, &error))
            Engine::Debug::LogError(
                "SaveService: can't read the saved " + uniqueKey + ", defaults kept - " + error, this);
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
    std::optional<Utils::JSONNode> document = storage->Load();
    if (!document || !document->is_object()) return std::nullopt;
    auto it = document->find(saveId);
    if (it == document->end()) return std::nullopt;
    return *it;
}

void SaveService::Register(ISaveable* saveable) {
    if (!saveable) return;
    Engine::Debug::Log("SaveService: Register " + saveable->SaveId(), this);
    saveables.emplace_back(saveable);
}

std::string SaveService::LoadKeyAsJson(ISaveable* saveable, const std::string& key) {
    std::optional<Utils::JSONNode> member = saveable ? LoadSave(saveable->SaveId()) : std::nullopt;
    if (member && member->is_object() && member->contains(key) && (*member)[key].is_string())
        return Utils::UrlUnescape((*member)[key].get<std::string>());
    Engine::Debug::Log("SaveManager : key not founded : " + key, this);
    return {};
}

std::string SaveService::SaveKeyToJson(const SaveRecord& obj) {
    if (!obj) return {};
    return Utils::UrlEscape(obj.ToJson());
}

void SaveService::Save(bool forceSaveNow) {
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
        Engine::Debug::Log(std::string("SaveService: Save forceSaveNow=") + (forceSaveNow ? "True" : "False"),
                           this);
        if (_needBeSaved) return;
        _needBeSaved = true;
        if (forceSaveNow) {
            InvokedSave();
            return;
        }
        _pendingWrite = StartCoroutine(DelayedSave(), "InvokedSave");
        if (!_pendingWrite.IsRunning() && _needBeSaved) InvokedSave();  // cannot wait: write now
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

Engine::Task<void> SaveService::DelayedSave() {
    co_await Engine::WaitForSecondsUnscaled(kSaveDelay);
    _pendingWrite = {};  // this routine is the pending write; InvokedSave must not stop it
    if (_needBeSaved) InvokedSave();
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
    _needBeSaved = false;
    _pendingWrite.Stop();
    if (_saveDeleted) return;

    std::string error;
    std::optional<std::string> text = BuildDocumentText(_savedObjects, saveables, &error);
    if (!text) {
        Engine::Debug::LogException("SaveService: InvokedSave failed - " + error, this);
        return;
    }
    OnDebug.Invoke("SaveService: Save data = " + *text);
    for (auto& storage : _storages)
        if (storage && storage->IsSynchronize) storage->Save(*text);
}

std::optional<std::string> SaveService::BuildDocumentText(
    const std::vector<std::pair<std::string, SaveRecord>>& records,
    const std::vector<Engine::Ref<ISaveable>>& saveables, std::string* error) {
    // Written straight into the text: a document of a hundred kilobytes is built at every save.
    std::string out = "{";
    std::vector<std::string_view> written;
    written.reserve(records.size() + saveables.size());
    auto taken = [&written](std::string_view key) {
        for (std::string_view k : written)
            if (k == key) return true;
        return false;
    };
    for (const auto& [key, record] : records) {
        if (taken(key)) continue;
        if (!written.empty()) out += ',';
        written.push_back(key);
        Utils::AppendJsonString(out, key);
        out += ":{";
        Utils::AppendJsonString(out, key);
        out += ':';
        Utils::AppendJsonString(out, Utils::UrlEscape(record.ToJson()));
        out += '}';
    }
    std::vector<std::string> ids;  // keeps the saveables' ids alive for `written`
    ids.reserve(saveables.size());
    for (const auto& ref : saveables) {
        ISaveable* saveable = ref.Get();
        if (!saveable) continue;
        ids.push_back(saveable->SaveId());
        if (taken(ids.back())) continue;
        if (!written.empty()) out += ',';
        written.push_back(ids.back());
        Utils::AppendJsonString(out, ids.back());
        out += ':';
        if (!Utils::AppendJsonValue(out, saveable->Save(), error)) return std::nullopt;
    }
    out += '}';
    return out;
}

void SaveService::FlushPendingSave() {
    if (_needBeSaved) InvokedSave();
}

void SaveService::OnApplicationPause(bool paused) {
    if (paused) FlushPendingSave();
}

void SaveService::OnApplicationQuit() {
    FlushPendingSave();
}

Engine::Task<void> SaveService::DeleteSaveData() {
    OnDebug.Invoke("SaveService: Delete");
    _needBeSaved = false;
    _pendingWrite.Stop();
    _saveDeleted = true;
    std::vector<Engine::Task<void>> deletions;
    for (auto& storage : _storages)
        if (storage) deletions.push_back(storage->Delete());
    co_await Engine::WhenAll(std::move(deletions));
}

}  // namespace Tavrick::Saves
