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

/// Takes from `text` every member the record reads and, in a list it cannot read whole, every
/// element it reads; names what was left out ("GrantedTransactions[2]", "count"). Only the
/// record's own conversions are used, so any record type can be salvaged.
std::vector<std::string> SalvageRecord(const SaveRecord& record, const std::string& text) {
    std::vector<std::string> dropped;
    const std::optional<Utils::JSONNode> parsed = Utils::JSON::Parse(text);
    if (!parsed || !parsed->is_object()) return dropped;
    for (auto it = parsed->begin(); it != parsed->end(); ++it) {
        Utils::JSONNode one = Utils::JSONNode::object();
        one[it.key()] = it.value();
        if (record.FromJsonOverwrite(one.dump())) continue;
        if (!it.value().is_array()) {
            dropped.push_back(it.key());
            continue;
        }
        Utils::JSONNode kept = Utils::JSONNode::array();
        size_t index = 0;
        for (const Utils::JSONNode& element : it.value()) {
            Utils::JSONNode single = Utils::JSONNode::object();
            single[it.key()] = Utils::JSONNode::array({element});
            if (record.FromJsonOverwrite(single.dump()))
                kept.push_back(element);
            else
                dropped.push_back(it.key() + "[" + std::to_string(index) + "]");
            ++index;
        }
        one[it.key()] = kept;
        if (!record.FromJsonOverwrite(one.dump())) dropped.push_back(it.key());
    }
    return dropped;
}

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
    // The storage with the most progress; a tie goes to the one written last (then the earlier
    // in the configuration). A storage without a document, or whose progress value cannot be
    // right (below 0), is never preferred to one with a document whose value can.
    struct Candidate {
        BaseStorage* storage = nullptr;
        // 2: a document with a progress value that can be right; 1: a document whose value
        // cannot; 0: no document.
        int rank = 0;
        int progress = 0;
        std::optional<int64_t> written;
    };
    std::vector<Candidate> candidates;
    for (auto& ref : _storages) {
        BaseStorage* storage = ref.Get();
        if (!storage || !storage->IsInit || !storage->IsSynchronize) continue;
        Candidate c;
        c.storage = storage;
        const std::optional<Utils::JSONNode> document = storage->Load();
        c.progress = SaveDocument::GetJsonCurrency(document, Config()->CompareProgressKey);
        c.rank = !document ? 0 : c.progress < 0 ? 1 : 2;
        if (document && c.progress < 0)
            Engine::Debug::LogWarning("SaveService: storage " + StorageText(storage) + " holds progress " +
                                          std::to_string(c.progress) + ", which cannot be right; not preferred",
                                      this);
        c.written = storage->WrittenAtTicks();
        Engine::Debug::Log("SaveService.GetCurrencyStorage: " + StorageText(storage) +
                               " progress = " + std::to_string(c.progress),
                           this);
        candidates.push_back(c);
    }
    const Candidate* best = nullptr;
    auto better = [](const Candidate& a, const Candidate& b) {
        if (a.rank != b.rank) return a.rank > b.rank;
        if (a.progress != b.progress) return a.progress > b.progress;
        return a.written.value_or(0) > b.written.value_or(0);
    };
    for (const Candidate& c : candidates)
        if (!best || better(c, *best)) best = &c;
    BaseStorage* chosen = best ? best->storage : nullptr;
    // A document that lost the choice is about to be overwritten by the chosen one: kept aside
    // first, as an unreadable one is.
    for (const Candidate& c : candidates)
        if (c.storage != chosen)
            if (std::optional<std::string> text = c.storage->LoadText(); text && (!chosen || chosen->LoadText() != text))
                _unreadAside.Hold("(the document of " + StorageText(c.storage) + ", not chosen)", std::move(text));
    Engine::Debug::Log("SaveService: current storage = " + StorageText(chosen), this);
    return chosen;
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
            // One bad member (or one bad element of a list) must not cost the others: what reads
            // is taken, only the rest keeps its defaults.
            const std::vector<std::string> dropped = SalvageRecord(objectToOverwrite, *text);
            std::string what;
            for (const std::string& d : dropped) what += (what.empty() ? "" : ", ") + d;
            Engine::Debug::LogError("SaveService: can't read the saved " + uniqueKey + " whole - " + error +
                                        "; defaults kept for " + (what.empty() ? std::string("all of it") : what),
                                    this);
            // The document as it is now on the disk; read once, however many members fail.
            std::optional<std::string> document;
            if (!_unreadAside.IsHolding())
                document = _written          ? std::optional<std::string>(_written->text)
                           : _currentStorage ? _currentStorage->LoadText()
                                             : std::nullopt;
            _unreadAside.Hold(uniqueKey, std::move(document));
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
    if (_written)
        if (std::optional<std::string_view> text = _written->MemberText(saveId)) {
            std::string error;
            std::optional<Utils::JSONNode> member = Utils::JSON::Parse(*text, &error);
            if (!member)
                Engine::Debug::LogError("SaveService: can't read the written " + saveId + " - " + error,
                                        this);
            return member;
        }
    const Utils::JSONNode* loaded = LoadedDocument();
    if (!loaded || !loaded->is_object()) return std::nullopt;
    auto it = loaded->find(saveId);
    if (it == loaded->end()) return std::nullopt;
    return *it;
}

