#include "engine/core/PlayerPrefs.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <variant>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Json.h"
#include "engine/io/File.h"
#include "engine/io/FileWriter.h"

namespace Engine {

namespace {

using PrefValue = std::variant<int, float, std::string>;

struct PrefsState {
    bool loaded = false;
    bool dirty = false;
    std::string loadedFrom;
    std::map<std::string, PrefValue, std::less<>> values;
    // Keys set or deleted since the last write of either file, and whether everything was
    // deleted meanwhile (the keys set after that are in `changed`).
    std::set<std::string, std::less<>> changed;
    bool cleared = false;
    // Bytes in the journal of `loadedFrom`.
    size_t journalBytes = 0;
    // The file handed to the writer thread and not yet seen on the disk, and the journal's
    // bytes then: lines after those are not in that file.
    FileWriter::Ticket fold = 0;
    size_t journalBytesAtFold = 0;
    // The journal lines set aside for the file in flight ("prefs.json.journal.old"); replayed
    // before the journal, removed once a file written after them is on the disk.
    bool heldJournal = false;
};

std::string HeldJournalPath(const std::string& file) {
    return file + ".journal.old";
}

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

Json::Value EntryJson(const PrefValue& value) {
    if (auto* i = std::get_if<int>(&value)) return {{"t", "i"}, {"v", *i}};
    // Shortest text, and infinities as the largest float: a null would be dropped on reading.
    if (auto* f = std::get_if<float>(&value)) return {{"t", "f"}, {"v", Json::ShortestDouble(*f)}};
    return {{"t", "s"}, {"v", std::get<std::string>(value)}};
}

// Enough lines to tell what went wrong, not one per entry of a damaged file.
constexpr int kDroppedEntriesLogged = 10;

void LoadFile(PrefsState& s);

// One journal line: {"clear": true, "del": [keys], "set": {key: entry}}, applied in that order.
bool ReplayLine(PrefsState& s, std::string_view line, int& dropped) {
    std::optional<Json::Value> doc = Json::Parse(line);
    if (!doc || !doc->is_object()) return false;
    if (auto clear = doc->find("clear"); clear != doc->end() && clear->is_boolean() && clear->get<bool>())
        s.values.clear();
    if (auto del = doc->find("del"); del != doc->end() && del->is_array())
        for (const Json::Value& key : *del)
            if (key.is_string()) s.values.erase(key.get_ref<const std::string&>());
    if (auto set = doc->find("set"); set != doc->end() && set->is_object()) {
        for (auto& [key, entry] : set->items()) {
            if (std::optional<PrefValue> value = ReadEntry(entry)) s.values.insert_or_assign(key, std::move(*value));
            else if (++dropped <= kDroppedEntriesLogged)
                Debug::LogWarning("PlayerPrefs: journal entry \"" + LogExcerpt(key) +
                                  "\" is not a valid int, float or string; dropped");
        }
    }
    return true;
}

// The changes appended after the file was last written, in order. A line cut short (the
// process died inside a write) or damaged is skipped; the lines around it still count.
void ReplayJournal(PrefsState& s, const std::string& path, bool current) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return;
    if (size > PlayerPrefs::kJournalReadLimit) {
        std::filesystem::rename(path, path + ".corrupt", ec);
        Debug::LogError("PlayerPrefs: \"" + path + "\" is too long to be a journal; moved aside unread");
        return;
    }
    std::optional<std::string> text = File::Read(path);
    if (!text) return;
    if (text->empty()) {
        std::filesystem::remove(path, ec);  // nothing to replay, nothing to keep
        return;
    }
    if (!current) s.heldJournal = true;
    int dropped = 0, skipped = 0;
    std::string_view rest(*text);
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.empty()) continue;
        if (!ReplayLine(s, line, dropped) && ++skipped <= kDroppedEntriesLogged)
            Debug::LogWarning("PlayerPrefs: a journal line can't be read; skipped");
    }
    if (current) s.journalBytes = text->size();
    // The file lags behind the journal until the next save folds it in.
    s.dirty = true;
}

void FinishFold(PrefsState& s, bool wait);

void LoadFromDisk(PrefsState& s) {
    // A file still on its way belongs to the folder read before.
    FinishFold(s, true);
    s.values.clear();
    s.dirty = false;
    s.loaded = true;
    s.loadedFrom = PlayerPrefs::FilePath();
    s.changed.clear();
    s.cleared = false;
    s.journalBytes = 0;
    s.heldJournal = false;
    LoadFile(s);
    // Lines set aside for a file that never reached the disk come first: they are older.
    ReplayJournal(s, HeldJournalPath(s.loadedFrom), false);
    ReplayJournal(s, s.loadedFrom + ".journal", true);
}

void LoadFile(PrefsState& s) {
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
    s.changed.emplace(key);
    s.dirty = true;
}

// The line that brings a journal replayed over the last written file up to memory.
std::string PendingLine(const PrefsState& s) {
    Json::Value line = Json::Value::object();
    if (s.cleared) line["clear"] = true;
    Json::Value set = Json::Value::object();
    Json::Value del = Json::Value::array();
    for (const std::string& key : s.changed) {
        auto it = s.values.find(key);
        if (it == s.values.end()) del.push_back(key);
        else set[key] = EntryJson(it->second);
    }
    if (!del.empty()) line["del"] = std::move(del);
    if (!set.empty()) line["set"] = std::move(set);
    return Json::Dump(line) + "\n";
}

