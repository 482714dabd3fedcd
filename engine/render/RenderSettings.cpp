/*
 * Keeps the sky as one function-local handle; whichever call reaches it first also registers,
 * once, the reset callback that nulls it.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"

namespace Engine {

namespace {

Ref<Material>& Sky() {
    static Ref<Material> sky;
    static const bool hooked = (OnReset([] { Sky() = nullptr; }), true);
    (void)hooked;
    return sky;
}

}  // namespace

Material* RenderSettings::skybox() { return Sky().Get(); }

void RenderSettings::SetSkybox(Material* material) { Sky() = material; }

}  // namespace Engine