const Utils::JSONNode* SaveService::LoadedDocument() {
    BaseStorage* storage = _currentStorage.Get();
    if (!storage) return nullptr;
    if (_loadedFrom.Get() != storage) {
        _loadedFrom = storage;
        std::optional<Utils::JSONNode> document = storage->Load();
        _loaded = document ? std::make_shared<const Utils::JSONNode>(std::move(*document)) : nullptr;
    }
    return _loaded.get();
}

void SaveService::WaitForStorages() {
    for (auto& storage : _storages)
        if (storage) storage->WaitForWrites();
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
        // A forced save has to be on the disk when the call returns.
        if (forceSaveNow) WaitForStorages();
        return;
    }
    // A save asked for while start-up is still loading services is put off, not lost: worth a
    // line in the log, not a warning on every start.
    if (!_waitStarted) {
        Engine::Debug::Log(
            "SaveService: Failed to save because service " + notLoaded +
                " not loaded. Saving will be performed automatically as soon as all services are "
                "loaded.",
            this);
        _waitStarted = true;
        _waitServiceAndSave = StartCoroutine(WaitServiceAndSave(), "WaitServiceAndSave");
    } else {
        Engine::Debug::Log("SaveService: Failed to save because service " + notLoaded +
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
    // Members no record or saveable of this run has claimed yet are written back as they were:
    // from the document written last, else as read at start-up.
    std::optional<BuiltDocument> built =
        SaveDocument::Build(_savedObjects, saveables, &error, _written ? &*_written : nullptr,
                            _written ? nullptr : LoadedDocument());
    if (!built) {
        Engine::Debug::LogException("SaveService: InvokedSave failed - " + error, this);
        return;
    }
    _written = std::move(built);
    _unreadAside.KeepBeforeWrite("SaveService", this);
    if (!OnDebug.Empty()) OnDebug.Invoke("SaveService: Save data = " + _written->text);
    for (auto& storage : _storages)
        if (storage && storage->IsSynchronize) storage->Save(_written->text);
}

void SaveService::OnApplicationPause(bool paused) {
    if (!paused) return;
    _pendingSave.Flush();
    WaitForStorages();
}

void SaveService::OnApplicationQuit() {
    _pendingSave.Flush();
    WaitForStorages();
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
    // Nothing saved is left to read.
    _written.reset();
    _loaded.reset();
    _loadedFrom = _currentStorage;
    std::vector<Engine::Task<void>> deletions;
    for (auto& storage : _storages)
        if (storage) deletions.push_back(storage->Delete());
    co_await Engine::WhenAll(std::move(deletions));
}

}  // namespace Tavrick::Saves
