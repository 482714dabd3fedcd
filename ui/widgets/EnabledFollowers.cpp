/*
 * Changes a text's colour, a lock's visibility, a material's grey amount or a graphic's colour as
 * a button is enabled or disabled. The components that act on a text or graphic look it up on
 * their own object and do nothing when there is none. The last class is a one-time setup that
 * gives images separate material copies, so that greying one need not grey the rest.
 */
#include "ui/widgets/EnabledFollowers.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "ui/helpers/materials/OwnedMaterial.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::UI::Templates {

void UniversalTextButtonEnabledListener::Awake() { _universalText = GetComponent<UniversalText>(); }

void UniversalTextButtonEnabledListener::Start() {
    // Replaces any preset _defaultColor with the colour the text has at this point.
    if (auto* text = _universalText.Get()) _defaultColor = text->color();
}

void UniversalTextButtonEnabledListener::Enable(bool value) {
    // Enable may be called before Awake has run, so the lookup is repeated here.
    if (!_universalText) _universalText = GetComponent<UniversalText>();
    if (auto* text = _universalText.Get()) text->SetColor(value ? _defaultColor : _disabledColor);
}

void TavrickLockIcon::Enable(bool value) { gameObject()->SetActive(!value); }

}  // namespace Tavrick::UI::Templates

namespace Tavrick::Effects {

void GrayscaleUI::Awake() {
    if (!_image) _image = GetComponent<Engine::Graphic>();
}

void GrayscaleUI::SetGrayScale() {
    _isGrayScaled = true;
    if (auto* graphic = _image.Get()) graphic->material()->SetFloat(EffectAmount, 1.0f);
}

void GrayscaleUI::UnSetGrayScale() {
    _isGrayScaled = false;
    if (auto* graphic = _image.Get()) graphic->material()->SetFloat(EffectAmount, 0.0f);
}

void ChangeUIColor::TakeGraphic() {
    if (!_graphic) _graphic = GetComponent<Engine::Graphic>();
    // Taken once, before the first swap. A second ChangeColor therefore does not record the swap
    // colour as the original, and RevertColor still finds the right one.
    if (!_originColor && _graphic) _originColor = _graphic->color();
}

void ChangeUIColor::ChangeColor() {
    TakeGraphic();
    if (auto* graphic = _graphic.Get()) graphic->SetColor(swapColor);
}

void ChangeUIColor::RevertColor() {
    TakeGraphic();
    if (auto* graphic = _graphic.Get(); graphic && _originColor) graphic->SetColor(*_originColor);
}

void ChangeUIColor::SetAlpha(float alpha, float duration) {
    TakeGraphic();
    if (auto* graphic = _graphic.Get()) graphic->CrossFadeAlpha(alpha, duration, false);
}

}  // namespace Tavrick::Effects

namespace Tavrick::UI {

void GrayScaleUIMaterialSetup::Awake() {
    if (auto* material = _material.Get())
        for (Engine::Image* image : GetComponentsInChildren<Engine::Image>(true))
            image->SetMaterial(MakeOwnedMaterialCopy(image->gameObject(), *material));
    // The component goes even when no material was set and no image was changed.
    Engine::Destroy(this);
}

}  // namespace Tavrick::UI
