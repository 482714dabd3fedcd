/*
 * Downloads one JSON file per configured key and serves the texts by key. LoadAllDevConfigs starts
 * all downloads at once, and each one reports back through the shared _loadCount; the last to end
 * calls Finish, which raises OnLoadComplete. A generation number ties each download to the load
 * that started it. GetValue can be called at any time and finds whatever has arrived so far.
 */
#include "analytics/remoteconfig/DevelopmentRemoteConfigManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Json.h"
#include "framework/contracts/IFilesLoader.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::FirebaseSDK {

TAVRICK_ASSET_RECORD_JSON(DevelopmentRemoteConfigManager)

void DevelopmentRemoteConfigManager::Finish(DevRemoteConfigLoadStatus status) {
    // Stored before the event is raised, so a handler that asks Status() sees the end state and
    // not Loading.
    _status = status;
    OnLoadComplete.Invoke(status);
}

void DevelopmentRemoteConfigManager::LoadAllDevConfigs() {
    // A call during a running load is ignored, which leaves that load's counter and values
    // untouched.
    if (_status == DevRemoteConfigLoadStatus::Loading) return;
    _loadCount = 0;
    if (!ServiceLocator::Get<IFilesLoader>()) {
        Engine::Debug::Log("<color='red'>DevRemoteConfig: FileLoader service not found!</color>");
        Finish(DevRemoteConfigLoadStatus::Failed);
        return;
    }
    if (_url.empty()) {
        Finish(DevRemoteConfigLoadStatus::Failed);
        return;
    }
    // With no keys there is nothing to wait for: the status stays as it was and OnLoadComplete is
    // not raised.
    if (_removeVars.empty()) return;
    _configs.clear();
    // Set before the downloads start, so that the last one to end can replace it through Finish.
    _status = DevRemoteConfigLoadStatus::Loading;
    ++_generation;
    for (const ConfigVar& entry : _removeVars)
        Engine::RunTask(Download(Engine::Ref<DevelopmentRemoteConfigManager>(this), entry.configVar,
                                 _url + "/" + entry.configVar + ".json", _generation));
}

Engine::Task<void> DevelopmentRemoteConfigManager::Download(Engine::Ref<DevelopmentRemoteConfigManager> self,
                                                            std::string key, std::string address, int generation) {
    IFilesLoader* loader = ServiceLocator::Get<IFilesLoader>(true);
    std::optional<IFilesLoader::Bytes> bytes;
    if (loader) {
        Engine::CancellationTokenSource source;
        bytes = co_await loader->GetFileFromUrl(address, "", source.Token(), nullptr, nullptr);
    }
    // The object may be gone, or a newer load begun, by the time the file arrives; such a result
    // must not touch the counter or the values.
    if (!self || self->_generation != generation) co_return;
    if (bytes) {
        std::string text(bytes->begin(), bytes->end());
        if (!text.empty()) {
            self->_configs[key] = text;
            Engine::Debug::Log("DevRemoteConfig: " + key + " loaded " + text + " ");
        }
    } else {
        Engine::Debug::Log("<color='red'>DevRemoteConfig: " + key + " not loaded!</color>");
    }
    // Failed and empty files count as ended but are not stored. With three keys and one empty
    // file, the count reaches 3 while _configs holds 2, so the load ends as Failed; the two stored
    // values can still be read.
    if (++self->_loadCount == static_cast<int>(self->_removeVars.size()))
        self->Finish(self->_configs.size() == self->_removeVars.size() ? DevRemoteConfigLoadStatus::Complete
                                                                       : DevRemoteConfigLoadStatus::Failed);
}

std::optional<std::string> DevelopmentRemoteConfigManager::GetValue(std::string_view remoteVarId) {
    auto it = _configs.find(remoteVarId);
    if (it == _configs.end()) return std::nullopt;
    // Copied before the erase below, which destroys the stored string.
    std::string value = it->second;
    for (const ConfigVar& entry : _removeVars)
        if (entry.takeOnce && entry.configVar == remoteVarId) {
            _configs.erase(it);
            break;
        }
    return value;
}

}  // namespace Tavrick::FirebaseSDK
