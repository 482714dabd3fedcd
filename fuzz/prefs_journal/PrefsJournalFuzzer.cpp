// The preferences' journal: whatever "prefs.json.journal" holds, loading replays what it can
// and never fails hard; a save folds the replayed values into the file and removes the
// journal, and every key the journal names answers the same after the next load.

#include <filesystem>
#include <set>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/core/PlayerPrefs.h"
#include "fuzz/common/FuzzSupport.h"

namespace {

using Engine::PlayerPrefs;

/// What the store answers for a key, as one text: absent, or its kind and value.
std::string Ask(const std::string& key) {
    if (!PlayerPrefs::HasKey(key)) return "-";
    if (PlayerPrefs::GetInt(key, 1) == PlayerPrefs::GetInt(key, 2)) return "i" + std::to_string(PlayerPrefs::GetInt(key));
    if (PlayerPrefs::GetString(key, "a") == PlayerPrefs::GetString(key, "b")) return "s" + PlayerPrefs::GetString(key);
    const float f = PlayerPrefs::GetFloat(key);
    unsigned bits = 0;
    static_assert(sizeof(bits) == sizeof(f));
    __builtin_memcpy(&bits, &f, sizeof(f));
    return "f" + std::to_string(bits);
}

/// Every key a line of the journal names, as far as the text parses.
std::set<std::string> NamedKeys(std::string_view text) {
    std::set<std::string> keys = {"base"};
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::optional<Engine::Json::Value> line = Engine::Json::Parse(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line || !line->is_object()) continue;
        if (auto set = line->find("set"); set != line->end() && set->is_object())
            for (auto& [key, entry] : set->items()) keys.insert(key);
        if (auto del = line->find("del"); del != line->end() && del->is_array())
            for (const auto& key : *del)
                if (key.is_string()) keys.insert(key.get<std::string>());
    }
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        TavrickFuzz::Quiet();
        Engine::Application::SetPersistentDataPath(TavrickFuzz::ScratchDir());
        return true;
    }();
    (void)ready;
    std::string_view text = TavrickFuzz::Text(data, size);
    const std::string file = PlayerPrefs::FilePath(), journal = PlayerPrefs::JournalPath();
    std::filesystem::remove(journal + ".corrupt");
    TavrickFuzz::WriteFile(file, R"({"base": {"t": "i", "v": 7}})");
    TavrickFuzz::WriteFile(journal, text);
    PlayerPrefs::Reload();

    const std::set<std::string> keys = NamedKeys(text);
    std::set<std::pair<std::string, std::string>> answers;
    for (const std::string& key : keys) answers.emplace(key, Ask(key));

    PlayerPrefs::Save();
    FUZZ_CHECK(!std::filesystem::exists(journal), "a save leaves the journal behind");
    PlayerPrefs::Reload();
    for (const auto& [key, answer] : answers)
        FUZZ_CHECK(Ask(key) == answer, "folded into the file and loaded, an entry changed: " + key);
    return 0;
}
