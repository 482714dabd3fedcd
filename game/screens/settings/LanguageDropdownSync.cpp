/*
 * Maps between language codes and drop-down positions by list index: enabling turns the configured
 * code into a selected option, and a player's choice turns its index back into a code for the
 * localisation service.
 */
#include "game/screens/settings/LanguageDropdownSync.h"

#include "content/localisation/LanguageDropdownComponent.h"
#include "content/localisation/POEditorLocalisationManager.h"
#include "engine/ui/Dropdown.h"
#include "framework/contracts/ILocalisationManager.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Game::Screens {

void LanguageDropdownSync::OnEnable() {
    auto* dropdown = GetComponent<Engine::Dropdown>();
    auto* component = GetComponent<LanguageDropdownComponent>();
    if (!dropdown || !component) return;
    if (auto* manager = ServiceLocator::Get<Localisation::POEditorLocalisationManager>(true))
        if (const Localisation::POEditorLocalisationConfig* config = manager->Config()) {
            const auto& languages = component->AvailableLanguages();
            // If the configured code is third in the list, option 2 is selected, without notifying
            // listeners; with no match the selection stays as it was.
            for (size_t i = 0; i < languages.size(); ++i)
                if (languages[i].code == config->AppLanguage)
                    dropdown->SetValueWithoutNotify(static_cast<int>(i));
        }
    // Reached even without a manager or config, so choices still get through; OnDisable drops it,
    // so re-enabling doesn't stack handlers.
    _valueChanged = dropdown->onValueChanged.Subscribe([this](int index) { Chosen(index); });
}

void LanguageDropdownSync::Chosen(int index) {
    auto* component = GetComponent<LanguageDropdownComponent>();
    if (!component) return;
    const auto& languages = component->AvailableLanguages();
    // With three languages only 0 to 2 pass; an empty list rejects every index.
    if (index < 0 || static_cast<size_t>(index) >= languages.size()) return;
    if (auto* texts = ServiceLocator::Get<Localisation::ILocalisationManager>(true))
        texts->SetCurrentLanguage(languages[static_cast<size_t>(index)].code);
}

}  // namespace Tavrick::Game::Screens
