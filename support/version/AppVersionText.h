#pragma once

#include "engine/core/Object.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Localisation {
class ILocalisationManager;
}

namespace Tavrick::UI {

/// A label with the translation of "AppVersion" and the application's version.
class AppVersionText : public UniversalText {
public:
    Engine::Ref<Localisation::ILocalisationManager> _localisationManager;

protected:
    void Start() override;
};

}  // namespace Tavrick::UI
