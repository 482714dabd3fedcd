/*
 * Ties one button to one bonus code of `HourlyBonusManager`. `Awake` looks up the configuration
 * and the currency's name, `OnEnable` subscribes and draws the current state, and from then on the
 * manager's events drive `ShowState`. The events carry the codes of all bonuses, so each callback
 * filters by its own. A click only asks the manager for the take; the manager decides whether it
 * is granted.
 */
#include "economy/bonus/HourlyBonusTakeButton.h"

#include "economy/bonus/HourlyBonusManager.h"
#include "economy/timing/LocalDates.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/contracts/ILocalisationManager.h"
#include "framework/services/ServiceLocator.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Bonus {

void HourlyBonusTakeButton::Awake() {
    if (HourlyBonusCode.empty()) Engine::Debug::LogError("HourlyBonusCode is Empty", this);
    _hourlyBonusManager = ServiceLocator::Get<HourlyBonusManager>();
    if (HourlyBonusManager* manager = _hourlyBonusManager.Get()) {
        // Points into the manager's configuration and is not owned. It stays null for an unknown
        // code, and the later methods test it for that.
        _config = manager->GetBonusConfig(HourlyBonusCode);
        if (!_config)
            Engine::Debug::LogError("HourlyBonusTakeButton: no hourly bonus is configured with the code " +
                                        HourlyBonusCode + "; the button shows nothing",
                                    this);
    }
    _localisationManager = ServiceLocator::Get<Localisation::ILocalisationManager>(true);
    // The name is translated once here and reused by `ShowState`, which may run every second.
    if (_config && _localisationManager)
        _bakedCurrencyLocalised = _localisationManager->GetTranslation(_config->BonusCurrencyID);
}

void HourlyBonusTakeButton::OnEnable() {
    _hourlyBonusManager = ServiceLocator::Get<HourlyBonusManager>();
    HourlyBonusManager* manager = _hourlyBonusManager.Get();
    if (!manager) return;
    Engine::Ref<HourlyBonusTakeButton> self = this;
    _readySubscription = manager->BonusReadyEvent.Subscribe([self](const std::string& code) {
        // An empty span means no waiting time, so this shows the collect state.
        if (auto* me = self.Get(); me && code == me->HourlyBonusCode) me->ShowState({});
    });
    _takenSubscription = manager->BonusTakenEvent.Subscribe([self](const std::string& code) {
        // Only passes the take on; the display returns to the countdown with the next
        // `TimerUpdatedEvent`.
        if (auto* me = self.Get(); me && code == me->HourlyBonusCode) me->BonusTaken.Invoke();
    });
    _timerSubscription =
        manager->TimerUpdatedEvent.Subscribe([self](const std::string& code, Engine::TimeSpan remaining) {
            if (auto* me = self.Get(); me && code == me->HourlyBonusCode) me->ShowState(remaining);
        });
    // Draws at once instead of waiting for the next tick. `GetTimer` logs an error for an unknown
    // code, so it is not asked without a configuration.
    ShowState(_config ? manager->GetTimer(HourlyBonusCode) : Engine::TimeSpan{});
}

// Dropping the subscriptions stops updates while the button is disabled; `OnEnable` makes new
// ones.
void HourlyBonusTakeButton::OnDisable() {
    _readySubscription.Reset();
    _takenSubscription.Reset();
    _timerSubscription.Reset();
}

void HourlyBonusTakeButton::ShowState(Engine::TimeSpan remaining) {
    // A code without a configuration has nothing to show: neither state.
    if (!_config) {
        if (auto* timer = TimerObject.Get()) timer->SetActive(false);
        if (auto* collect = CollectObject.Get()) collect->SetActive(false);
        return;
    }
    // Exactly one of the two objects is shown: 1 tick left still counts as waiting, 0 as ready.
    const bool waiting = remaining.ticks > 0;
    if (auto* timer = TimerObject.Get()) timer->SetActive(waiting);
    if (auto* collect = CollectObject.Get()) collect->SetActive(!waiting);
    if (waiting)
        if (auto* text = Timer.Get()) text->SetText(Economy::LocalDates::FormatCountdown(remaining));
    const std::string amount = std::to_string(_config->BonusCurrencyValue);
    if (auto* text = BonusValue.Get()) text->SetText(amount + " " + _bakedCurrencyLocalised);
    if (auto* text = BonusValueOnly.Get()) text->SetText(amount);
}

void HourlyBonusTakeButton::OnButtonClick() {
    UI::ButtonClickListener::OnButtonClick();
    // No readiness check is needed here, since `TakeBonus` refuses a bonus that is still waiting.
    if (HourlyBonusManager* manager = ServiceLocator::Get<HourlyBonusManager>()) manager->TakeBonus(placement, HourlyBonusCode);
}

}  // namespace Tavrick::Bonus
