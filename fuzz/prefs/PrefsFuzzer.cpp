// The preferences file: whatever "prefs.json" holds, loading never fails hard, an unreadable
// file is moved aside, and what was loaded is saved and loads back the same.

#include <cstring>
#include <filesystem>
#include <variant>

#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Record.h"
#include "fuzz/common/FuzzSupport.h"

namespace {

using Engine::PlayerPrefs;

/// What the store answers for a key: absent, or its int, float or string.
using Answer = std::variant<std::monostate, int, float, std::string>;

Answer Ask(const std::string& key) {
    if (!PlayerPrefs::HasKey(key)) return {};
    // A value of one kind answers the defaults for the others; two defaults tell it apart.
    if (PlayerPrefs::GetInt(key, 1) == PlayerPrefs::GetInt(key, 2)) return PlayerPrefs::GetInt(key);
    if (PlayerPrefs::GetString(key, "a") == PlayerPrefs::GetString(key, "b")) return PlayerPrefs::GetString(key);
    return PlayerPrefs::GetFloat(key);
}

bool Same(const Answer& a, const Answer& b) {
    if (a.index() != b.index()) return false;
    // Floats by their bits: NaN is not equal to itself, -0 equals 0.
    if (auto* f = std::get_if<float>(&a)) return std::memcmp(f, &std::get<float>(b), sizeof(float)) == 0;
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string dir = [] {
        TavrickFuzz::Quiet();
        Engine::Application::SetPersistentDataPath(TavrickFuzz::ScratchDir());
        return TavrickFuzz::ScratchDir();
    }();
    std::string_view text = TavrickFuzz::Text(data, size);
    // What the store's own reader makes of the text: the one parse entry point, depth limit
    // included.
    std::optional<Engine::Json::Value> parsed = Engine::Json::Parse(text);
    const Engine::Json::Value doc = parsed.value_or(Engine::Json::Value());

    const std::string path = PlayerPrefs::FilePath();
    std::filesystem::remove(path + ".corrupt");
    TavrickFuzz::WriteFile(path, text);
    PlayerPrefs::Reload();

    const bool readable = parsed.has_value() && doc.is_object();
    FUZZ_CHECK(std::filesystem::exists(path + ".corrupt") == !readable, "an unreadable file is moved aside, only then");
    if (!readable) {
        FUZZ_CHECK(!std::filesystem::exists(path), "the unreadable file is still in place");
        return 0;
    }

    std::vector<std::pair<std::string, Answer>> loaded;
    const std::string marker = "fuzz: written";
    for (auto& [key, entry] : doc.items())
        if (key != marker) loaded.emplace_back(key, Ask(key));

    // Saved and loaded again, every entry answers as before.
    PlayerPrefs::SetString(marker, "so that the store saves");
    PlayerPrefs::DeleteKey(marker);
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    FUZZ_CHECK(!std::filesystem::exists(path + ".corrupt"), "the store's own file is refused");
    for (const auto& [key, answer] : loaded) FUZZ_CHECK(Same(Ask(key), answer), "saved and loaded, an entry changed: " + key);
    return 0;
}
