/*
 * Subscribes to the wallet while enabled and rewrites the text when its own currency changes; a
 * change that names no currency is ignored.
 */
#include "economy/currency/counters/CurrencyCountText.h"

#include <string>

#include "framework/contracts/ICurrencyManager.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Currency {

void CurrencyCountText::OnEnable() {
    auto* wallet = ServiceLocator::Get<ICurrencyManager>();
    if (!wallet) return;
    Engine::Ref<CurrencyCountText> self = this;
    _balanceChanged = wallet->BalanceChanged().Subscribe([self](ICurrencyManager::OptionalCurrency changed, int) {
        auto* me = self.Get();
        if (me && changed && *changed == me->currency) me->ShowBalance();
    });
    // Changes made while the text was disabled were not heard, so the balance is read afresh here.
    ShowBalance();
}

void CurrencyCountText::ShowBalance() {
    if (auto* wallet = ServiceLocator::Get<ICurrencyManager>()) SetText(std::to_string(wallet->GetCurrency(currency)));
}

}  // namespace Tavrick::Currency
