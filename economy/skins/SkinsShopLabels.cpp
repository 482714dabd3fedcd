/*
 * Two cell labels that stay empty of theme text until their SkinsShopElement raises InitedEvent
 * with the theme's name. Both find the cell and subscribe in Awake, so they must wake before the
 * cell is initialised to catch that event. A later event rewrites the text.
 */
#include "economy/skins/SkinsShopLabels.h"

#include "economy/skins/SkinsShopElement.h"
#include "economy/skins/SkinsShopService.h"
#include "engine/core/GameObject.h"
#include "framework/contracts/ILocalisationManager.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Skins {

void SkinsShopElementName::Awake() {
    UI::UniversalText::Awake();
    // A cell assigned beforehand is kept; otherwise the nearest one up the hierarchy is taken.
    if (!_skinsShopElement) _skinsShopElement = gameObject()->GetComponentInParent<SkinsShopElement>(true);
    _localisationManager = ServiceLocator::Get<Localisation::ILocalisationManager>();
    if (SkinsShopElement* cell = _skinsShopElement.Get())
        _inited = cell->InitedEvent.Subscribe([this](const std::string& name) {
            if (_localisationManager) SetText(_localisationManager->GetTranslation(name));
        });
}

void SkinsShopElementLevel::Awake() {
    UI::UniversalText::Awake();
    if (!_skinsShopElement) _skinsShopElement = gameObject()->GetComponentInParent<SkinsShopElement>(true);
    _skinsProgressUnlocker = ServiceLocator::Get<SkinsProgressUnlocker>();
    _localisationManager = ServiceLocator::Get<Localisation::ILocalisationManager>();
    if (SkinsShopElement* cell = _skinsShopElement.Get())
        _inited = cell->InitedEvent.Subscribe([this](const std::string& name) {
            // Without an unlocker the step is -1, as for a theme no step names, and the label then
            // ends in " -1".
            const int step = _skinsProgressUnlocker ? _skinsProgressUnlocker->GetStepIDForSkin(name) : -1;
            const std::string label = _localisationManager ? _localisationManager->GetTranslation("CompleteLevel") : "";
            SetText(label + " " + std::to_string(step));
        });
}

}  // namespace Tavrick::Skins