bool HasPending(const PrefsState& s) { return s.cleared || !s.changed.empty(); }

bool AppendPending(PrefsState& s) {
    const std::string line = PendingLine(s);
    std::string error;
    if (!File::Append(PlayerPrefs::JournalPath(), line, &error)) {
        Debug::LogError("PlayerPrefs: can't write the journal - " + error);
        return false;
    }
    s.journalBytes += line.size();
    s.changed.clear();
    s.cleared = false;
    return true;
}

}  // namespace

std::string PlayerPrefs::FilePath() { return Application::persistentDataPath() + "/prefs.json"; }
std::string PlayerPrefs::JournalPath() { return FilePath() + ".journal"; }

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
    s.changed.emplace(key);
    s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    PrefsState& s = Loaded();
    s.values.clear();
    s.changed.clear();
    s.cleared = true;
    s.dirty = true;
}

namespace {

// The file written on this thread, flushed before it returns: the way when the journal cannot
// take the changes first.
void WriteNow(PrefsState& s) {
    // A journal that outlives the new file (a stop before it is removed) must end where memory
    // is, or its older lines would win over the file's newer values at the next load.
    if (s.journalBytes > 0 && HasPending(s)) AppendPending(s);
    Json::Value doc = Json::Value::object();
    for (auto& [key, value] : s.values) doc[key] = EntryJson(value);
    std::string error;
    if (!File::WriteAtomic(s.loadedFrom, Json::Dump(doc), &error)) {
        Debug::LogError("PlayerPrefs: can't write - " + error);
        return;
    }
    s.dirty = false;
    s.changed.clear();
    s.cleared = false;
    std::error_code ec;
    if (s.heldJournal) {
        std::filesystem::remove(HeldJournalPath(s.loadedFrom), ec);
        if (!ec) s.heldJournal = false;
    }
    if (s.journalBytes > 0) {
        std::filesystem::remove(s.loadedFrom + ".journal", ec);
        if (ec) Debug::LogError("PlayerPrefs: can't remove the journal - " + ec.message());
        else s.journalBytes = 0;
    }
}

// Once the file handed over is on the disk, the journal lines it holds go.
void FinishFold(PrefsState& s, bool wait) {
    if (!s.fold) return;
    if (wait) FileWriter::WaitFor(s.fold);
    else if (!FileWriter::IsDone(s.fold)) return;
    const FileWriter::Ticket fold = s.fold;
    s.fold = 0;
    if (std::optional<std::string> failure = FileWriter::TakeFailure(fold)) {
        // The journal still holds every change; the next save tries the file again.
        Debug::LogError("PlayerPrefs: can't write - " + *failure);
        s.dirty = true;
        return;
    }
    std::error_code ec;
    if (s.heldJournal) {
        std::filesystem::remove(HeldJournalPath(s.loadedFrom), ec);
        if (ec) Debug::LogError("PlayerPrefs: can't remove the journal - " + ec.message());
        else s.heldJournal = false;
    }
    if (s.journalBytes > 0 && s.journalBytes == s.journalBytesAtFold) {
        std::filesystem::remove(s.loadedFrom + ".journal", ec);
        if (ec) Debug::LogError("PlayerPrefs: can't remove the journal - " + ec.message());
        else s.journalBytes = 0;
    }
}

}  // namespace

void PlayerPrefs::Save() {
    PrefsState& s = Loaded();
    FinishFold(s, false);
    if (!s.dirty) return;
    // At once and without a flush, the changes go to the journal, which a killed process keeps;
    // the whole file follows on the writer thread, so the caller's frame never waits for the
    // disk. The journal's lines so far are set aside until that file is on the disk.
    if (HasPending(s) && !AppendPending(s)) {
        WriteNow(s);
        return;
    }
    if (!s.fold && !s.heldJournal && s.journalBytes > 0) {
        std::error_code ec;
        std::filesystem::rename(s.loadedFrom + ".journal", HeldJournalPath(s.loadedFrom), ec);
        if (!ec) {
            s.heldJournal = true;
            s.journalBytes = 0;
        }
    }
    Json::Value doc = Json::Value::object();
    for (auto& [key, value] : s.values) doc[key] = EntryJson(value);
    s.fold = FileWriter::Write(s.loadedFrom, Json::Dump(doc));
    s.journalBytesAtFold = s.journalBytes;
    s.dirty = false;
}

void PlayerPrefs::Flush() {
    Save();
    FinishFold(Loaded(), true);
}

void PlayerPrefs::SaveChanges() {
    PrefsState& s = Loaded();
    FinishFold(s, false);
    if (!s.dirty) return;
    if (!HasPending(s)) return;  // already in the journal
    if (s.journalBytes >= kJournalLimit || !AppendPending(s)) Save();
}

void PlayerPrefs::Reload() { LoadFromDisk(State()); }

}  // namespace Engine
