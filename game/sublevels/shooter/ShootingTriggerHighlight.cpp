/*
 * Turns a marker's trigger contacts into highlight requests for the current sublevel. Enter and
 * stay both lead here, so a part under a resting marker is requested again and keeps its outline
 * after the list is emptied at frame end.
 */
#include "game/sublevels/shooter/ShootingTriggerHighlight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/sublevels/shooter/LevelShooterController.h"
#include "game/sublevels/shooter/ShooterSublevel.h"
#include "game/sublevels/shooter/ShootingOutlineController.h"

namespace Tavrick::Sublevels {

void ShootingTriggerHighlight::Touch(Engine::Collider& other) {
    Engine::GameObject* go = other.gameObject();
    auto* target = go ? go->GetComponent<ShootingOutlineController>() : nullptr;
    LevelShooterController* controller = levelShooterController.Get();
    // Colliders without an outline part are ignored, even when their parent or children have one.
    if (!target || !controller) return;
    ShooterSublevel* sublevel = controller->currentSublevel.Get();
    if (!sublevel) return;
    sublevel->AddHighlightedObject(target);
    Engine::Transform* t = go->transform();
    // Direct children and the parent light up too, but siblings of the touched part do not.
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* child = t->GetChild(i)->gameObject()->GetComponent<ShootingOutlineController>())
            sublevel->AddHighlightedObject(child);
    if (Engine::Transform* parent = t->parent())
        if (auto* up = parent->gameObject()->GetComponent<ShootingOutlineController>()) sublevel->AddHighlightedObject(up);
}

}  // namespace Tavrick::Sublevels
