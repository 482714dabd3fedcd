/*
 * Moves remote values through two stages: a fetch parks them in `fetched`, and an activation moves
 * them to `activated`, which lookups read. A fetch alone therefore changes nothing a reader sees.
 * Both sets share one state with the scripted failures and the counters. The first fetch,
 * activation, lookup or source query also loads what an earlier run kept, and an activation that
 * finds fetched values hands them to the file writer for the next run.
 */
#include "platform/FirebaseRemoteConfig.h"

#include <cctype>
#include <stdexcept>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Json.h"
#include "engine/core/Record.h"
#include "engine/core/Resources.h"
#include "engine/io/File.h"
#include "engine/io/FileWriter.h"
#include "engine/web/Address.h"
#include "engine/web/Web.h"
#include "platform/StandIn.h"

namespace Platform {

using Values = std::map<std::string, std::string, std::less<>>;

struct FirebaseRemoteConfig::State {
    bool loaded = false;
    Values activated;
    RemoteConfigSource source = RemoteConfigSource::None;
    // Empty until a fetch succeeds and again after an activation; an empty map still counts as
    // something fetched.
    std::optional<Values> fetched;
    RemoteConfigSource fetchedFrom = RemoteConfigSource::None;
    // Unset leaves the choice to the settings asset, while a set but empty text overrides it and
    // selects the bundled values.
    std::optional<std::string> fetchUrl;
    int fetchFailures = 0;
    int activationFailures = 0;
    int fetches = 0;
    int activations = 0;
};

namespace {

FirebaseRemoteConfig::State& RawState() { return StandInState<FirebaseRemoteConfig::State>(); }

// Values of a JSON object as texts; nothing when the text is not an object.
std::optional<Values> ValuesOf(std::string_view text) {
    auto tree = Engine::Json::Parse(text);
    if (!tree || !tree->is_object()) return std::nullopt;
    Values out;
    // Texts are stored bare and other values in their JSON spelling: {"a":"x","b":2.5,"c":null}
    // gives x, 2.5 and null.
    for (auto it = tree->begin(); it != tree->end(); ++it)
        out[it.key()] = it->is_string() ? it->get<std::string>() : it->dump();
    return out;
}

// The values kept by an earlier run's activation, read once per run.
FirebaseRemoteConfig::State& LoadedState() {
    auto& s = RawState();
    if (s.loaded) return s;
    // Set before the read, so a missing or unreadable file is tried once and not again at each
    // lookup.
    s.loaded = true;
    auto text = Engine::File::Read(FirebaseRemoteConfig::CacheFilePath());
    if (!text) return s;
    if (auto values = ValuesOf(*text)) {
        s.activated = std::move(*values);
        s.source = RemoteConfigSource::Cache;
    } else {
        Engine::Debug::LogWarning("FirebaseRemoteConfig: cached values are not readable, ignored");
    }
    return s;
}

std::string FetchUrl() {
    auto& s = RawState();
    if (s.fetchUrl) return *s.fetchUrl;
    auto text = Engine::Resources::ReadText(std::string(FirebaseRemoteConfig::SETTINGS_ASSET) + ".json");
    if (!text) return "";
    auto tree = Engine::Json::Parse(*text);
    // A flaw in the settings gives an empty address, which the fetch takes as a call for the
    // bundled values.
    if (!tree || !tree->is_object() || !tree->contains("FetchUrl") || !(*tree)["FetchUrl"].is_string()) return "";
    return (*tree)["FetchUrl"].get<std::string>();
}

// The rule of every endpoint: https, or plain http to a loopback host; no user details.
bool IsAllowedFetchUrl(std::string_view url) {
    auto startsWith = [url](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        // Only the address is lowered, so the prefix passed in must already be in lower case.
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    if (startsWith("http://")) return Engine::IsLoopbackURL(url);
    if (!startsWith("https://")) return false;
    // Drops the eight characters of the scheme, then cuts at the path, query or fragment: host/a@b
    // leaves host, so an @ in the path is no reason to refuse.
    std::string_view authority = url.substr(8);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    return !authority.empty() && authority.find('@') == std::string_view::npos;
}

}  // namespace

const char* RemoteConfigSourceName(RemoteConfigSource source) {
    switch (source) {
        case RemoteConfigSource::Defaults: return "defaults";
        case RemoteConfigSource::Cache: return "cache";
        case RemoteConfigSource::Fetched: return "fetched";
        // There is no default label, so a compiler that warns about unhandled enumerators can
        // point out a new one.
        case RemoteConfigSource::None: break;
    }
    return "none";
}

std::string FirebaseRemoteConfig::CacheFilePath() {
    return Engine::Application::persistentDataPath() + "/RemoteConfig/activated.json";
}

Engine::Task<void> FirebaseRemoteConfig::FetchAsync(double) {
    State& s = LoadedState();
    ++s.fetches;
    // Comes before the network check, so an offline device uses up scripted failures too. With a
    // count of 2, two fetches throw here and the third goes on.
    if (s.fetchFailures > 0) {
        --s.fetchFailures;
        co_await Engine::NextFrame();
        throw std::runtime_error("fetch failed");
    }
    if (Engine::Application::internetReachability() == Engine::NetworkReachability::NotReachable) {
        co_await Engine::NextFrame();
        throw std::runtime_error("network unavailable");
    }
    std::string url = FetchUrl();
    if (!url.empty() && !IsAllowedFetchUrl(url)) {
        // Refused like no address at all: the bundled values stand in, so start-up goes on.
        Engine::Debug::LogError(
            "FirebaseRemoteConfig: FetchUrl refused, it must be https (plain http only to a loopback host); "
            "the "
            "bundled values stand in");
        url.clear();
    }
    if (url.empty()) {
        auto text = Engine::Resources::ReadText(std::string(DEFAULTS_ASSET) + ".json");
        co_await Engine::NextFrame();
        auto values = text ? ValuesOf(*text) : std::nullopt;
        if (!values) throw std::runtime_error("bundled values missing or not a JSON object");
        RawState().fetched = std::move(*values);
        RawState().fetchedFrom = RemoteConfigSource::Defaults;
        co_return;
    }
    Engine::WebRequest request = Engine::WebRequest::Get(url);
    request.timeoutSeconds = 30;
    Engine::WebResponse response = co_await Engine::Web::SendAsync(std::move(request));
    // A transport error is told by name and an unsuccessful answer by its status code; the body is
    // parsed only past both checks.
    if (response.error != Engine::WebError::None)
        throw std::runtime_error(std::string("fetch failed: ") + Engine::WebErrorName(response.error));
    if (!response.Succeeded()) throw std::runtime_error("fetch failed: status " + std::to_string(response.statusCode));
    auto values = ValuesOf(response.text);
    if (!values) throw std::runtime_error("fetch failed: the answer is not a JSON object");
    RawState().fetched = std::move(*values);
    RawState().fetchedFrom = RemoteConfigSource::Fetched;
}

Engine::Task<bool> FirebaseRemoteConfig::ActivateAsync() {
    // Loads the kept values first, so a later lookup cannot put them over the newly activated
    // ones.
    State& s = LoadedState();
    ++s.activations;
    // Decided and counted down before the wait, so two activations started in the same frame
    // cannot both use up the same scripted failure.
    const bool fail = s.activationFailures > 0;
    if (fail) --s.activationFailures;
    co_await Engine::NextFrame();
    if (fail) throw std::runtime_error("activation failed");
    // Looked up again after the wait, so nothing below depends on `s` staying valid across it.
    State& now = RawState();
    if (!now.fetched) co_return false;
    now.activated = std::move(*now.fetched);
    // Moving the map out leaves the optional engaged; without the reset the next activation would
    // report success with a moved-from map.
    now.fetched.reset();
    now.source = now.fetchedFrom;
    Engine::Json::Value doc = Engine::Json::Value::object();
    for (const auto& [key, value] : now.activated) doc[key] = value;
    // Kept by the file writer's thread: the frame does not wait for the disk. A failure is told
    // at the next activation; the values in memory hold meanwhile.
    static Engine::FileWriter::Ticket lastKept = 0;
    if (lastKept && Engine::FileWriter::IsDone(lastKept))
        if (std::optional<std::string> error = Engine::FileWriter::TakeFailure(lastKept))
            Engine::Debug::LogWarning("FirebaseRemoteConfig: could not keep the activated values: " + *error);
    lastKept = Engine::FileWriter::Write(CacheFilePath(), doc.dump());
    co_return true;
}

std::optional<std::string> FirebaseRemoteConfig::GetValue(std::string_view key) {
    const State& s = LoadedState();
    // The map's transparent comparator, std::less<>, lets the view be searched for without
    // building a string.
    auto it = s.activated.find(key);
    if (it == s.activated.end()) return std::nullopt;
    return it->second;
}

RemoteConfigSource FirebaseRemoteConfig::Source() { return LoadedState().source; }

// The setters and counters below go to the raw state, so using them does not trigger the read of
// the kept file.
void FirebaseRemoteConfig::SetFetchUrl(std::string url) { RawState().fetchUrl = std::move(url); }
void FirebaseRemoteConfig::ScriptFetchFailures(int count) { RawState().fetchFailures = count; }
void FirebaseRemoteConfig::ScriptActivationFailures(int count) { RawState().activationFailures = count; }
int FirebaseRemoteConfig::Fetches() { return RawState().fetches; }
int FirebaseRemoteConfig::Activations() { return RawState().activations; }

}  // namespace Platform
