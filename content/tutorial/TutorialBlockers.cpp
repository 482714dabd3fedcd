/*
 * Each blocker here follows one pattern: `Awake` looks up the component it governs, `Activate`
 * turns a single switch on it off, and `Deactivate` turns it on again. A blocker that found no
 * component does nothing in either call. `Deactivate` writes `true` outright and keeps no memory
 * of the state before `Activate`, so something that was already off comes out switched on.
 */
#include "content/tutorial/TutorialBlockers.h"

#include "engine/physics/Collider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/Selectable.h"

namespace Tavrick::Tutorial {

void TutorialButtonBlocker::Awake() {
    // A reference that is already set wins; the lookup only fills an empty one, so a blocker can
    // govern a component of another object.
    if (!_button) _button = GetComponent<Engine::Selectable>();
}
void TutorialButtonBlocker::Activate() {
    if (_button) _button->SetInteractable(false);
}
void TutorialButtonBlocker::Deactivate() {
    if (_button) _button->SetInteractable(true);
}

}  // namespace Tavrick::Tutorial

namespace Tavrick::Tutorial::Components {

void TutorialCanvasGroupBlocker::Awake() {
    if (!_group) _group = GetComponent<Engine::CanvasGroup>();
}
void TutorialCanvasGroupBlocker::Activate() {
    if (_group) _group->blocksRaycasts = false;
}
void TutorialCanvasGroupBlocker::Deactivate() {
    if (!_group) return;
    _group->interactable = true;
    _group->blocksRaycasts = true;
}

void TutorialColliderBlocker::Awake() {
    if (!_collider) _collider = GetComponent<Engine::Collider>();
}
void TutorialColliderBlocker::Activate() {
    if (_collider) _collider->SetEnabled(false);
}
void TutorialColliderBlocker::Deactivate() {
    if (_collider) _collider->SetEnabled(true);
}

void TutorialGraphicBlocker::Awake() {
    if (!_graphic) _graphic = GetComponent<Engine::Graphic>();
}
// Affects only whether the graphic is hit by pointer raycasts; it stays visible and keeps its
// colour.
void TutorialGraphicBlocker::Activate() {
    if (_graphic) _graphic->raycastTarget = false;
}
void TutorialGraphicBlocker::Deactivate() {
    if (_graphic) _graphic->raycastTarget = true;
}

void TutorialPhysicsRaycasterBlocker::Awake() {
    if (!_raycaster) _raycaster = GetComponent<Engine::PhysicsRaycaster>();
}
void TutorialPhysicsRaycasterBlocker::Activate() {
    if (_raycaster) _raycaster->SetEnabled(false);
}
void TutorialPhysicsRaycasterBlocker::Deactivate() {
    if (_raycaster) _raycaster->SetEnabled(true);
}

}  // namespace Tavrick::Tutorial::Components
