/*
 * Slides two settings switches in and out under one button, and keeps a short history of entered
 * texts behind a drop-down. The panel loads the settings in Awake, mirrors them into the switches
 * in Start and saves on each toggle. The saver reads its list from the preference store in Start,
 * copies a picked option into the input field, and writes the list back only in SaveCurrentChoice.
 */
#include "ui/panels/SettingsPanels.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TweensUI.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "framework/config/GameSettings.h"
#include "ui/widgets/CustomButton.h"

namespace Tavrick::UI {

namespace {
// Null when the component is missing or its transform is not a RectTransform, so callers can skip
// it.
Engine::RectTransform* RectOf(Engine::Component* c) {
    return c ? dynamic_cast<Engine::RectTransform*>(c->transform()) : nullptr;
}
}  // namespace

// Puts the switches in the closed layout that _isOpened starts with: at their anchors and
// inactive. The settings are loaded here because Start reads them.
void DropDownSettingsPanel::Awake() {
    for (auto* toggle : {tapticToggle.Get(), soundsToggle.Get()}) {
        if (!toggle) continue;
        if (auto* rect = RectOf(toggle)) rect->SetAnchoredPosition({0, 0});
        toggle->gameObject()->SetActive(false);
    }
    GameSettings::Instance().LoadSettings();
}

void DropDownSettingsPanel::Start() {
    GameSettings& settings = GameSettings::Instance();
    Engine::Ref<DropDownSettingsPanel> self = this;
    if (auto* button = settingsButton.Get()) button->SetCallback([self] {
            if (auto* me = self.Get()) me->OpenClosePanel();
        });
    if (auto* sounds = soundsToggle.Get()) {
        // The value is set before the callback is attached, so showing the stored setting does not
        // save it again.
        sounds->SetIsOn(settings.SfxOn());
        sounds->SetToggleCallback([](bool value) {
            GameSettings::Instance().SetSfxOn(value);
            GameSettings::Instance().Save();
        });
    }
    if (auto* taptic = tapticToggle.Get()) {
        taptic->SetIsOn(settings.TapticOn());
        taptic->SetToggleCallback([](bool value) {
            GameSettings::Instance().SetTapticOn(value);
            GameSettings::Instance().Save();
        });
    }
}

void DropDownSettingsPanel::OpenClosePanel() {
    _isOpened = !_isOpened;
    // A click during the slide starts the other way from where things stand.
    _sequence.Kill();
    _sequence = Engine::Tweens::NewSequence().SetTarget(this);
    auto* button = settingsButton.Get();
    Engine::Image* icon = button ? button->Icon() : nullptr;
    auto* taptic = RectOf(tapticToggle.Get());
    auto* sounds = RectOf(soundsToggle.Get());
    float duration = _isOpened ? openDuration : closeDuration;
    float h = button && button->RectTransform() ? button->RectTransform()->rect().height : 0.0f;
    if (_isOpened) {
        // Activated before the slide so they can be seen moving; closing deactivates them only
        // when the sequence completes.
        if (taptic) taptic->gameObject()->SetActive(true);
        if (sounds) sounds->gameObject()->SetActive(true);
    }
    if (icon) _sequence.Append(Engine::Tweens::LocalRotate(icon->transform(), {0, 0, _isOpened ? 45.0f : 0.0f}, duration));
    // With a button height of 100 the open positions are -98 and -198, and closed is 0 for both.
    // At a duration of 0.25 the first switch starts at 0.025 and the second at 0.05, so they trail
    // the icon's turn.
    if (taptic) _sequence.Insert(duration / 10, Engine::Tweens::AnchorPosY(taptic, _isOpened ? 2 - h : 0.0f, duration));
    if (sounds) _sequence.Insert(duration / 5, Engine::Tweens::AnchorPosY(sounds, _isOpened ? 2 - 2 * h : 0.0f, duration));
    if (!_isOpened) {
        Engine::Ref<DropDownSettingsPanel> self = this;
        _sequence.OnComplete([self] {
            auto* me = self.Get();
            if (!me) return;
            for (auto* toggle : {me->tapticToggle.Get(), me->soundsToggle.Get()})
                if (toggle) toggle->gameObject()->SetActive(false);
        });
    }
}

void DropdownInputFieldSaver::Start() {
    _dropdown = GetComponent<Engine::Dropdown>();
    if (auto* dropdown = _dropdown.Get()) {
        Engine::Ref<DropdownInputFieldSaver> self = this;
        _valueChanged = dropdown->onValueChanged.Subscribe([self](int index) {
            if (auto* me = self.Get()) me->OnValueChanged(index);
        });
    }
    std::string stored = Engine::PlayerPrefs::GetString(_prefKey, "");
    if (!stored.empty()) {
        std::string error;
        auto parsed = Engine::Json::FromJson<DropdownInputFieldSaverData>(stored, &error);
        if (parsed) {
            _values = std::move(*parsed);
        } else {
            // Unreadable data only empties the list in memory; the stored string stays until
            // SaveCurrentChoice overwrites it.
            Engine::Debug::LogWarning("DropdownInputFieldSaver: unreadable \"" + _prefKey + "\" read as empty: " + error);
            _values = {};
        }
    }
    if (auto* dropdown = _dropdown.Get()) dropdown->AddOptions(_values.Values);
}

void DropdownInputFieldSaver::OnValueChanged(int index) {
    auto* dropdown = _dropdown.Get();
    auto* field = _saveTextField.Get();
    if (!dropdown || !field || index < 0 || index >= static_cast<int>(dropdown->options.size())) return;
    field->SetText(dropdown->options[static_cast<size_t>(index)].text);
}

void DropdownInputFieldSaver::SaveCurrentChoice() {
    auto* field = _saveTextField.Get();
    if (!field || field->text().empty()) return;
    std::vector<std::string>& values = _values.Values;
    std::string text = field->text();
    // Removing the earlier copy first makes a repeated text the newest entry: with a, b, c stored,
    // saving a gives b, c, a.
    if (auto it = std::find(values.begin(), values.end(), text); it != values.end()) values.erase(it);
    values.push_back(text);
    // At least one entry is kept, so a zero or negative _saveCount still stores the text just
    // added. With a cap of 3, saving d to b, c, a drops b from the front.
    int cap = std::max(_saveCount, 1);
    if (static_cast<int>(values.size()) > cap) values.erase(values.begin(), values.end() - cap);
    Engine::PlayerPrefs::SetString(_prefKey, Engine::Json::ToJson(_values));
}

}  // namespace Tavrick::UI
