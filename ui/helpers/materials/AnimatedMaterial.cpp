/*
 * Gives the image its own material in Start, then writes the scaled clock into one float property
 * each frame.
 */
#include "ui/helpers/materials/AnimatedMaterial.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "ui/helpers/materials/OwnedMaterial.h"

namespace Tavrick::Components {

void AnimatedMaterial::Start() { _targetMaterial = UI::OwnMaterialOf(targetImage.Get()); }

void AnimatedMaterial::Update() {
    if (!_targetMaterial || !targetImage || MaterialProperty.empty()) return;
    double t = UnscaledTime ? Engine::Time::unscaledTime : Engine::Time::time;
    // The value grows without wrapping: at 10 seconds and speed 2 the property gets 20.
    _targetMaterial->SetFloat(MaterialProperty, static_cast<float>(t) * AnimationSpeed);
}

}  // namespace Tavrick::Components
