#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Tavrick::UI {
class CurrencyPanel;
}
namespace Tavrick::Currency {
class ICurrencyManager;
}
namespace Tavrick::Effects::FlyCoins {
class IFlyUIElementEffect;
}

namespace Tavrick::Debuging {

/// The UI templates' demo: the currency panel's counter follows the reward flight of the
/// fly-elements effect among its children.
class TestDemoUITemplates : public Engine::Behaviour {
public:
    Engine::Ref<UI::CurrencyPanel> _currencyPanel;
    Engine::Ref<Engine::Object> _loader;
    Engine::Ref<Currency::ICurrencyManager> _currencyManager;
    Engine::Ref<Effects::FlyCoins::IFlyUIElementEffect> _flyUIElementsEffect;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnElementFlyComplete(int current, int total);

    Engine::Subscription _tweenComplete;
    Engine::Subscription _elementComplete;
};

}  // namespace Tavrick::Debuging
