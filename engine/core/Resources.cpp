/*
 * Finds assets by path, first among those registered in code, then among files already loaded, and
 * last on disk under the assets root. A file becomes a text asset, goes through the reader
 * registered for its type, or is parsed as a JSON record, and is cached only once it has been read
 * successfully. The maps own the assets and callers get raw pointers, so removing or replacing an
 * entry ends the object behind them. Folder loads collect paths from both code and disk, then send
 * each through the single-asset load.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <typeindex>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/Json.h"

namespace Engine {

namespace {

// The maps compare with `std::less<>`, so a `string_view` can be looked up without building a
// string.
struct ResourceState {
    std::string root;
    std::map<std::string, std::unique_ptr<Object>, std::less<>> loaded;      // cached file assets
    std::map<std::string, std::unique_ptr<Object>, std::less<>> registered;  // made in code
    std::map<std::string, std::unique_ptr<Object> (*)(), std::less<>> factories;
    struct Reader {
        std::string extension;
        Resources::FileReader read;
    };
    std::map<std::type_index, Reader> readers;  // file formats of non-record assets
};

// Built on first use, so registrations made during static initialisation find the maps ready.
ResourceState& State() {
    static ResourceState s;
    return s;
}

// An empty file gives an empty string; only a file that can't be opened gives no value.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool SafeRelative(std::string_view path) {
    // Resource paths are keys inside the assets folder: no absolute paths, no way out.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        // Compares whole segments, so "a/../b" is refused while "a..b" passes.
        if (part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

}  // namespace

// The base has no fields of its own, so it writes an empty object and, when reading, checks only
// that the value is an object.
Json::OrderedValue ScriptableObject::ToJsonValue() const { return Json::OrderedValue::object(); }

bool ScriptableObject::OverwriteFromJsonValue(const Json::Value& j, std::string* error) {
    if (!j.is_object()) {
        if (error) *error = "JSON is not an object";
        return false;
    }
    return true;
}

std::string ScriptableObject::ToJson(bool indented) const { return Json::Dump(ToJsonValue(), indented); }

// Text that doesn't parse returns before any field is touched.
bool ScriptableObject::FromJsonOverwrite(std::string_view text, std::string* error) {
    auto parsed = Json::Parse(text, error);
    if (!parsed) return false;
    return OverwriteFromJsonValue(*parsed, error);
}

// A root that was set wins over the environment variable, which wins over the built-in default.
// Nothing is cached, so setting an empty root brings the later choices back.
std::string Resources::AssetsRoot() {
    ResourceState& s = State();
    if (!s.root.empty()) return s.root;
    if (const char* env = std::getenv("TAVRICK_ASSETS_DIR"); env && *env) return env;
#ifdef TAVRICK_SOURCE_DIR
    return std::string(TAVRICK_SOURCE_DIR) + "/assets";
#else
    return "assets";
#endif
}

void Resources::SetAssetsRoot(std::string root) { State().root = std::move(root); }

// Reads the disk on each call and bypasses both registered and cached assets.
std::optional<std::string> Resources::ReadText(std::string_view pathWithExtension) {
    if (!SafeRelative(pathWithExtension)) return std::nullopt;
    return ReadFile(AssetsRoot() + "/" + std::string(pathWithExtension));
}

void Resources::Register(std::string path, std::unique_ptr<Object> asset) {
    // An unnamed asset takes the last segment of its path: "ui/menu" becomes "menu". This must
    // come before the path is moved into the map.
    if (asset && asset->name.empty()) {
        size_t slash = path.rfind('/');
        asset->name = slash == std::string::npos ? path : path.substr(slash + 1);
    }
    // Registering a path again destroys the asset it held before.
    State().registered[std::move(path)] = std::move(asset);
}

std::vector<std::string> Resources::RegisteredPaths() {
    std::vector<std::string> paths;
    for (const auto& [path, asset] : State().registered) paths.push_back(path);
    return paths;
}

void Resources::RegisterPrefab(std::string path, std::function<void(GameObject& root)> builder) {
    size_t slash = path.rfind('/');
    // Copied out first, because the next line moves the path away.
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    Register(std::move(path), std::make_unique<Prefab>(std::move(name), std::move(builder)));
}

void Resources::Unregister(std::string_view path) {
    ResourceState& s = State();
    if (auto it = s.registered.find(path); it != s.registered.end()) s.registered.erase(it);
}

// A factory replaces the caller's maker for this one path, so the path decides which class is
// built.
void Resources::RegisterFactory(std::string path, MakeFn make) { State().factories[std::move(path)] = make; }

// The extension must include its dot: it is appended to the path as it stands and compared with
// the file system's own form. A second reader for a type replaces the first.
void Resources::RegisterReader(const std::type_info& type, std::string extension, FileReader reader) {
    State().readers[std::type_index(type)] = {std::move(extension), reader};
}

std::vector<Object*> Resources::LoadAllAs(std::string_view folder, const std::type_info& type, MakeFn make) {
    ResourceState& s = State();
    std::vector<Object*> out;
    if (!SafeRelative(folder)) return out;
    const std::string prefix = std::string(folder) + "/";
    // Accepts direct children only: for folder "levels", "levels/a" passes and "levels/x/a"
    // doesn't.
    auto direct = [&](std::string_view key) {
        return key.size() > prefix.size() && key.compare(0, prefix.size(), prefix) == 0 &&
               key.find('/', prefix.size()) == std::string_view::npos;
    };
    std::vector<std::string> paths;
    for (const auto& [key, asset] : s.registered)
        if (direct(key)) paths.push_back(key);
    std::string extension = ".json";
    if (auto reader = s.readers.find(std::type_index(type)); reader != s.readers.end())
        extension = reader->second.extension;
    // With the error code overloads a missing folder ends the loop instead of throwing, and
    // registered assets are still returned.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(AssetsRoot() + "/" + std::string(folder), ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension().string() != extension) continue;
        std::string key = prefix + it->path().stem().string();
        // A key both registered and on disk is listed once; loading it then yields the registered
        // asset.
        if (std::find(paths.begin(), paths.end(), key) == paths.end()) paths.push_back(std::move(key));
    }
    // Directory order is unspecified, so sorting keeps the result stable. The order is by
    // character: "level10" comes before "level2".
    std::sort(paths.begin(), paths.end());
    for (const std::string& path : paths)
        if (Object* o = LoadAs(path, type, make, /*quiet=*/true)) out.push_back(o);
    return out;
}

