#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace Engine {

class RenderTexture;
class CommandBuffer;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

/// A view into the world. Camera space looks down the camera's forward axis (+z), x to the
/// right, y up. Viewport points run 0..1 over the camera's `rect`, screen points in pixels from
/// the bottom-left corner of the screen (or of the target texture); the z of a point is its
/// distance in front of the camera along the forward axis. Scale of the camera's transform is
/// ignored, as cameras usually are not scaled.
class Camera : public Behaviour {
public:
    bool orthographic = false;
    /// Vertical field of view in degrees (perspective); clamped to 0.00001..179 when used.
    float fieldOfView = 60.0f;
    /// Half the vertical size of the view in world units (orthographic).
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    /// The part of the screen or target the camera draws into, in normalised coordinates.
    Rect rect{0, 0, 1, 1};
    /// Draw order: lower depths draw first.
    float depth = 0.0f;
    /// Layers the camera sees (bit per layer).
    int cullingMask = -1;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    DepthTextureMode depthTextureMode = DepthTextureMode::None;

    /// Where the camera draws: a render texture, or the screen when null. Not owned; reads
    /// null once the texture is gone.
    RenderTexture* targetTexture() const;
    void SetTargetTexture(RenderTexture* texture);

    /// Width over height; follows the pixel size unless set. Setting it holds it until
    /// `ResetAspect`.
    float aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { aspectSet_ = false; }
    /// Size in pixels of what the camera draws into (the target texture or the screen, scaled by
    /// `rect`).
    int pixelWidth() const;
    int pixelHeight() const;
    Rect pixelRect() const;

    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 WorldToScreenPoint(Vector3 position) const;
    /// `position.z` is the distance in front of the camera.
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    Vector3 ViewportToScreenPoint(Vector3 position) const;
    /// A ray from the near plane through the point (z ignored); perspective rays start on the
    /// near plane and point away from the camera, orthographic rays run along the forward axis.
    Ray ScreenPointToRay(Vector3 position) const;
    Ray ViewportPointToRay(Vector3 position) const;

    /// Whether the camera sees a layer.
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0; }

    /// The first enabled camera (in the order they were enabled) whose object is tagged
    /// "MainCamera"; null when there is none.
    static Camera* main();
    /// Enabled cameras by depth (ties in enabling order).
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    /// Renders once: raises `onPreRender`, clears the target texture (solid colour clear) so
    /// that what the camera drew can be read back, then `onPostRender`. The engine renders
    /// every enabled camera in the draw phase of each frame.
    void Render();
    /// How many times the camera rendered.
    int renderCount() const { return renderCount_; }
    static Event<Camera&>& onPreRender();
    static Event<Camera&>& onPostRender();

    /// Command buffers that run at a point of the camera's rendering. Not owned: a buffer
    /// that dies drops out.
    void AddCommandBuffer(CameraEvent evt, CommandBuffer* buffer);
    void RemoveCommandBuffer(CameraEvent evt, CommandBuffer* buffer);
    void RemoveCommandBuffers(CameraEvent evt);
    void RemoveAllCommandBuffers();
    std::vector<CommandBuffer*> GetCommandBuffers(CameraEvent evt) const;
    int commandBufferCount() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // Camera-space point to viewport and back; the single place the projection lives.
    Vector3 CameraToViewport(Vector3 p) const;
    Vector3 ViewportToCamera(Vector3 v) const;
    float TanHalfFov() const;

    std::vector<std::pair<CameraEvent, Ref<CommandBuffer>>> buffers_;
    Ref<RenderTexture> target_;
    float aspect_ = 1.0f;
    bool aspectSet_ = false;
    int renderCount_ = 0;
};

}  // namespace Engine
