#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/contracts/IIapManager.h"
#include "framework/contracts/ILocalisationManager.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::IAP {

class IAPProductButton;

/// A product's description: the translation of `textTag` with the product's price and period
/// name inserted, refreshed whenever its buy button is set up.
class IAPProductDescriptionText : public UI::UniversalText {
public:
    void Init();

    Engine::Ref<IAPProductButton> iapButton;
    std::string textTag;

protected:
    void Start() override;

private:
    Engine::Ref<IIapManager> _iapManager;
    Engine::Ref<Localisation::ILocalisationManager> _localisationManager;
    Engine::Subscription _inited;
};

}  // namespace Tavrick::IAP
