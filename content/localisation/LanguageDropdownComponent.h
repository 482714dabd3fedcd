#pragma once

#include <vector>

#include "content/localisation/POEditorLocalisationManager.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Sprite.h"
#include "framework/contracts/ILocalisationManager.h"
#include "framework/services/InjectService.h"

namespace Tavrick {

/// A drop-down of the older manager's offered languages; choosing one changes the manager's
/// language. The options are rebuilt each time the component is enabled.
class LanguageDropdownComponent : public Engine::Behaviour, public Injectable {
public:
    InjectService<Localisation::POEditorLocalisationManager> _poEditorLocalisationManager{this};
    Engine::Ref<Engine::Dropdown> dropdown;

    /// The handler of the drop-down's value change.
    void ValueChanged(int index);
    const std::vector<Localisation::Language>& AvailableLanguages() const { return _availableLanguages; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Localisation::Language> _availableLanguages;
    Engine::Subscription valueChanged_;
};

}  // namespace Tavrick
