#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"

namespace Engine {

class Material;
class Renderer;

/// Render targets that the engine provides.
enum class BuiltinRenderTextureType { None = 0, CurrentActive = 1, CameraTarget = 2 };

/// Names a render target: a built-in one, a temporary one by property id, or a texture.
struct RenderTargetIdentifier {
    BuiltinRenderTextureType type = BuiltinRenderTextureType::None;
    int nameID = -1;
    Texture* texture = nullptr;

    RenderTargetIdentifier() = default;
    RenderTargetIdentifier(BuiltinRenderTextureType t) : type(t) {}  // NOLINT: as the usual engines convert
    RenderTargetIdentifier(int id) : nameID(id) {}                   // NOLINT
    RenderTargetIdentifier(Texture* tex) : texture(tex) {}           // NOLINT
    bool operator==(const RenderTargetIdentifier& o) const = default;
};

enum class RenderCommandType {
    GetTemporaryRT,
    ReleaseTemporaryRT,
    SetRenderTarget,
    ClearRenderTarget,
    DrawRenderer,
    Blit,
    SetGlobalTexture,
    SetGlobalVector,
    SetGlobalColor,
    SetGlobalFloat,
};

/// One recorded command; the fields that its type does not use keep their defaults.
struct RenderCommand {
    RenderCommandType type = RenderCommandType::SetRenderTarget;
    int nameID = -1;  // temporary target or global property
    int width = 0, height = 0, depthBuffer = 0;
    FilterMode filter = FilterMode::Point;
    RenderTextureFormat format = RenderTextureFormat::Default;
    RenderTargetIdentifier source, target;
    bool clearDepth = false, clearColor = false;
    Color color;
    Vector4 vector;
    float value = 0.0f;
    Ref<Renderer> renderer;
    Ref<Material> material;
    int submeshIndex = 0;
    int pass = -1;
};

/// A list of rendering commands that a camera runs at one of its events. Headless, the list
/// is the result: nothing is drawn, and tests read what was recorded.
class CommandBuffer : public Object {
public:
    CommandBuffer() = default;
    explicit CommandBuffer(std::string bufferName) { name = std::move(bufferName); }

    void Clear() { commands_.clear(); }
    const std::vector<RenderCommand>& commands() const { return commands_; }
    int sizeInBytes() const { return static_cast<int>(commands_.size() * sizeof(RenderCommand)); }

    /// Negative sizes ask for the camera's pixel size divided by their magnitude.
    void GetTemporaryRT(int nameID, int width, int height, int depthBuffer = 0, FilterMode filter = FilterMode::Point,
                        RenderTextureFormat format = RenderTextureFormat::Default);
    void ReleaseTemporaryRT(int nameID);
    void SetRenderTarget(RenderTargetIdentifier target);
    void ClearRenderTarget(bool clearDepth, bool clearColor, Color backgroundColor);
    /// Draws one sub-mesh of a renderer with a material pass (-1: every pass).
    void DrawRenderer(Renderer* renderer, Material* material, int submeshIndex = 0, int shaderPass = -1);
    /// Copies `source` into `dest` through a material pass (no material: a plain copy).
    void Blit(RenderTargetIdentifier source, RenderTargetIdentifier dest, Material* material = nullptr, int pass = -1);
    void SetGlobalTexture(int nameID, RenderTargetIdentifier value);
    void SetGlobalVector(int nameID, Vector4 value);
    void SetGlobalColor(int nameID, Color value);
    void SetGlobalFloat(int nameID, float value);

private:
    RenderCommand& Add(RenderCommandType type);
    std::vector<RenderCommand> commands_;
};

}  // namespace Engine
