#pragma once

// Small enumerations shared by cameras, command buffers and renderers.

namespace Engine {

/// Extra textures a camera renders besides its image (flags).
enum class DepthTextureMode { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };
inline DepthTextureMode operator|(DepthTextureMode a, DepthTextureMode b) {
    return static_cast<DepthTextureMode>(static_cast<int>(a) | static_cast<int>(b));
}
inline DepthTextureMode operator&(DepthTextureMode a, DepthTextureMode b) {
    return static_cast<DepthTextureMode>(static_cast<int>(a) & static_cast<int>(b));
}

/// Points of a camera's rendering where command buffers run.
enum class CameraEvent {
    BeforeDepthTexture,
    AfterDepthTexture,
    BeforeForwardOpaque,
    AfterForwardOpaque,
    BeforeSkybox,
    AfterSkybox,
    BeforeForwardAlpha,
    AfterForwardAlpha,
    BeforeImageEffects,
    AfterImageEffects,
    AfterEverything,
};

}  // namespace Engine
