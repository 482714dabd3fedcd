/*
 * Offers the configured languages in a drop-down while the component is enabled and passes the
 * user's choice to the localisation manager. The position of an option is also its index in
 * _availableLanguages, so both are rebuilt together from the same list.
 */
#include "content/localisation/LanguageDropdownComponent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick {

void LanguageDropdownComponent::OnEnable() {
    ServiceLocator::ResolveServicesInComponent(this);
    // A drop-down on the same object takes precedence over the one already set in the field.
    if (auto* own = gameObject()->GetComponent<Engine::Dropdown>()) dropdown = own;
    _availableLanguages.clear();
    if (!dropdown) return;
    dropdown->ClearOptions();
    if (Localisation::POEditorLocalisationManager* manager = _poEditorLocalisationManager.Get())
        if (const Localisation::POEditorLocalisationConfig* config = manager->Config()) {
            const auto& offered = config->AvailableAppLanguages;
            for (const Localisation::Language& language : config->Languages) {
                // The order comes from Languages; AvailableAppLanguages only filters it. A
                // repeated code is offered once, under its first name.
                if (std::find(offered.begin(), offered.end(), language.code) == offered.end()) continue;
                const bool kept = std::any_of(_availableLanguages.begin(), _availableLanguages.end(),
                                              [&](const Localisation::Language& l) { return l.code == language.code; });
                if (!kept) _availableLanguages.push_back(language);
            }
        }
    std::vector<std::string> names;
    for (const Localisation::Language& language : _availableLanguages) names.push_back(language.name);
    dropdown->AddOptions(names);
    valueChanged_ = dropdown->onValueChanged.Subscribe([this](int index) { ValueChanged(index); });
}

void LanguageDropdownComponent::OnDisable() {
    // Only our own listener goes: others that the scene added stay.
    valueChanged_.Reset();
}

void LanguageDropdownComponent::ValueChanged(int index) {
    Localisation::POEditorLocalisationManager* manager = _poEditorLocalisationManager.Get();
    // Indexes outside the list are ignored, as happens with any index when no manager or
    // configuration supplied languages.
    if (!manager || index < 0 || static_cast<size_t>(index) >= _availableLanguages.size()) return;
    manager->ChangeApplicationLanguage(_availableLanguages[static_cast<size_t>(index)].code);
}

}  // namespace Tavrick
