#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Tavrick::Bonus {
class HourlyBonusTakeButton;
}
namespace Tavrick::Currency {
class CurrencyCounter;
class CurrencyCounterWaitingData;
class CurrencyFly;
}  // namespace Tavrick::Currency

namespace Tavrick::Game::Screens {

/// Carries a taken hourly bonus to the wallet's counter: the counter holds the old balance from
/// the moment the take starts, the bonus flies from the button to the counter, and the counter
/// counts up once the icons have landed. The take is written to the disk at once, so a bonus
/// the player saw arrive is never taken twice nor lost.
class HourlyBonusFlight : public Engine::Behaviour {
public:
    /// Seconds the counter counts up after the icons landed.
    static constexpr float kCountTime = 0.5f;
    /// Seconds from the take to the icons' landing.
    static constexpr float kFlyTime = 2.0f;

    Engine::Ref<Bonus::HourlyBonusTakeButton> button;
    Engine::Ref<Currency::CurrencyCounter> counter;
    Engine::Ref<Currency::CurrencyFly> fly;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTakeStarted();
    void OnTaken();
    void Land();

    std::shared_ptr<Currency::CurrencyCounterWaitingData> _waiting;
    Engine::Subscription _startSubscription;
    Engine::Subscription _takenSubscription;
    Engine::Subscription _landedSubscription;
};

}  // namespace Tavrick::Game::Screens
