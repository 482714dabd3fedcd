#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class RectTransform;

/// Clips the UI below it to its own rectangle: for drawing (by its graphic) and for pointer
/// rays (by its rectangle), while enabled.
class Mask : public Behaviour, public ICanvasRaycastFilter {
public:
    /// Whether the mask's own graphic is drawn.
    bool showMaskGraphic = true;
    RectTransform* rectTransform() const;
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
};

/// Clips the UI below it to its rectangle, without a graphic.
class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
public:
    RectTransform* rectTransform() const;
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
};

}  // namespace Engine
