/*
 * Decides whether a pointer at a screen point passes a mask, using one shared rectangle test for
 * both mask types.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

bool Inside(const Behaviour& mask, const RectTransform* rect, Vector2 screenPoint, const Camera* camera) {
    // A disabled mask, or one whose transform is not a RectTransform, filters nothing, so the
    // point counts as valid.
    if (!mask.isActiveAndEnabled() || !rect) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint, camera);
}

}  // namespace

RectTransform* Mask::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    return Inside(*this, rectTransform(), screenPoint, eventCamera);
}

RectTransform* RectMask2D::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    return Inside(*this, rectTransform(), screenPoint, eventCamera);
}

}  // namespace Engine
