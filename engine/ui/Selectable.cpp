/*
 * Keeps two pointer flags and combines them with the interactable checks whenever the state is
 * asked for, so no state is stored that could go stale.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Engine {

// Walks from this object up to the root. One enabled group that is not interactable is enough to
// refuse; a group that ignores its parents ends the walk, but only after the other groups on its
// object are checked.
bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    for (const GameObject* g = gameObject(); g; g = g->parentObject()) {
        bool stop = false;
        for (const auto& c : g->Components()) {
            auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (!group || !group->enabled()) continue;
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    return true;
}

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic.Get()); }

// The order sets the priority: disabled hides pressed, and pressed hides highlighted.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    isPointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    isPointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) { isPointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { isPointerInside_ = false; }

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    // Clears both flags so a control disabled mid-press does not come back pressed or highlighted.
    isPointerDown_ = false;
    isPointerInside_ = false;
}

}  // namespace Engine
