#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/RenderTypes.h"

namespace Engine {
class Camera;
class CommandBuffer;
class Material;
class Texture2D;
}  // namespace Engine

namespace Tavrick::Sublevels {

class OutlineObject;

/// Draws a soft glow around the registered outline objects over the camera's image: flat
/// colours into a reduced image, a mask, a dual blur, and a composite, recorded into two
/// command buffers before the camera renders each frame.
class OutlineCaster : public Engine::Behaviour {
public:
    static constexpr std::string_view ShaderName = "Hidden/OutlineCommandBuffer";
    static constexpr int PassCount = 10;

    Engine::Ref<Engine::Camera> cam;
    bool transparentSupported = true;
    int downScale = 2;
    int interation = 2;
    float offset = 0.5f;
    float colorIntensity = 3.0f;
    std::unique_ptr<Engine::Material> BlitMat;
    std::unique_ptr<Engine::CommandBuffer> buffer;
    std::unique_ptr<Engine::CommandBuffer> finalBlitPassOnlyCommandBuffer;
    Engine::CameraEvent bufferEvent = Engine::CameraEvent::AfterSkybox;
    Engine::CameraEvent finalBlitBufferEvent = Engine::CameraEvent::AfterForwardAlpha;
    int offsetID = -1, maskMapID = -1, intensityID = -1, outlineMap = -1, maskID = -1, flatColorID = -1,
        alphaMapID = -1, alphaMapstID = -1, smallBlurryColorSamplerID = -1;
    std::vector<int> tempsRTs;

    OutlineCaster();
    ~OutlineCaster() override;

    bool TransparentSupported() const { return transparentSupported; }
    void SetTransparentSupported(bool value) { transparentSupported = value; }
    float DownScale() const { return static_cast<float>(downScale); }
    /// Truncated toward zero.
    void SetDownScale(float value) { downScale = static_cast<int>(value); }
    float Interation() const { return static_cast<float>(interation); }
    /// Truncated toward zero.
    void SetInteration(float value) { interation = static_cast<int>(value); }
    float ColorIntensity() const { return colorIntensity; }
    void SetColorIntensity(float value);

    /// Records both command buffers for the coming frame.
    void DrawBuffer();

    /// Registers the outline shader with its passes (once per process is enough).
    static void RegisterShader();

    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawObject(const OutlineObject& obj, int submesh);
    void DualBlur(int source);
    void ClearTarget(int nameID);

    Engine::Subscription _preRender;
    // Ids of "tempRT{k}", made once per blur level rather than every frame.
    std::vector<int> _tempIdCache;
    std::unique_ptr<Engine::Texture2D> _neutralAlpha;
};

}  // namespace Tavrick::Sublevels
