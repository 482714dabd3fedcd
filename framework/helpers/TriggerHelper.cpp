/*
 * Turns physics trigger callbacks into events, passing on only colliders whose object carries the
 * configured tag; each event names that object and this one.
 */
#include "framework/helpers/TriggerHelper.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace Tavrick::Helpers {

void TriggerHelper::OnTriggerEnter(Engine::Collider& other) {
    if (other.gameObject()->CompareTag(checkTag)) OnEnter.Invoke(other.gameObject(), gameObject());
}

void TriggerHelper::OnTriggerExit(Engine::Collider& other) {
    if (other.gameObject()->CompareTag(checkTag)) OnExit.Invoke(other.gameObject(), gameObject());
}

}  // namespace Tavrick::Helpers
