/*
 * Declares a component that refers to a camera but owns the render texture and the texture, so the
 * textures are freed with the component or when replaced.
 */
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace Engine {
class Camera;
class RenderTexture;
class Texture2D;
}  // namespace Engine

namespace Tavrick::Components {

/// Renders its camera once into a square texture.
class ScreenShootQuadCamera : public Engine::Behaviour {
public:
    ScreenShootQuadCamera();
    // Defined out of line because destroying the unique_ptr members needs the complete texture
    // types, which are only forward-declared here.
    ~ScreenShootQuadCamera() override;
    Engine::Camera* Camera() const { return _camera.Get(); }
    void SetCamera(Engine::Camera* camera);
    Engine::Texture2D* TakeScreenShoot(int resolution);
    void ResetPreviewTexture();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Camera> _camera;
    std::unique_ptr<Engine::RenderTexture> _previewRenderTexture;
    std::unique_ptr<Engine::Texture2D> _previewTexture;
};

}  // namespace Tavrick::Components
