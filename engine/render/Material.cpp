/*
 * Keeps shader property values in four maps, for floats, colours, vectors and textures, keyed by
 * the id from Shader::PropertyToID. The overloads that take a name turn it into an id and call the
 * id version, so both reach the same entry; the colour and main texture shortcuts do so with two
 * fixed ids. Setters write without asking the shader, and getters return a fixed default for a
 * missing id without adding an entry. The maps are independent, so one id can hold a value in
 * several of them at once.
 */
#include "engine/render/Material.h"

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {

// The id is looked up on the first call and kept in a function-local static, which spares later
// calls the lookup by name and does not run PropertyToID during static initialisation.
int ColorId() {
    static const int id = Shader::PropertyToID("_Color");
    return id;
}
int MainTexId() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

}  // namespace

// The name is taken from the shader once; a later SetShader leaves it as it is.
Material::Material(Shader* shader) : shader_(shader ? shader : Shader::Standard()) {
    name = shader_ ? shader_->name : "Material";
}

// The render queue is copied here because CopyPropertiesFromMaterial leaves it alone, as it does
// the shader. The Object base starts fresh, and only the name is then carried over.
Material::Material(const Material& source) : Object(), renderQueue(source.renderQueue) {
    name = source.name;
    shader_ = source.shader_;
    CopyPropertiesFromMaterial(source);
}

void Material::SetShader(Shader* shader) { shader_ = shader ? shader : Shader::Standard(); }

void Material::CopyPropertiesFromMaterial(const Material& source) {
    if (&source == this) return;
    floats_ = source.floats_;
    colors_ = source.colors_;
    vectors_ = source.vectors_;
    textures_ = source.textures_;
}

bool Material::HasProperty(int nameID) const {
    if (floats_.count(nameID) || colors_.count(nameID) || vectors_.count(nameID)) return true;
    if (const TextureSlot* t = FindTexture(nameID); t && t->set) return true;
    // Without a live shader, only the values set on the material itself count.
    Shader* s = shader_.Get();
    return s && s->HasProperty(nameID);
}
bool Material::HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

// A missing id reads 0 even if the shader declares the property, since the shader is not asked for
// a default.
float Material::GetFloat(int nameID) const {
    auto it = floats_.find(nameID);
    return it != floats_.end() ? it->second : 0.0f;
}
float Material::GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
void Material::SetFloat(int nameID, float value) { floats_[nameID] = value; }
void Material::SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }

Color Material::GetColor(int nameID) const {
    auto it = colors_.find(nameID);
    if (it != colors_.end()) return it->second;
    return nameID == ColorId() ? Color::white() : Color::clear();
}
Color Material::GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
void Material::SetColor(int nameID, Color value) { colors_[nameID] = value; }
void Material::SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }

// A vector stored under the id wins over a colour stored there. After only SetColor(id, {1, 0.5,
// 0, 1}), this returns (1, 0.5, 0, 1). It does not work the other way round: GetColor does not
// look at the vectors.
Vector4 Material::GetVector(int nameID) const {
    auto it = vectors_.find(nameID);
    if (it != vectors_.end()) return it->second;
    // Colours and vectors are one kind of value to a shader.
    if (auto c = colors_.find(nameID); c != colors_.end()) return {c->second.r, c->second.g, c->second.b, c->second.a};
    return {};
}
Vector4 Material::GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
void Material::SetVector(int nameID, Vector4 value) { vectors_[nameID] = value; }
void Material::SetVector(std::string_view name, Vector4 value) { SetVector(Shader::PropertyToID(name), value); }

// The pointer leads into the map. Adding other entries does not move it, but it must not be kept
// across CopyPropertiesFromMaterial, which replaces the map's contents.
const Material::TextureSlot* Material::FindTexture(int nameID) const {
    auto it = textures_.find(nameID);
    return it != textures_.end() ? &it->second : nullptr;
}

Texture* Material::GetTexture(int nameID) const {
    const TextureSlot* t = FindTexture(nameID);
    return t ? t->texture.Get() : nullptr;
}
Texture* Material::GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
// Texture, offset and scale share one slot, which TextureAt creates with offset (0, 0) and scale
// (1, 1) if it is missing. A null texture still marks the slot as set, so HasProperty then returns
// true.
void Material::SetTexture(int nameID, Texture* value) {
    TextureSlot& t = TextureAt(nameID);
    t.texture = value;
    t.set = true;
}
void Material::SetTexture(std::string_view name, Texture* value) { SetTexture(Shader::PropertyToID(name), value); }

Vector2 Material::GetTextureOffset(int nameID) const {
    const TextureSlot* t = FindTexture(nameID);
    return t ? t->offset : Vector2{0, 0};
}
Vector2 Material::GetTextureOffset(std::string_view name) const {
    return GetTextureOffset(Shader::PropertyToID(name));
}
// An offset may be set before its texture: the new slot keeps it, GetTexture reads null until a
// texture is set, and a later SetTexture does not reset the placement.
void Material::SetTextureOffset(int nameID, Vector2 value) {
    TextureSlot& t = TextureAt(nameID);
    t.offset = value;
    t.set = true;
}
void Material::SetTextureOffset(std::string_view name, Vector2 value) {
    SetTextureOffset(Shader::PropertyToID(name), value);
}

Vector2 Material::GetTextureScale(int nameID) const {
    const TextureSlot* t = FindTexture(nameID);
    return t ? t->scale : Vector2{1, 1};
}
Vector2 Material::GetTextureScale(std::string_view name) const { return GetTextureScale(Shader::PropertyToID(name)); }
void Material::SetTextureScale(int nameID, Vector2 value) {
    TextureSlot& t = TextureAt(nameID);
    t.scale = value;
    t.set = true;
}
void Material::SetTextureScale(std::string_view name, Vector2 value) {
    SetTextureScale(Shader::PropertyToID(name), value);
}

Color Material::color() const { return GetColor(ColorId()); }
void Material::SetColor(Color c) { SetColor(ColorId(), c); }
Texture* Material::mainTexture() const { return GetTexture(MainTexId()); }
void Material::SetMainTexture(Texture* texture) { SetTexture(MainTexId(), texture); }
Vector2 Material::mainTextureOffset() const { return GetTextureOffset(MainTexId()); }
void Material::SetMainTextureOffset(Vector2 offset) { SetTextureOffset(MainTexId(), offset); }
Vector2 Material::mainTextureScale() const { return GetTextureScale(MainTexId()); }
void Material::SetMainTextureScale(Vector2 scale) { SetTextureScale(MainTexId(), scale); }

}  // namespace Engine
