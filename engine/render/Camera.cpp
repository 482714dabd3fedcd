/*
 * Converts points between world, viewport and screen space, and keeps the camera's target, command
 * buffers and render events. World points pass through camera space, where the projection is
 * applied, then through the viewport to pixels; the way back runs the same steps in reverse. The
 * pixel rectangle feeds both the screen conversions and the default aspect ratio. Enabling and
 * disabling a camera adds it to and removes it from the render system's list, which the static
 * lookups read.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {

// Keeps divisions finite for points on the camera plane and degenerate settings.
constexpr float kTiny = 1e-6f;

// Keeps the sign, so a point just behind the camera stays behind it: -1e-9 becomes -1e-6, while 0
// becomes +1e-6.
float NonZero(float v) {
    if (std::fabs(v) >= kTiny) return v;
    return v < 0 ? -kTiny : kTiny;
}

}  // namespace

RenderTexture* Camera::targetTexture() const { return target_.Get(); }
void Camera::SetTargetTexture(RenderTexture* texture) { target_ = texture; }

// Uses the rounded pixel sizes, so a 1920 by 1080 view gives about 1.778. A view without height
// gives 1 instead of dividing by zero.
float Camera::aspect() const {
    if (aspectSet_) return aspect_;
    int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

// Zero, negative or tiny values are stored as 1, and that 1 is then held like any other set
// aspect.
void Camera::SetAspect(float aspect) {
    aspect_ = aspect > kTiny ? aspect : 1.0f;
    aspectSet_ = true;
}

Rect Camera::pixelRect() const {
    float w, h;
    if (RenderTexture* t = target_.Get()) {
        w = static_cast<float>(t->width());
        h = static_cast<float>(t->height());
    } else {
        w = static_cast<float>(std::max(Screen::width, 0));
        h = static_cast<float>(std::max(Screen::height, 0));
    }
    // The viewport rectangle is clipped to the target, as drawing outside it is impossible.
    float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
    // Clamps the far corner, not the size, so a part hanging off the edge is cut away: x = -0.25
    // with width 1 runs from 0 to 0.75, not 0 to 1. A negative width or height ends up as 0.
    float x1 = Mathf::Clamp01(rect.x + rect.width), y1 = Mathf::Clamp01(rect.y + rect.height);
    return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

// The upper limit keeps the half angle under 90 degrees, where the tangent has no finite value. A
// field of view of 60 gives tan(30°), about 0.577.
float Camera::TanHalfFov() const {
    float fov = Mathf::Clamp(fieldOfView, 0.00001f, 179.0f);
    return std::tan(fov * 0.5f * Mathf::Deg2Rad);
}

// In perspective the visible half height grows with depth, while in orthographic it is fixed: with
// size 5, a point at y = 2.5 lands at 0.5 + 0.5 * 2.5 / 5 = 0.75. Depth passes through unchanged,
// so a negative z tells callers that the point is behind the camera.
Vector3 Camera::CameraToViewport(Vector3 p) const {
    float halfH = orthographic ? NonZero(orthographicSize) : TanHalfFov() * NonZero(p.z);
    float halfW = halfH * aspect();
    return {0.5f + 0.5f * p.x / NonZero(halfW), 0.5f + 0.5f * p.y / NonZero(halfH), p.z};
}

// Nothing is divided here, so z is used as it is; at z = 0 every perspective point falls on the
// camera itself. With a field of view of 60 and z = 10, the top edge (v.y = 1) is at about y =
// 5.77.
Vector3 Camera::ViewportToCamera(Vector3 v) const {
    float halfH = orthographic ? orthographicSize : TanHalfFov() * v.z;
    float halfW = halfH * aspect();
    return {(v.x - 0.5f) * 2.0f * halfW, (v.y - 0.5f) * 2.0f * halfH, v.z};
}

// The offset from the camera is taken first and then turned by the inverse rotation;
// `ViewportToWorldPoint` undoes this by rotating first and adding the position last.
Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    const Transform* t = transform();
    Vector3 local = Quaternion::Inverse(t->rotation()) * (position - t->position());
    return CameraToViewport(local);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    const Transform* t = transform();
    return t->position() + t->rotation() * ViewportToCamera(position);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const {
    Rect r = pixelRect();
    return {r.x + position.x * r.width, r.y + position.y * r.height, position.z};
}

// `NonZero` keeps the result finite when the pixel rectangle has no width or height.
Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
    Rect r = pixelRect();
    return {(position.x - r.x) / NonZero(r.width), (position.y - r.y) / NonZero(r.height), position.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(Vector3 position) const {
    Vector3 origin = ViewportToWorldPoint({position.x, position.y, nearClipPlane});
    if (orthographic) return Ray(origin, transform()->forward());
    // The test below compares a squared length, so it catches near-plane points closer than about
    // 0.001 units, not just a distance of exactly 0.
    Vector3 dir = origin - transform()->position();
    // A zero near plane puts every origin on the camera; aim through a point further out.
    if (dir.sqrMagnitude() < kTiny) dir = ViewportToWorldPoint({position.x, position.y, 1.0f}) - transform()->position();
    return Ray(origin, dir);
}

Ray Camera::ScreenPointToRay(Vector3 position) const { return ViewportPointToRay(ScreenToViewportPoint(position)); }

// ---- registry and rendering -----------------------------------------------------------------

Camera* Camera::main() {
    for (const Ref<Camera>& c : RenderSystem::Get().cameras)
        if (Camera* cam = c.Get(); cam && cam->isActiveAndEnabled() && cam->gameObject()->CompareTag("MainCamera"))
            return cam;
    return nullptr;
}

// Returns a fresh list, so a caller may enable or disable cameras while walking it. The stable
// sort keeps list order among equal depths: A at 1, B at 0 and C at 1 come out as B, A, C.
std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (const Ref<Camera>& c : RenderSystem::Get().cameras)
        if (Camera* cam = c.Get(); cam && cam->isActiveAndEnabled()) out.push_back(cam);
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

void Camera::OnEnable() { RenderSystem::Get().AddCamera(this); }
void Camera::OnDisable() { RenderSystem::Get().RemoveCamera(this); }

// One event shared by all cameras, created on first use so that it exists whenever something
// subscribes; the argument tells subscribers which camera is rendering.
Event<Camera&>& Camera::onPreRender() {
    static Event<Camera&> e;
    return e;
}

Event<Camera&>& Camera::onPostRender() {
    static Event<Camera&> e;
    return e;
}

// The count goes up first, so subscribers to either event already see this render included. Target
// and clear flags are read after `onPreRender`, so a change made by a subscriber applies to this
// same render.
void Camera::Render() {
    ++renderCount_;
    onPreRender().Invoke(*this);
    if (RenderTexture* t = target_.Get(); t && clearFlags == CameraClearFlags::SolidColor) t->Clear(backgroundColor);
    onPostRender().Invoke(*this);
}

// Adding the same buffer twice for an event stores two entries; one `RemoveCommandBuffer` call
// takes out both.
void Camera::AddCommandBuffer(CameraEvent evt, CommandBuffer* buffer) {
    if (!buffer) return;
    buffers_.emplace_back(evt, Ref<CommandBuffer>(buffer));
}

// Also sweeps out entries of this event whose buffer is gone; entries of other events stay
// untouched.
void Camera::RemoveCommandBuffer(CameraEvent evt, CommandBuffer* buffer) {
    std::erase_if(buffers_, [&](const auto& b) { return b.first == evt && (b.second.Get() == buffer || !b.second); });
}

void Camera::RemoveCommandBuffers(CameraEvent evt) {
    std::erase_if(buffers_, [&](const auto& b) { return b.first == evt; });
}

void Camera::RemoveAllCommandBuffers() { buffers_.clear(); }

// Keeps the order in which buffers were added and skips dead ones without erasing them.
std::vector<CommandBuffer*> Camera::GetCommandBuffers(CameraEvent evt) const {
    std::vector<CommandBuffer*> out;
    for (const auto& b : buffers_)
        if (b.first == evt)
            if (CommandBuffer* cb = b.second.Get()) out.push_back(cb);
    return out;
}

// Counts live buffers over all events, so the result can be smaller than the stored list.
int Camera::commandBufferCount() const {
    int n = 0;
    for (const auto& b : buffers_) n += b.second ? 1 : 0;
    return n;
}

}  // namespace Engine
