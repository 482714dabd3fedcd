#pragma once

// Components that follow a button's enabled state through `Enable(bool)` (true: enabled),
// wired to the button's enabled event or called by code.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class Graphic;
class Material;
}  // namespace Engine

namespace Tavrick::UI {
class UniversalText;
}

namespace Tavrick::UI::Templates {

/// Greys its sibling text while disabled.
class UniversalTextButtonEnabledListener : public Engine::Behaviour {
public:
    void Enable(bool value);

    Engine::Color _disabledColor = Engine::Color::white();
    Engine::Color _defaultColor = Engine::Color::white();
    Engine::Ref<UniversalText> _universalText;

protected:
    void Awake() override;
    void Start() override;
};

/// A lock shown while the button is disabled.
class TavrickLockIcon : public Engine::Behaviour {
public:
    void Enable(bool value);
};

}  // namespace Tavrick::UI::Templates

namespace Tavrick::Effects {

/// Greys a graphic through its material's "_EffectAmount" (1 grey, 0 full colour). The material
/// is the one the graphic renders with: graphics sharing it grey together.
class GrayscaleUI : public Engine::Behaviour {
public:
    static constexpr const char* EffectAmount = "_EffectAmount";

    void SetGrayScale();
    void UnSetGrayScale();
    void Enable(bool value) { value ? UnSetGrayScale() : SetGrayScale(); }
    bool IsGrayScaled() const { return _isGrayScaled; }

    Engine::Ref<Engine::Graphic> _image;

protected:
    void Awake() override;

private:
    bool _isGrayScaled = false;
};

/// Swaps a graphic's colour while disabled.
class ChangeUIColor : public Engine::Behaviour {
public:
    void ChangeColor();
    void RevertColor();
    void Enable(bool value) { value ? RevertColor() : ChangeColor(); }
    /// Cross-fades the graphic's alpha over `duration` seconds of game time.
    void SetAlpha(float alpha, float duration);

    Engine::Color swapColor = Engine::Color::white();

protected:
    void Awake() override { TakeGraphic(); }

private:
    void TakeGraphic();
    Engine::Ref<Engine::Graphic> _graphic;
    std::optional<Engine::Color> _originColor;
};

}  // namespace Tavrick::Effects

namespace Tavrick::UI {

/// Gives every image on its object and below (inactive ones too) its own copy of the grey
/// material, then removes itself.
class GrayScaleUIMaterialSetup : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Material> _material;

protected:
    void Awake() override;
};

}  // namespace Tavrick::UI
