/*
 * Gathers what the outline caster needs from its object when enabled, then registers it; disabling
 * takes it out again.
 */
#include "game/sublevels/outline/OutlineObject.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "game/sublevels/outline/OutlineManager.h"

namespace Tavrick::Sublevels {

void OutlineObject::OnEnable() {
    shaderPropertyNameID = Engine::Shader::PropertyToID(shaderPropertyName);
    renderer = GetComponent<Engine::Renderer>();
    // Copied at enable time, so material slots changed later are not noticed until the next
    // enable.
    sharedMaterials = renderer ? renderer->sharedMaterials() : std::vector<Engine::Material*>{};
    OutlineManager::Instance().Add(this);
}

void OutlineObject::OnDisable() { OutlineManager::Instance().Remove(this); }

}  // namespace Tavrick::Sublevels
