#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Record.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Dropdown;
class InputField;
}  // namespace Engine

namespace Tavrick::UI::CustomButton {
class CustomButton;
class CustomToggle;
}  // namespace Tavrick::UI::CustomButton

namespace Tavrick::UI {

/// A settings button that slides out a sound-effects and a vibration switch, kept in the
/// game's settings record.
class DropDownSettingsPanel : public Engine::Behaviour {
public:
    void OpenClosePanel();
    bool IsOpened() const { return _isOpened; }

    Engine::Ref<CustomButton::CustomButton> settingsButton;
    Engine::Ref<CustomButton::CustomToggle> tapticToggle;
    Engine::Ref<CustomButton::CustomToggle> soundsToggle;
    float openDuration = 0.25f;
    float closeDuration = 0.25f;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { _sequence.Kill(); }

private:
    bool _isOpened = false;
    Engine::Sequence _sequence;
};

/// The texts remembered by `DropdownInputFieldSaver`, oldest first.
struct DropdownInputFieldSaverData {
    std::vector<std::string> Values;

    TAVRICK_RECORD(Values)
};

/// Remembers texts typed into an input field (at most `_saveCount`, the oldest dropped first)
/// and offers them again as the options of its drop-down; kept in the preference store.
class DropdownInputFieldSaver : public Engine::Behaviour {
public:
    void SaveCurrentChoice();
    const std::vector<std::string>& Values() const { return _values.Values; }

    std::string _prefKey = "DropDownSave";
    Engine::Ref<Engine::InputField> _saveTextField;
    int _saveCount = 5;

protected:
    void Start() override;

private:
    void OnValueChanged(int index);

    Engine::Ref<Engine::Dropdown> _dropdown;
    DropdownInputFieldSaverData _values;
    Engine::Subscription _valueChanged;
};

}  // namespace Tavrick::UI
