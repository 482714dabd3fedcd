#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/config/Constants.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/contracts/ILocalisationManager.h"
#include "framework/services/InjectService.h"

namespace Engine {
class GameObject;
}
namespace Tavrick::UI {
class UniversalText;
}

namespace Tavrick::Currency {

class CurrencyRefillService;

/// Shows the time to a currency's next refill step, or a localised text while it is full.
class CurrencyRefillTimer : public Engine::Behaviour, public Injectable {
public:
    InjectService<CurrencyRefillService> _currencyRefillService{this};
    InjectService<ICurrencyManager> _currencyManager{this};
    InjectService<Localisation::ILocalisationManager> _localisationManager{this};
    CURRENCY _currency = CURRENCY::Noads;
    /// Shown while a refill is running.
    Engine::Ref<Engine::GameObject> _timerObject;
    /// The time to the next step, or the full text.
    Engine::Ref<UI::UniversalText> _timerText;
    /// The amount of one step.
    Engine::Ref<UI::UniversalText> _bonusValue;
    std::string _fullCurrencyLocalizationKey = "Full";
    std::string _timerPrefixLocalizationKey;

    /// The texts baked when the timer was created.
    const std::string& BakedCurrencyLocalized() const { return _bakedCurrencyLocalized; }
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _bakedCurrencyLocalized;
    std::string _bakedCurrencyFullLocalized;
    std::string _bakedTimerPrefixLocalized;
    Engine::Subscription _timerSubscription;
    Engine::Subscription _balanceSubscription;
};

}  // namespace Tavrick::Currency
