#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

/// The root of a UI: its rectangle covers the screen (overlay), a camera's view at
/// `planeDistance` (camera), or sits in the world (world space). Every UI graphic below an
/// enabled canvas takes part in pointer hit tests; nothing draws headless.
///
/// A root canvas drives its own rectangle: screen size over `scaleFactor` for the screen modes,
/// placed so one canvas unit is one screen pixel × `scaleFactor` (overlay) or so it fills the
/// camera's view (camera). A canvas below another one is a plain part of the outer canvas
/// unless `overrideSorting` gives it its own `sortingOrder`.
class Canvas final : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// The camera of a camera canvas, and the event camera of a world-space canvas (null: the
    /// main camera). A camera canvas without one behaves as an overlay.
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    /// Higher orders lie on top, for drawing and for hit tests.
    int sortingOrder = 0;
    /// For a nested canvas: sort by its own `sortingOrder` instead of the outer canvas's.
    bool overrideSorting = false;
    float scaleFactor = 1.0f;

    bool isRootCanvas() const;
    /// The outermost canvas this one belongs to (itself for a root).
    Canvas* rootCanvas() const;
    RectTransform* rectTransform() const;
    /// The camera through which screen points meet this canvas: null for an overlay (screen and
    /// canvas coincide), else `worldCamera` or, for world space, the main camera.
    Camera* eventCamera() const;
    /// The order the canvas sorts by (its own when root or overriding, else its parent's).
    int effectiveSortingOrder() const;

    /// Places the root canvases and runs pending layouts now, as the frame would before drawing.
    static void ForceUpdateCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

    /// For the toolkit: fits a root canvas's rectangle to its screen or camera.
    void UpdateRootRect();
};

}  // namespace Engine
