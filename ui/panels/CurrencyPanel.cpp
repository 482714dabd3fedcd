/*
 * Turns the balance events of one currency into the number on a label. An event for that currency
 * stores the amounts before and after, then the label either jumps, counts with a tween, or waits
 * for UpdateFromFly. Subscriptions last from OnEnable to OnDisable, and Start shows the balance
 * read from the wallet, or the initial zero without one.
 */
#include "ui/panels/CurrencyPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tweens.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::UI {

void CurrencyPanel::OnEnable() {
    auto* wallet = _currencyManager.Get();
    if (!wallet) return;
    Engine::Ref<CurrencyPanel> self = this;
    _subscriptions += wallet->BalanceIncreased().Subscribe([self](auto currency, int added, int before) {
        if (auto* me = self.Get()) me->OnBalanceIncreased(currency, added, before);
    });
    _subscriptions += wallet->BalanceDecreased().Subscribe([self](auto currency, int removed, int before) {
        if (auto* me = self.Get()) me->OnBalanceDecrease(currency, removed, before);
    });
}

void CurrencyPanel::Start() {
    if (auto* wallet = _currencyManager.Get()) _currentCurrencyAmount = wallet->GetCurrency(_currency);
    UpdateText(_currentCurrencyAmount);
}

// The cap affects only the text: with the default limit a balance of 12000 reads 9999 while the
// stored amounts stay exact.
void CurrencyPanel::UpdateText(int value) {
    if (auto* label = _label.Get()) label->SetText(_postFix + std::to_string(std::min(value, _maxCurrencyAmountToShow)));
}

void CurrencyPanel::OnBalanceIncreased(Currency::ICurrencyManager::OptionalCurrency currency, int added, int before) {
    if (currency != _currency) return;
    _currentCurrencyAmount = before + added;
    _currentAmount = before;
    _currencyAddedAmount = added;
    _currencyAddedActualAmount = before;
    // While flights drive the label, the new total is only stored here; the text moves when
    // progress arrives.
    if (!_updateFromFlyElements) UpdateInternal();
}

// Flight mode is not consulted here: UpdateFromFly only adds to a starting amount, so a decrease
// updates the label itself.
void CurrencyPanel::OnBalanceDecrease(Currency::ICurrencyManager::OptionalCurrency currency, int removed, int before) {
    if (currency != _currency) return;
    _currentCurrencyAmount = before - removed;
    _currentAmount = before;
    UpdateInternal();
}

void CurrencyPanel::UpdateInternal() {
    if (_tweenCounterChange) TweenUpdateText(_currentCurrencyAmount);
    else UpdateText(_currentCurrencyAmount);
}

void CurrencyPanel::TweenUpdateText(int value) {
    // A change during a running count replaces it: two tweens would fight over the label.
    _tween.Kill();
    Engine::Ref<CurrencyPanel> self = this;
    _tween = Engine::Tweens::Float(static_cast<float>(_currentAmount), static_cast<float>(value), _counterChangeDuration,
                                   [self](float v) {
                                       if (auto* me = self.Get()) me->UpdateText(static_cast<int>(std::floor(v)));
                                   })
                 .SetTarget(this)
                 .OnComplete([self, value] {
                     if (auto* me = self.Get()) me->_currentCurrencyAmount = value;
                 });
}

void CurrencyPanel::UpdateFromFly(float progress) {
    if (!_updateFromFlyElements) return;
    progress = std::clamp(progress, 0.0f, 1.0f);
    // Halves go to the even neighbour.
    int arrived = static_cast<int>(std::nearbyint(static_cast<double>(progress) * _currencyAddedAmount));
    // With 100 before and 5 added, progress 0.5 gives 2.5, rounded to 2, so the label reads 102;
    // progress 1 reads 105.
    UpdateText(_currencyAddedActualAmount + arrived);
}

}  // namespace Tavrick::UI
