#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Task.h"

namespace Platform {

/// Where the activated remote values came from.
enum class RemoteConfigSource {
    /// Nothing activated yet and nothing kept from an earlier run.
    None,
    /// The bundled values ("RemoteConfig/defaults" among the assets), served when no fetch
    /// address is set.
    Defaults,
    /// Kept from the last activation of an earlier run.
    Cache,
    /// Fetched from the configured address in this run.
    Fetched,
};

const char* RemoteConfigSourceName(RemoteConfigSource source);

/// Stand-in for the mobile backend's remote configuration. A fetch reads the values from the
/// address in the setting "FetchUrl" of the asset "RemoteConfig/settings" (a real HTTP GET
/// answering one JSON object of keys to values) or, without an address, the bundled defaults;
/// activation makes the fetched values current and keeps them in the data folder
/// ("RemoteConfig/activated.json"), where a later start finds them before its own activation.
/// Offline devices fail their fetches; tests script further failures.
class FirebaseRemoteConfig {
public:
    static constexpr std::string_view DEFAULTS_ASSET = "RemoteConfig/defaults";
    static constexpr std::string_view SETTINGS_ASSET = "RemoteConfig/settings";

    /// Asks the backend; throws on failure (offline, scripted, transport, an answer that is not
    /// a JSON object: the fetched values stay as they were).
    static Engine::Task<void> FetchAsync(double cacheExpirationSeconds);
    /// Makes the last fetched values current; false when nothing new was fetched. Throws when
    /// scripted to fail.
    static Engine::Task<bool> ActivateAsync();
    /// The current value of the key as text (JSON values other than texts as their JSON text);
    /// nothing for an unknown key.
    static std::optional<std::string> GetValue(std::string_view key);
    static RemoteConfigSource Source();
    /// The file that keeps the activated values.
    static std::string CacheFilePath();

    // ---- settings, scripting and records ----
    /// Overrides the fetch address of the settings asset ("" serves the bundled values).
    static void SetFetchUrl(std::string url);
    /// The next `count` fetches / activations fail.
    static void ScriptFetchFailures(int count);
    static void ScriptActivationFailures(int count);
    static int Fetches();
    static int Activations();

    struct State;
};

}  // namespace Platform
