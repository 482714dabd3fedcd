#pragma once

#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

class Shader;
class Texture;

/// A shader with property values, by name or by id (`Shader::PropertyToID`). Values set on a
/// material are kept whether or not its shader declares them; a property that was never set
/// reads its default (0, transparent black, null; white for "_Color", scale 1 for textures).
class Material : public Object {
public:
    /// A null shader means the built-in "Standard".
    explicit Material(Shader* shader = nullptr);
    /// A copy of another material's shader and values, under the same name.
    Material(const Material& source);
    Material& operator=(const Material&) = delete;

    Shader* shader() const { return shader_.Get(); }
    void SetShader(Shader* shader);

    /// The "_Color" property.
    Color color() const;
    void SetColor(Color c);
    /// The "_MainTex" property with its placement.
    Texture* mainTexture() const;
    void SetMainTexture(Texture* texture);
    Vector2 mainTextureOffset() const;
    void SetMainTextureOffset(Vector2 offset);
    Vector2 mainTextureScale() const;
    void SetMainTextureScale(Vector2 scale);

    /// Set on this material, or declared by its shader.
    bool HasProperty(int nameID) const;
    bool HasProperty(std::string_view name) const;

    float GetFloat(int nameID) const;
    float GetFloat(std::string_view name) const;
    void SetFloat(int nameID, float value);
    void SetFloat(std::string_view name, float value);
    int GetInt(int nameID) const { return static_cast<int>(GetFloat(nameID)); }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    void SetInt(int nameID, int value) { SetFloat(nameID, static_cast<float>(value)); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    Color GetColor(int nameID) const;
    Color GetColor(std::string_view name) const;
    void SetColor(int nameID, Color value);
    void SetColor(std::string_view name, Color value);
    Vector4 GetVector(int nameID) const;
    Vector4 GetVector(std::string_view name) const;
    void SetVector(int nameID, Vector4 value);
    void SetVector(std::string_view name, Vector4 value);
    /// Not owned; reads null once the texture is gone.
    Texture* GetTexture(int nameID) const;
    Texture* GetTexture(std::string_view name) const;
    void SetTexture(int nameID, Texture* value);
    void SetTexture(std::string_view name, Texture* value);
    Vector2 GetTextureOffset(int nameID) const;
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(int nameID, Vector2 value);
    void SetTextureOffset(std::string_view name, Vector2 value);
    Vector2 GetTextureScale(int nameID) const;
    Vector2 GetTextureScale(std::string_view name) const;
    void SetTextureScale(int nameID, Vector2 value);
    void SetTextureScale(std::string_view name, Vector2 value);

    /// Takes every value of `source` (the shader stays).
    void CopyPropertiesFromMaterial(const Material& source);

    /// Draw order among transparent objects; -1 uses the shader's.
    int renderQueue = -1;

private:
    struct TextureSlot {
        Ref<Texture> texture;
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
        bool set = false;
    };
    const TextureSlot* FindTexture(int nameID) const;
    TextureSlot& TextureAt(int nameID) { return textures_[nameID]; }

    Ref<Shader> shader_;
    std::unordered_map<int, float> floats_;
    std::unordered_map<int, Color> colors_;
    std::unordered_map<int, Vector4> vectors_;
    std::unordered_map<int, TextureSlot> textures_;
};

}  // namespace Engine
