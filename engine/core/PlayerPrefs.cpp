#include "engine/core/PlayerPrefs.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/io/File.h"

namespace Engine {

namespace {

using PrefValue = std::variant<int, float, std::string>;

struct PrefsState {
    bool loaded = false;
    bool dirty = false;
    std::string loadedFrom;
    std::map<std::string, PrefValue, std::less<>> values;
};

PrefsState& State() {
    static PrefsState s;
    return s;
}

void LoadFromDisk(PrefsState& s) {
    s.values.clear();
    s.dirty = false;
    s.loaded = true;
    s.loadedFrom = PlayerPrefs::FilePath();
    std::optional<std::string> text = File::Read(s.loadedFrom);
    if (!text) return;
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        std::error_code ec;
        std::filesystem::rename(s.loadedFrom, s.loadedFrom + ".corrupt", ec);
        Debug::LogError("PlayerPrefs: \"" + s.loadedFrom + "\" can't be read; moved aside as prefs.json.corrupt, "
                        "starting with empty preferences");
        return;
    }
    // {"key": {"t": "i"|"f"|"s", "v": value}}: the type travels so an int stays an int.
    for (auto& [key, entry] : doc.items()) {
        if (!entry.is_object() || !entry.contains("t") || !entry.contains("v")) continue;
        const auto& t = entry["t"];
        const auto& v = entry["v"];
        if (t == "i" && v.is_number_integer()) s.values[key] = v.get<int>();
        else if (t == "f" && v.is_number()) s.values[key] = v.get<float>();
        else if (t == "s" && v.is_string()) s.values[key] = v.get<std::string>();
    }
}

PrefsState& Loaded() {
    PrefsState& s = State();
    if (!s.loaded || s.loadedFrom != PlayerPrefs::FilePath()) LoadFromDisk(s);
    return s;
}

void Set(std::string_view key, PrefValue value) {
    PrefsState& s = Loaded();
    s.values.insert_or_assign(std::string(key), std::move(value));
    s.dirty = true;
}

}  // namespace

std::string PlayerPrefs::FilePath() { return Application::persistentDataPath() + "/prefs.json"; }

void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    PrefsState& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    PrefsState& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    PrefsState& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return std::string(defaultValue);
    if (auto* str = std::get_if<std::string>(&it->second)) return *str;
    return std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    PrefsState& s = Loaded();
    return s.values.find(key) != s.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    PrefsState& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    PrefsState& s = Loaded();
    s.values.clear();
    s.dirty = true;
}

void PlayerPrefs::Save() {
    PrefsState& s = Loaded();
    if (!s.dirty) return;
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, value] : s.values) {
        if (auto* i = std::get_if<int>(&value)) doc[key] = {{"t", "i"}, {"v", *i}};
        else if (auto* f = std::get_if<float>(&value)) doc[key] = {{"t", "f"}, {"v", *f}};
        else doc[key] = {{"t", "s"}, {"v", std::get<std::string>(value)}};
    }
    std::string error;
    if (!File::WriteAtomic(FilePath(), doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                           &error)) {
        Debug::LogError("PlayerPrefs: can't write - " + error);
        return;
    }
    s.dirty = false;
}

void PlayerPrefs::Reload() { LoadFromDisk(State()); }

}  // namespace Engine
