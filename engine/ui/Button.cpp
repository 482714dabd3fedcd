/*
 * Turns left clicks into events while a control is active and interactable: a button only raises
 * its event, while a switch stores the flipped value, updates its mark and then notifies.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Graphic.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    // Setting the current value again neither redraws nor notifies.
    if (value == isOn_) return;
    isOn_ = value;
    PlayEffect();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::PlayEffect() {
    if (Graphic* g = graphic.Get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0.0f, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

// Matches the mark to the stored value, since the setter redraws only on a change.
void Toggle::OnEnable() { PlayEffect(); }

}  // namespace Engine
