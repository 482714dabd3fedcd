/*
 * Keeps a root canvas's rectangle fitted to its screen or camera, and works out which root, camera
 * and sorting order apply to a nested canvas. Enabling a canvas registers it with the UI system
 * and fits it at once; disabling removes it. Nested canvases find their root by walking up the
 * parents and take the event camera from there.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Engine {

namespace {

Canvas* ParentCanvas(const Canvas& c) {
    // Starts at the parent, so a canvas never finds itself and null means it is a root.
    for (GameObject* g = c.gameObject()->parentObject(); g; g = g->parentObject())
        if (Canvas* found = g->GetComponent<Canvas>()) return found;
    return nullptr;
}

}  // namespace

bool Canvas::isRootCanvas() const { return ParentCanvas(*this) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = ParentCanvas(*c)) c = p;
    return const_cast<Canvas*>(c);
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    switch (root->renderMode) {
        case RenderMode::ScreenSpaceOverlay: return nullptr;
        case RenderMode::ScreenSpaceCamera: return root->worldCamera.Get();
        case RenderMode::WorldSpace: return root->worldCamera ? root->worldCamera.Get() : Camera::main();
    }
    return nullptr;
}

int Canvas::effectiveSortingOrder() const {
    // Climbs to the first canvas that overrides, or to the root: a nested canvas of order 9
    // without an override, under a root of order 5, sorts as 5.
    if (overrideSorting) return sortingOrder;
    Canvas* p = ParentCanvas(*this);
    return p ? p->effectiveSortingOrder() : sortingOrder;
}

void Canvas::ForceUpdateCanvases() {
    detail::UISystem& ui = detail::UISystem::Get();
    // Roots get their size first, as the layouts below them depend on it.
    ui.UpdateCanvases();
    ui.Rebuild();
}

void Canvas::Awake() {
    if (!rectTransform()) Debug::LogError("Canvas on " + gameObject()->name + " needs a RectTransform", this);
}

void Canvas::OnEnable() {
    detail::UISystem& ui = detail::UISystem::Get();
    ui.EnsureHooks();
    ui.Add(this);
    UpdateRootRect();
}

void Canvas::OnDisable() { detail::UISystem::Get().Remove(this); }

void Canvas::OnTransformParentChanged() {
    detail::UISystem::Get().Changed();
    UpdateRootRect();
}

void Canvas::UpdateRootRect() {
    RectTransform* rt = rectTransform();
    if (!rt || renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    float scale = scaleFactor > 0.0f ? scaleFactor : 1.0f;
    Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;

    Vector2 pixels{static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    Vector3 position{pixels.x * 0.5f, pixels.y * 0.5f, 0.0f};
    Quaternion rotation = Quaternion::identity();
    float unit = scale;
    if (cam) {
        Rect pr = cam->pixelRect();
        pixels = {pr.width, pr.height};
        // The plane at `planeDistance` in front of the camera, scaled to fill its view.
        Transform* ct = cam->transform();
        rotation = ct->rotation();
        position = ct->position() + ct->forward() * planeDistance;
        // Height of the view at that plane: a 60° perspective camera at distance 100 sees 2 × 100
        // × tan 30° ≈ 115.5 world units.
        float worldHeight = cam->orthographic
                                ? 2.0f * cam->orthographicSize
                                : 2.0f * planeDistance * std::tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad);
        // World units per canvas unit: 115.5 over 1080 pixels at scale 1 gives about 0.107.
        unit = pixels.y > 0.0f ? worldHeight / (pixels.y / scale) : 1.0f;
    }
    // With coinciding anchors the size delta is the whole size: 1920 × 1080 pixels at scale 2 give
    // 960 × 540 units, which an overlay's scale of 2 brings back to the full screen.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({pixels.x / scale, pixels.y / scale});
    // Only real changes touch the transform, so a still canvas keeps hit-test caches valid.
    if (!(rt->position() == position) || !(rt->rotation() == rotation)) rt->SetPositionAndRotation(position, rotation);
    Vector3 s{unit, unit, unit};
    Vector3 ls = rt->localScale();
    if (ls.x != s.x || ls.y != s.y || ls.z != s.z) rt->SetLocalScale(s);
}

}  // namespace Engine
