/*
 * Copies a material into a component added to an object, so the raw pointer handed out stays valid
 * while that component lives.
 */
#include "ui/helpers/materials/OwnedMaterial.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace Tavrick::UI {

Engine::Material* MakeOwnedMaterialCopy(Engine::GameObject* holder, const Engine::Material& source) {
    auto* owner = holder->AddComponent<OwnedMaterial>();
    owner->material = std::make_unique<Engine::Material>(source);
    return owner->material.get();
}

Engine::Material* OwnMaterialOf(Engine::Image* image) {
    if (!image) return nullptr;
    // Each call adds another owner, and a second call copies the first copy.
    Engine::Material* copy = MakeOwnedMaterialCopy(image->gameObject(), *image->material());
    image->SetMaterial(copy);
    return copy;
}

}  // namespace Tavrick::UI