// Destroys the assets read from files, so pointers to them end here; registered assets stay.
void Resources::UnloadAll() { State().loaded.clear(); }

// Failures aren't cached, so a later call looks on disk again. `quiet` silences the warnings, but
// a record that fails to parse is still logged as an error.
Object* Resources::LoadAs(std::string_view path, const std::type_info& type, MakeFn make, bool quiet) {
    ResourceState& s = State();
    auto warn = [&] {
        if (!quiet) Debug::LogWarning("Resources: nothing at path \"" + std::string(path) + "\"");
        return nullptr;
    };
    // Registered assets come first, so one made in code hides a file at the same path. Neither
    // lookup applies the path check, which guards only disk access.
    if (auto it = s.registered.find(path); it != s.registered.end()) return it->second.get();
    if (auto it = s.loaded.find(path); it != s.loaded.end()) return it->second.get();
    if (!SafeRelative(path)) return warn();

    std::string base = AssetsRoot() + "/" + std::string(path);
    std::string name(path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1));

    if (type == typeid(TextAsset)) {
        // The first extension that opens wins, so "a.txt" hides "a.json". The empty one comes last
        // and serves paths that already carry their extension.
        for (const char* ext : {".txt", ".json", ".xml", ".csv", ".bytes", ""}) {
            if (auto text = ReadFile(base + ext)) {
                auto asset = std::make_unique<TextAsset>();
                asset->name = name;
                asset->text = std::move(*text);
                Object* raw = asset.get();
                s.loaded[std::string(path)] = std::move(asset);
                return raw;
            }
        }
        return warn();
    }

    if (auto reader = s.readers.find(std::type_index(type)); reader != s.readers.end()) {
        auto bytes = ReadFile(base + reader->second.extension);
        if (!bytes) return warn();
        std::unique_ptr<Object> asset = reader->second.read(name, *bytes);
        if (!asset) {
            if (!quiet) Debug::LogWarning("Resources: \"" + std::string(path) + "\" can't be read");
            return nullptr;
        }
        // Set after reading, so the file's name replaces any name the reader gave.
        asset->name = name;
        Object* raw = asset.get();
        s.loaded[std::string(path)] = std::move(asset);
        return raw;
    }

    auto text = ReadFile(base + ".json");
    if (!text) return warn();
    if (auto f = s.factories.find(path); f != s.factories.end()) make = f->second;
    std::unique_ptr<Object> made = make ? make() : nullptr;
    // A null `made` also casts to null, so having no maker and making something other than a
    // record end in the same branch.
    auto* record = dynamic_cast<ScriptableObject*>(made.get());
    if (!record) {
        if (!quiet) Debug::LogWarning("Resources: \"" + std::string(path) + "\" is not a record asset");
        return nullptr;
    }
    std::string error;
    // On failure `made` is destroyed on return, so a partly filled record never reaches the cache.
    if (!record->FromJsonOverwrite(*text, &error)) {
        Debug::LogError("Resources: can't read \"" + std::string(path) + ".json\": " + error);
        return nullptr;
    }
    record->name = name;
    Object* raw = made.get();
    s.loaded[std::string(path)] = std::move(made);
    return raw;
}

}  // namespace Engine
