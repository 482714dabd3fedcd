/*
 * Switches a bin part's outline component on and off and remembers the state in IsHighlighted,
 * which ShooterSublevel reads and clears at frame end.
 */
#include "game/sublevels/shooter/ShootingOutlineController.h"

#include "engine/core/GameObject.h"
#include "game/sublevels/outline/OutlineObject.h"

namespace Tavrick::Sublevels {

void ShootingOutlineController::Awake() { outlineObject = GetComponent<OutlineObject>(); }

// A part that is switched on again starts without an outline left from before.
void ShootingOutlineController::OnEnable() { SetHighlight(false); }

void ShootingOutlineController::SetHighlight(bool b) {
    IsHighlighted = b;
    if (OutlineObject* outline = outlineObject.Get()) outline->SetEnabled(b);
}

void ShootingOutlineController::CheckHighlight() {
    if (gameObject()->activeInHierarchy() && !IsHighlighted)
        if (OutlineObject* outline = outlineObject.Get()) outline->SetEnabled(false);
}

}  // namespace Tavrick::Sublevels
