/*
 * Gathers the fire triggers and outline parts below its root, decides when the sublevel is won and
 * keeps the outlines in step with the arc. A trigger that goes out calls back here, and completion
 * is raised once no collected trigger still burns. Outlines work frame by frame: touches fill
 * highlightedObjects, and a coroutine at frame end turns off the parts that were not touched, then
 * empties the list. Awake has to fill the lists before OnEnable subscribes to the triggers.
 */
#include "game/sublevels/shooter/ShooterSublevel.h"

#include <algorithm>
#include <functional>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/sublevels/outline/OutlineObject.h"
#include "game/sublevels/shooter/ShootingExplosionTrigger.h"
#include "game/sublevels/shooter/ShootingOutlineController.h"

namespace Tavrick::Sublevels {

namespace {

// Pre-order walk down to `maxDepth` generations below `root`, skipping inactive objects with
// everything below them.
template <class T>
void CollectActive(Engine::GameObject& go, int depth, int maxDepth, std::vector<Engine::Ref<T>>& out) {
    // Awake alone fills the lists, so a bin that is inactive at that moment is not collected when
    // it is switched on later.
    if (!go.activeSelf()) return;
    for (T* c : go.GetComponents<T>()) out.emplace_back(c);
    // The root is depth 0, so a limit of 2 still looks at grandchildren and stops there.
    if (depth >= maxDepth) return;
    Engine::Transform* t = go.transform();
    for (int i = 0; i < t->childCount(); ++i) CollectActive(*t->GetChild(i)->gameObject(), depth + 1, maxDepth, out);
}

}  // namespace

void ShooterSublevel::Awake() {
    objectsWithAvailableHighlight.clear();
    fireExplosionTriggers.clear();
    CollectActive(*gameObject(), 0, HighlightDepth, objectsWithAvailableHighlight);
    CollectActive(*gameObject(), 0, TriggerDepth, fireExplosionTriggers);
    for (const auto& ref : objectsWithAvailableHighlight)
        if (ShootingOutlineController* c = ref.Get(); c && !c->GetComponent<OutlineObject>())
            Engine::Debug::LogError("no OutlineObject on " + c->gameObject()->name);
}

void ShooterSublevel::OnEnable() {
    _triggerSubscriptions.Clear();
    Engine::Ref<ShooterSublevel> self(this);
    for (const auto& ref : fireExplosionTriggers)
        if (ShootingExplosionTrigger* trigger = ref.Get())
            _triggerSubscriptions += trigger->OnExplosionHandler.Subscribe([self] {
                if (ShooterSublevel* s = self.Get()) s->OnTrashBinExplosionHandler();
            });
    _highlightRoutine = StartCoroutine(HighlightRoutine(), "HighlightRoutine");
}

void ShooterSublevel::OnDisable() {
    _triggerSubscriptions.Clear();
    _highlightRoutine.Stop();
}

void ShooterSublevel::OnTrashBinExplosionHandler() {
    Engine::Debug::Log("[ShooterSublevel] OnTrashBinExplosionHandler()");
    // DoExplosion clears IsOnFire before it raises the event, so the bin that just went out no
    // longer counts. With three bins the first two calls return here and the third completes the
    // sublevel.
    for (const auto& ref : fireExplosionTriggers)
        if (ShootingExplosionTrigger* t = ref.Get(); t && t->IsOnFire) return;
    isLevelCompleted = true;
    OnSublevelCompleted.Invoke();
}

// IsOnFire is left alone, so a hidden fire still counts as burning.
void ShooterSublevel::HideFires() {
    for (const auto& ref : fireExplosionTriggers)
        if (ShootingExplosionTrigger* t = ref.Get()) t->HideFires();
}

void ShooterSublevel::ResetSublevel() {
    for (const auto& ref : fireExplosionTriggers)
        if (ShootingExplosionTrigger* t = ref.Get()) t->ResetExplosionTrigger();
}

bool ShooterSublevel::IsHighlighted(const ShootingOutlineController* target) const {
    return std::any_of(highlightedObjects.begin(), highlightedObjects.end(),
                       [target](const auto& r) { return r.Get() == target; });
}

void ShooterSublevel::AddHighlightedObject(ShootingOutlineController* target) {
    // One part can be reported several times in a frame, by several markers or as a neighbour of a
    // touched part; it is listed once.
    if (!target || IsHighlighted(target)) return;
    highlightedObjects.emplace_back(target);
    target->IsHighlighted = true;
    target->SetHighlight(true);
}

void ShooterSublevel::ResetHighlights() {
    for (const auto& ref : objectsWithAvailableHighlight) {
        ShootingOutlineController* c = ref.Get();
        if (!c || IsHighlighted(c) || !c->IsHighlighted) continue;
        // The flag must drop first, because CheckHighlight switches the outline off only for a
        // part that is not flagged.
        c->IsHighlighted = false;
        c->CheckHighlight();
    }
}

Engine::Task<void> ShooterSublevel::HighlightRoutine() {
    while (true) {
        co_await Engine::EndOfFrame();
        // This reads highlightedObjects as the set to keep, so it must run before the list is
        // cleared.
        ResetHighlights();
        for (const auto& ref : highlightedObjects)
            if (ShootingOutlineController* c = ref.Get()) c->SetHighlight(true);
        highlightedObjects.clear();
    }
}

}  // namespace Tavrick::Sublevels
