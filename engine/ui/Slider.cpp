/*
 * Turns pointer positions and values set by code into a limited value and shows it through the
 * anchors of the fill and handle. Pointer input passes through UpdateDrag to SetNormalizedValue
 * and joins the code path in Set, which stores, redraws and then notifies. Presses and drags are
 * ignored unless the control is active and interactable.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

float ClampValue(float v, float lo, float hi, bool whole) {
    // Limits given in reverse order are swapped, so minValue may exceed maxValue.
    if (hi < lo) std::swap(lo, hi);
    v = Mathf::Clamp(v, lo, hi);
    // Halves go to the even neighbour, as the usual engines round.
    return whole ? std::nearbyint(v) : v;
}

}  // namespace

float Slider::value() const { return ClampValue(value_, minValue, maxValue, wholeNumbers); }

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
    float v = ClampValue(value, minValue, maxValue, wholeNumbers);
    // Compared after clamping: setting 5 on a slider already at its maximum of 1 neither redraws
    // nor notifies.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    // Comes last so that listeners see the new value and visuals.
    if (notify) onValueChanged.Invoke(v);
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue, maxValue)) return 0.0f;
    return Mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(minValue, maxValue, value)); }

void Slider::UpdateVisuals() {
    int a = axis();
    float n = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 amin{0, 0}, amax{1, 1};
        // At 0.25 the fill spans 0.75 to 1 when reversed and 0 to 0.25 otherwise.
        if (reversed()) (a == 0 ? amin.x : amin.y) = 1.0f - n;
        else (a == 0 ? amax.x : amax.y) = n;
        fill->SetAnchorMin(amin);
        fill->SetAnchorMax(amax);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 amin{0, 0}, amax{1, 1};
        // Both anchors share this point on the sliding axis, while the other axis still spans the
        // whole parent.
        float p = reversed() ? 1.0f - n : n;
        (a == 0 ? amin.x : amin.y) = p;
        (a == 0 ? amax.x : amax.y) = p;
        handle->SetAnchorMin(amin);
        handle->SetAnchorMax(amax);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The area the value spans: the handle's container, else the fill's.
    RectTransform* handle = handleRect.Get();
    RectTransform* fill = fillRect.Get();
    RectTransform* area = nullptr;
    if (handle) area = dynamic_cast<RectTransform*>(handle->parent());
    if (!area && fill) area = dynamic_cast<RectTransform*>(fill->parent());
    if (!area) return;
    Canvas* canvas = GetComponentInParent<Canvas>(true);
    Camera* camera = canvas ? canvas->eventCamera() : nullptr;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position, camera, local)) return;
    Rect r = area->rect();
    int a = axis();
    float size = a == 0 ? r.width : r.height;
    if (size <= 0.0f) return;
    // With r.x at -100 and a width of 200, a local x of 50 gives 150 / 200 = 0.75, or 0.25 when
    // reversed. Positions outside the area stick to its ends.
    float t = Mathf::Clamp01(((a == 0 ? local.x - r.x : local.y - r.y)) / size);
    SetNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    Selectable::OnPointerDown(eventData);
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnEnable() {
    // The limits are public fields that can change without passing through Set, so the stored
    // value is fitted again here, without notifying.
    value_ = ClampValue(value_, minValue, maxValue, wholeNumbers);
    UpdateVisuals();
}

}  // namespace Engine
