/*
 * Reads the material's offset at start, adds to it on each update and writes the sum back, so
 * scrolling continues from the configured position.
 */
#include "game/levels/city/TextureAutoOffset.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/IVehicleController.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace {
int MainTex() {
    static const int id = Engine::Shader::PropertyToID("_MainTex");
    return id;
}
}  // namespace

void TextureAutoOffset::Start() {
    Engine::Renderer* renderer = RenderObj.Get();
    Engine::Material* material = renderer ? renderer->material() : nullptr;
    if (material) CurrOffset = material->GetTextureOffset(MainTex());
}

void TextureAutoOffset::Update() {
    Engine::Renderer* renderer = RenderObj.Get();
    Engine::Material* material = renderer ? renderer->material() : nullptr;
    if (!material) {
        // The flag limits the warning to one, although the test runs on each frame.
        if (!_warned)
            Engine::Debug::LogWarning("TextureAutoOffset " + gameObject()->name + ": no renderer to scroll",
                                      this);
        _warned = true;
        return;
    }
    const float carSpeed = Car ? Car->speed() : 0.0f;
    // With direction (1, 0), `Speed` 0.5, car speed 20 and multiplier 0.1 the rate is 2.5 a
    // second; a frame of 0.02 s adds 0.05.
    CurrOffset += (Directions * Speed + Directions * carSpeed * ToCarMultipler) * Engine::Time::deltaTime;
    material->SetTextureOffset(MainTex(), CurrOffset);
}
