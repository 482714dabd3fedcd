#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Record.h"
#include "engine/core/Resources.h"
#include "engine/core/Task.h"

namespace Tavrick::FirebaseSDK {

enum class DevRemoteConfigLoadStatus { None = 0, Loading = 1, Failed = 2, Complete = 3 };

/// One overridden key: its file is `configVar` + ".json"; `takeOnce` serves the value once.
struct ConfigVar {
    std::string configVar;
    bool takeOnce = false;
    TAVRICK_RECORD(configVar, takeOnce)
};

/// The development override of remote values: files downloaded from `_url` serve ahead of
/// the backend in development builds. The asset carries no credentials: the download
/// address must not need any.
class DevelopmentRemoteConfigManager : public Engine::ScriptableObject {
public:
    static constexpr std::string_view ManifestFileName = "manifest.json";

    Engine::Event<DevRemoteConfigLoadStatus> OnLoadComplete;
    std::string _url;
    std::vector<ConfigVar> _removeVars;

    TAVRICK_ASSET_RECORD(Engine::ScriptableObject, _url, _removeVars)

    DevRemoteConfigLoadStatus Status() const { return _status; }
    /// Downloads every key's file through the files loader; one load at a time.
    void LoadAllDevConfigs();
    /// The downloaded value, or nothing (the backend answers then). A `takeOnce` key forgets
    /// its value on this read.
    std::optional<std::string> GetValue(std::string_view remoteVarId);
    void ClearConfigs() { _configs.clear(); }

private:
    void Finish(DevRemoteConfigLoadStatus status);
    static Engine::Task<void> Download(Engine::Ref<DevelopmentRemoteConfigManager> self, std::string key,
                                       std::string address, int generation);

    DevRemoteConfigLoadStatus _status = DevRemoteConfigLoadStatus::None;
    int _loadCount = 0;
    int _generation = 0;
    std::map<std::string, std::string, std::less<>> _configs;
};

}  // namespace Tavrick::FirebaseSDK
