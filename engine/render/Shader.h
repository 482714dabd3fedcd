#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

class Texture;

/// A shader stand-in: a name and the properties its materials offer. Shaders are assets that a
/// folder's registration point registers by name; `Find` never makes one up, so a missing
/// shader shows as null. The built-in "Standard" shader offers "_Color" and "_MainTex".
class Shader : public Object {
public:
    /// The registered shader of that name, or null with a warning.
    static Shader* Find(std::string_view name);
    /// Registers (or extends) a shader; it lives for the process.
    static Shader* Register(std::string_view name, const std::vector<std::string>& properties = {});
    static Shader* Standard();

    /// A process-wide id for a property name; the same name always gives the same id.
    static int PropertyToID(std::string_view name);
    /// The name behind an id ("" for an unknown id).
    static const std::string& IDToProperty(int id);

    bool HasProperty(int nameID) const;
    bool HasProperty(std::string_view name) const { return HasProperty(PropertyToID(name)); }
    const std::vector<int>& propertyIDs() const { return properties_; }
    /// How many passes the shader offers (1 unless registered with more); a draw or blit
    /// names one of them by index.
    int passCount() const { return passCount_; }
    void SetPassCount(int count) { passCount_ = count > 0 ? count : 1; }

    // Global values that every shader can read; cleared by an engine reset.
    static void SetGlobalFloat(int nameID, float value);
    static void SetGlobalColor(int nameID, Color value);
    static void SetGlobalVector(int nameID, Vector4 value);
    /// Not owned; reads null once the texture is gone.
    static void SetGlobalTexture(int nameID, Texture* value);
    static float GetGlobalFloat(int nameID);
    static Color GetGlobalColor(int nameID);
    static Vector4 GetGlobalVector(int nameID);
    static Texture* GetGlobalTexture(int nameID);

private:
    std::vector<int> properties_;
    int passCount_ = 1;
};

}  // namespace Engine
