#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/contracts/IIapManager.h"
#include "framework/contracts/ILocalisationManager.h"
#include "framework/services/InjectService.h"

namespace Engine {
class GameObject;
}
namespace Tavrick::UI {
class UniversalText;
}

namespace Tavrick::IAP {

class IAPProductButton;

/// A choice among subscription offers, each with its buy button and selection mark; the
/// description shows the chosen offer's trial days, price and period, and `Purchase` buys it.
class SubscriptionChecker : public Engine::Behaviour, public Injectable {
public:
    void Check(int index);
    void Purchase();

    InjectService<IIapManager> _iapManager{this};
    InjectService<Localisation::ILocalisationManager> _localisationManager{this};
    std::vector<Engine::Ref<IAPProductButton>> _buttonsIap;
    /// The selection mark of each offer, in the buttons' order.
    std::vector<Engine::Ref<Engine::GameObject>> _buttonsActiveGraphic;
    int _defaultChecked = 0;
    Engine::Ref<UI::UniversalText> _checkedDescription;
    int _checked = 0;

protected:
    void Start() override;
};

}  // namespace Tavrick::IAP
