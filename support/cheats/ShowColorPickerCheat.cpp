/*
 * Passes the colour chosen in a picker to the materials that share one id. Awake hides the picker
 * and gives it a starting colour, OnEnable subscribes to its changes, and OnDisable drops the
 * subscription and hides the picker again.
 */
#include "support/cheats/ShowColorPickerCheat.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "framework/helpers/ChangeMaterialColor.h"
#include "platform/ColorPicker.h"

namespace Tavrick::Cheats {

void ShowColorPickerCheat::Awake() {
    Platform::ColorPicker* picker = _picker.Get();
    if (!picker) return;
    picker->Hide();
    const auto& presets = Platform::ColorPicker::DefaultPresets();
    // With 6 presets, 0 to 5 are accepted; -1 or 6 is logged and the picker keeps the colour it
    // had.
    if (_selectedColor < 0 || _selectedColor >= static_cast<int>(presets.size())) {
        Engine::Debug::LogWarning("ShowColorPickerCheat: no preset colour " + std::to_string(_selectedColor), this);
        return;
    }
    picker->SetCurrentColor(presets[static_cast<size_t>(_selectedColor)]);
}

void ShowColorPickerCheat::OnEnable() {
    Platform::ColorPicker* picker = _picker.Get();
    if (!picker) return;
    // The handler holds a reference it can test, not a bare `this`, so a call after the component
    // is gone does nothing.
    Engine::Ref<ShowColorPickerCheat> self = this;
    _colorChanged = picker->onValueChanged.Subscribe([self](Engine::Color color) {
        if (auto* me = self.Get()) me->OnColorChanged(color);
    });
}

void ShowColorPickerCheat::OnDisable() {
    _colorChanged = {};
    if (Platform::ColorPicker* picker = _picker.Get()) picker->Hide();
}

void ShowColorPickerCheat::ShowPicker(bool show) {
    Platform::ColorPicker* picker = _picker.Get();
    if (!picker) return;
    if (show) picker->Show();
    else picker->Hide();
}

void ShowColorPickerCheat::OnColorChanged(Engine::Color color) {
    // An empty list is searched for again at the next change. Changers of every id are kept, since
    // the id is compared below each time.
    if (_colorChangers.empty())
        for (Helpers::ChangeMaterialColor* changer : Engine::FindObjectsOfType<Helpers::ChangeMaterialColor>())
            _colorChangers.emplace_back(changer);
    for (const auto& ref : _colorChangers)
        if (Helpers::ChangeMaterialColor* changer = ref.Get(); changer && changer->Id() == _changeMaterialId)
            changer->ChangeColor(color);
}

}  // namespace Tavrick::Cheats
