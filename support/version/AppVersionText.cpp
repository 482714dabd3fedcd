/*
 * Sets the label once at start; without a localisation manager the key itself stands in for the
 * translation, as in "AppVersion: 1.2.0".
 */
#include "support/version/AppVersionText.h"

#include "engine/core/Application.h"
#include "framework/contracts/ILocalisationManager.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::UI {

void AppVersionText::Start() {
    _localisationManager = ServiceLocator::Get<Localisation::ILocalisationManager>(true);
    const std::string label =
        _localisationManager ? _localisationManager->GetTranslation("AppVersion") : std::string("AppVersion");
    SetText(label + ": " + Engine::Application::version());
}

}  // namespace Tavrick::UI
