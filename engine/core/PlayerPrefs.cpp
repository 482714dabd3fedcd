#include "engine/core/PlayerPrefs.h"

#include <filesystem>
#include <map>
#include <optional>
#include <variant>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Json.h"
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

// An entry of the file, {"t": "i"|"f"|"s", "v": value}: the type travels so an int stays an
// int. Nothing when the entry is malformed or its value does not fit its type.
std::optional<PrefValue> ReadEntry(const Json::Value& entry) {
    if (!entry.is_object()) return std::nullopt;
    auto t = entry.find("t");
    auto v = entry.find("v");
    if (t == entry.end() || v == entry.end() || !t->is_string()) return std::nullopt;
    const std::string& type = t->get_ref<const std::string&>();
    if (type == "i" && v->is_number_integer() && Json::FitsInteger<int>(*v)) return v->get<int>();
    if (type == "f" && v->is_number() && Json::FitsFloat(*v)) return v->get<float>();
    if (type == "s" && v->is_string()) return v->get<std::string>();
    return std::nullopt;
}

// Enough lines to tell what went wrong, not one per entry of a damaged file.
constexpr int kDroppedEntriesLogged = 10;

void LoadFromDisk(PrefsState& s) {
    s.values.clear();
    s.dirty = false;
    s.loaded = true;
    s.loadedFrom = PlayerPrefs::FilePath();
    std::optional<std::string> text = File::Read(s.loadedFrom);
    if (!text) return;
    std::optional<Json::Value> doc = Json::Parse(*text);
    if (!doc || !doc->is_object()) {
        std::error_code ec;
        std::filesystem::rename(s.loadedFrom, s.loadedFrom + ".corrupt", ec);
        Debug::LogError("PlayerPrefs: \"" + s.loadedFrom + "\" can't be read; moved aside as prefs.json.corrupt, "
                        "starting with empty preferences");
        return;
    }
    int dropped = 0;
    for (auto& [key, entry] : doc->items()) {
        if (std::optional<PrefValue> value = ReadEntry(entry)) {
            s.values[key] = std::move(*value);
        } else if (++dropped <= kDroppedEntriesLogged) {
            Debug::LogWarning("PlayerPrefs: entry \"" + LogExcerpt(key) +
                              "\" is not a valid int, float or string; dropped");
        }
    }
    if (dropped > kDroppedEntriesLogged)
        Debug::LogWarning("PlayerPrefs: " + std::to_string(dropped - kDroppedEntriesLogged) +
                          " more invalid entries dropped");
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
    Json::Value doc = Json::Value::object();
    for (auto& [key, value] : s.values) {
        if (auto* i = std::get_if<int>(&value)) doc[key] = {{"t", "i"}, {"v", *i}};
        // Shortest text, and infinities as the largest float: a null would be dropped on reading.
        else if (auto* f = std::get_if<float>(&value))
            doc[key] = {{"t", "f"}, {"v", Json::ShortestDouble(*f)}};
        else doc[key] = {{"t", "s"}, {"v", std::get<std::string>(value)}};
    }
    std::string error;
    if (!File::WriteAtomic(FilePath(), Json::Dump(doc), &error)) {
        Debug::LogError("PlayerPrefs: can't write - " + error);
        return;
    }
    s.dirty = false;
}

void PlayerPrefs::Reload() { LoadFromDisk(State()); }

}  // namespace Engine
