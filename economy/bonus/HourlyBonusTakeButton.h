#pragma once

#include <string>

#include "economy/bonus/HourlyBonusManagerConfig.h"
#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/config/Constants.h"
#include "ui/widgets/ButtonClickListener.h"

namespace Engine {
class GameObject;
}
namespace Tavrick::Localisation {
class ILocalisationManager;
}
namespace Tavrick::UI {
class UniversalText;
}

namespace Tavrick::Bonus {

class HourlyBonusManager;

/// Shows one hourly bonus: the countdown while the player waits, the collect state while it is
/// ready; a click takes it.
class HourlyBonusTakeButton : public UI::ButtonClickListener {
public:
    void OnButtonClick() override;

    Engine::Ref<HourlyBonusManager> _hourlyBonusManager;
    Engine::Ref<Localisation::ILocalisationManager> _localisationManager;
    PLACE placement = PLACE::Loading;
    Engine::Ref<Engine::GameObject> TimerObject;
    Engine::Ref<UI::UniversalText> Timer;
    Engine::Ref<Engine::GameObject> CollectObject;
    /// The amount with the currency's name.
    Engine::Ref<UI::UniversalText> BonusValue;
    /// The bare amount.
    Engine::Ref<UI::UniversalText> BonusValueOnly;
    std::string HourlyBonusCode = "180m";
    /// Raised after a take of this button's code.
    Engine::Event<> BonusTaken;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowState(Engine::TimeSpan remaining);

    const HourlyBonus* _config = nullptr;
    std::string _bakedCurrencyLocalised;
    Engine::Subscription _readySubscription;
    Engine::Subscription _takenSubscription;
    Engine::Subscription _timerSubscription;
};

}  // namespace Tavrick::Bonus
