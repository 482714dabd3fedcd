/*
 * Keeps one process-wide registry of shaders, property names and global values. PropertyToID turns
 * names into integer ids, and both the shaders' property lists and the global tables work with
 * those ids. Register creates or extends a shader, and Find looks one up after making sure the
 * built-in one exists. The global setters install the reset handler before they store; the getters
 * answer zero, clear or null for an id that was not set.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {

struct ShaderRegistry {
    // The transparent comparator lets find take a string_view without building a string.
    std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders;
    std::unordered_map<std::string, int> ids;
    // Indexed by id, the inverse of ids; entries are only appended, so an id keeps its meaning.
    std::vector<std::string> names;
    std::unordered_map<int, float> floats;
    std::unordered_map<int, Color> colors;
    std::unordered_map<int, Vector4> vectors;
    std::unordered_map<int, Ref<Texture>> textures;
    bool resetRegistered = false;

    // Globals belong to a run of the engine; shaders and ids stay, as registrations do.
    void EnsureReset() {
        if (resetRegistered) return;
        resetRegistered = true;
        OnReset([this] {
            floats.clear();
            colors.clear();
            vectors.clear();
            textures.clear();
        });
    }
};

ShaderRegistry& Registry() {
    static ShaderRegistry r;
    return r;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
    ShaderRegistry& r = Registry();
    auto it = r.ids.find(std::string(name));
    if (it != r.ids.end()) return it->second;
    // The next free index is the id: the first name gets 0, the second 1. Merely asking about a
    // name, as HasProperty does, also uses one up.
    int id = static_cast<int>(r.names.size());
    r.names.emplace_back(name);
    r.ids.emplace(std::string(name), id);
    return id;
}

// The reference points into names, and adding a new name can move that storage, so copy the string
// to keep it.
const std::string& Shader::IDToProperty(int id) {
    static const std::string empty;
    ShaderRegistry& r = Registry();
    return id >= 0 && id < static_cast<int>(r.names.size()) ? r.names[id] : empty;
}

// Registering a known name returns the same object and appends only new properties: {"_A"}
// followed by {"_A", "_B"} leaves two ids.
Shader* Shader::Register(std::string_view name, const std::vector<std::string>& properties) {
    ShaderRegistry& r = Registry();
    auto it = r.shaders.find(name);
    if (it == r.shaders.end()) {
        auto shader = std::make_unique<Shader>();
        shader->name = std::string(name);
        it = r.shaders.emplace(std::string(name), std::move(shader)).first;
    }
    Shader* s = it->second.get();
    for (const std::string& p : properties) {
        int id = PropertyToID(p);
        if (!s->HasProperty(id)) s->properties_.push_back(id);
    }
    return s;
}

Shader* Shader::Standard() {
    static Shader* standard = Register("Standard", {"_Color", "_MainTex"});
    return standard;
}

Shader* Shader::Find(std::string_view name) {
    // Lets the built-in shader be found even when nothing has asked for it before.
    Standard();
    ShaderRegistry& r = Registry();
    auto it = r.shaders.find(name);
    if (it != r.shaders.end()) return it->second.get();
    Debug::LogWarning("Shader.Find: no shader named \"" + std::string(name) + "\"");
    return nullptr;
}

bool Shader::HasProperty(int nameID) const {
    return std::find(properties_.begin(), properties_.end(), nameID) != properties_.end();
}

void Shader::SetGlobalFloat(int nameID, float value) {
    Registry().EnsureReset();
    Registry().floats[nameID] = value;
}
void Shader::SetGlobalColor(int nameID, Color value) {
    Registry().EnsureReset();
    Registry().colors[nameID] = value;
}
void Shader::SetGlobalVector(int nameID, Vector4 value) {
    Registry().EnsureReset();
    Registry().vectors[nameID] = value;
}
void Shader::SetGlobalTexture(int nameID, Texture* value) {
    Registry().EnsureReset();
    Registry().textures[nameID] = value;
}

float Shader::GetGlobalFloat(int nameID) {
    auto& m = Registry().floats;
    // Uses find because operator[] would insert an entry for each id that is merely read.
    auto it = m.find(nameID);
    return it != m.end() ? it->second : 0.0f;
}
Color Shader::GetGlobalColor(int nameID) {
    auto& m = Registry().colors;
    auto it = m.find(nameID);
    return it != m.end() ? it->second : Color::clear();
}
Vector4 Shader::GetGlobalVector(int nameID) {
    auto& m = Registry().vectors;
    auto it = m.find(nameID);
    return it != m.end() ? it->second : Vector4{};
}
Texture* Shader::GetGlobalTexture(int nameID) {
    auto& m = Registry().textures;
    auto it = m.find(nameID);
    return it != m.end() ? it->second.Get() : nullptr;
}

}  // namespace Engine
