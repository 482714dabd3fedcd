/*
 * Activates the entry object at the first Awake that has one; a static flag turns later ones away.
 */
#include "framework/startup/ProjectEntryPoint.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace Tavrick {

void ProjectEntryPoint::Awake() {
    Engine::GameObject* entry = entryPointObject.Get();
    if (!entry || _alreadyAdded) return;
    _alreadyAdded = true;
    Engine::DontDestroyOnLoad(entry);
    entry->SetActive(true);
}

}  // namespace Tavrick
