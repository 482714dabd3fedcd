/*
 * Renders what its camera sees into a square texture that can be read back. The object sleeps
 * between shots: TakeScreenShoot wakes it, renders, copies the pixels and puts it back to sleep,
 * which runs OnDisable and frees the render target.
 */
#include "ui/helpers/camera/ScreenShootQuadCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace Tavrick::Components {

ScreenShootQuadCamera::ScreenShootQuadCamera() = default;
ScreenShootQuadCamera::~ScreenShootQuadCamera() = default;

void ScreenShootQuadCamera::SetCamera(Engine::Camera* camera) { _camera = camera; }

void ScreenShootQuadCamera::ResetPreviewTexture() { _previewTexture.reset(); }

void ScreenShootQuadCamera::Awake() {
    _camera = GetComponent<Engine::Camera>();
    gameObject()->SetActive(false);
}

Engine::Texture2D* ScreenShootQuadCamera::TakeScreenShoot(int resolution) {
    gameObject()->SetActive(true);
    auto* camera = _camera.Get();
    // Made anew for each shot, since OnDisable released the previous one.
    _previewRenderTexture = std::make_unique<Engine::RenderTexture>(resolution, resolution, 0, Engine::RenderTextureFormat::ARGB32);
    _previewRenderTexture->name = "_ScreenShootQuadCameraRenderTexture";
    _previewRenderTexture->wrapMode = Engine::TextureWrapMode::Clamp;
    if (camera) camera->SetTargetTexture(_previewRenderTexture.get());
    // Kept between shots, so a later shot overwrites the image behind the pointer returned
    // earlier. This object owns it until ResetPreviewTexture.
    if (!_previewTexture) {
        _previewTexture = std::make_unique<Engine::Texture2D>(resolution, resolution, Engine::TextureFormat::RGB24, false);
        _previewTexture->name = "ScreenShootQuadCamera _previewTexture";
        _previewTexture->anisoLevel = 0;
        _previewTexture->wrapMode = Engine::TextureWrapMode::Clamp;
    }
    if (camera) camera->Render();
    // ReadPixels copies from the active render texture, so it must be set after rendering and
    // before the read.
    Engine::RenderTexture::SetActive(_previewRenderTexture.get());
    _previewTexture->ReadPixels({0, 0, static_cast<float>(resolution), static_cast<float>(resolution)}, 0, 0);
    _previewTexture->Apply();
    // Must follow the copy, because the render target is gone afterwards.
    gameObject()->SetActive(false);
    return _previewTexture.get();
}

void ScreenShootQuadCamera::OnDisable() {
    // The target is detached from the engine and the camera before it is destroyed, so neither
    // keeps a dangling pointer.
    Engine::RenderTexture::SetActive(nullptr);
    if (auto* camera = _camera.Get()) camera->SetTargetTexture(nullptr);
    _previewRenderTexture.reset();
}

}  // namespace Tavrick::Components
