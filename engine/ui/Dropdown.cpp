#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine {

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::Set(int value, bool notify) {
    // An empty list has only the value 0.
    int v = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    if (v == value_) return;
    value_ = v;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.emplace_back(t);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& list) {
    options.insert(options.end(), list.begin(), list.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const OptionData* shown = value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[value_] : nullptr;
    if (Text* caption = captionText.Get()) caption->SetText(shown ? shown->text : std::string{});
    if (Image* img = captionImage.Get()) {
        img->SetSprite(shown ? shown->image.Get() : nullptr);
        img->SetEnabled(shown && shown->image);
    }
}

void Dropdown::Show() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    expanded_ = true;
}

void Dropdown::Hide() { expanded_ = false; }

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    if (expanded_) Hide();
    else Show();
}

void Dropdown::Start() { RefreshShownValue(); }

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    expanded_ = false;
}

}  // namespace Engine
