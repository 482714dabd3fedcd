/*
 * Drives a small refill display from two sources, the refill service's timer event and the
 * wallet's balance event. Awake prepares the localised texts once, OnEnable subscribes and draws
 * the first state, and each event leads back to Refresh. Refresh reads the service anew every
 * time, so the component holds texts but no timing state of its own.
 */
#include "economy/currency/refill/CurrencyRefillTimer.h"

#include "economy/currency/refill/CurrencyRefillService.h"
#include "economy/timing/LocalDates.h"
#include "engine/core/GameObject.h"
#include "framework/config/EnumNames.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Currency {

void CurrencyRefillTimer::Awake() {
    // Must come first, since the lines below read the injected services.
    ResolveInjectedFields(true);
    Localisation::ILocalisationManager* texts = _localisationManager.Get();
    if (!texts) return;
    std::string prefix;
    if (ICurrencyManager* wallet = _currencyManager.Get()) prefix = wallet->GetCurrencyBonusPrefix(_currency).value_or("");
    // The {0} stays in the baked text until Refresh fills it. With the prefix "+" and a step of 5,
    // "+{0} " becomes "+5 ".
    _bakedCurrencyLocalized = prefix + "{0} " + texts->GetTranslation(std::string(EnumToString(_currency)));
    if (!_fullCurrencyLocalizationKey.empty())
        _bakedCurrencyFullLocalized = texts->GetTranslation(_fullCurrencyLocalizationKey);
    if (!_timerPrefixLocalizationKey.empty())
        _bakedTimerPrefixLocalized = texts->GetTranslation(_timerPrefixLocalizationKey);
}

void CurrencyRefillTimer::OnEnable() {
    // The callbacks capture this reference instead of a raw pointer and check it on each call, so
    // an event arriving after the component is gone does nothing.
    Engine::Ref<CurrencyRefillTimer> self = this;
    if (CurrencyRefillService* service = _currencyRefillService.Get())
        _timerSubscription = service->TimerUpdatedEvent.Subscribe([self] {
            if (auto* me = self.Get()) me->Refresh();
        });
    if (ICurrencyManager* wallet = _currencyManager.Get())
        _balanceSubscription =
            wallet->BalanceChanged().Subscribe([self](ICurrencyManager::OptionalCurrency currency, int) {
                if (auto* me = self.Get(); me && currency == me->_currency) me->Refresh();
            });
    // Draws the current state at once; otherwise old texts would stay until the next event.
    Refresh();
}

void CurrencyRefillTimer::OnDisable() {
    _timerSubscription.Reset();
    _balanceSubscription.Reset();
}

void CurrencyRefillTimer::Refresh() {
    CurrencyRefillService* service = _currencyRefillService.Get();
    if (!service) return;
    const Engine::TimeSpan span = service->GetTimerForRefill(_currency);
    const bool running = span.ticks > 0 && service->CanBeRefilled(_currency);
    if (auto* timer = _timerObject.Get()) timer->SetActive(running);
    if (auto* text = _timerText.Get())
        text->SetText(running ? _bakedTimerPrefixLocalized + " " + Economy::LocalDates::FormatCountdown(span)
                              : _bakedCurrencyFullLocalized);
    if (auto* value = _bonusValue.Get()) {
        // Works on a copy so that the baked text keeps its placeholder for the next refresh.
        std::string format = _bakedCurrencyLocalized;
        if (const size_t at = format.find("{0}"); at != std::string::npos)
            format.replace(at, 3, std::to_string(service->GetValueForRefill(_currency)));
        value->SetText(format);
    }
}

}  // namespace Tavrick::Currency
