/*
 * Copies two public values into an image's own material each frame, so that changes made to the
 * fields while running reach the material.
 */
#include "ui/helpers/materials/MaterialAnimatorHelper.h"

#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "ui/helpers/materials/OwnedMaterial.h"

namespace Tavrick::Components {

void MaterialAnimatorHelper::Start() { _targetMaterial = UI::OwnMaterialOf(targetImage.Get()); }

void MaterialAnimatorHelper::Update() {
    if (!_targetMaterial || !targetImage) return;
    // An empty name switches its slot off.
    if (!_propertyOne.empty()) _targetMaterial->SetFloat(_propertyOne, _valueOne);
    if (!_propertyTwo.empty()) _targetMaterial->SetFloat(_propertyTwo, _valueTwo);
}

}  // namespace Tavrick::Components
