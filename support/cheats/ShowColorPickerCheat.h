#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Platform {
class ColorPicker;
}
namespace Tavrick::Helpers {
class ChangeMaterialColor;
}

namespace Tavrick::Cheats {

/// Recolours, through a colour picker, every `ChangeMaterialColor` whose id is
/// `_changeMaterialId`.
class ShowColorPickerCheat : public Engine::Behaviour {
public:
    void ShowPicker(bool show);

    Engine::Ref<Platform::ColorPicker> _picker;
    std::string _changeMaterialId;
    /// Index into the picker's default presets.
    int _selectedColor = 0;
    /// Found in the loaded scenes on the first colour change.
    std::vector<Engine::Ref<Helpers::ChangeMaterialColor>> _colorChangers;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnColorChanged(Engine::Color color);

    Engine::Subscription _colorChanged;
};

}  // namespace Tavrick::Cheats
