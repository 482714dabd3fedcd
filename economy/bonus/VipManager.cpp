/*
 * Derives VIP status from the wallet's `Vip` balance and keeps no copy of it. Balance changes are
 * passed on as a yes-or-no event, while `IsUserVip` asks the wallet directly and answers false
 * without one.
 */
#include "economy/bonus/VipManager.h"

#include "engine/core/Debug.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Bonus {

void VipManager::Load() {
    Engine::Debug::Log("VipManager: Load", this);
    LoadServiceConfig();
    if (Currency::ICurrencyManager* wallet = _currencyManager.Get()) {
        Engine::Ref<VipManager> self = this;
        _balanceSubscription =
            wallet->BalanceChanged().Subscribe([self](Currency::ICurrencyManager::OptionalCurrency currency, int balance) {
                // Raised on each reported `Vip` balance, not only when the status flips: a change
                // from 2 to 1 reports true again.
                if (auto* me = self.Get(); me && currency == CURRENCY::Vip) me->VipStatusChangedEvent.Invoke(balance > 0);
            });
    }
    ServiceLoadingComplete();
}

void VipManager::OnDestroy() {
    _balanceSubscription.Reset();
    ServiceWithConfigOf<VipManagerConfig>::OnDestroy();
}

bool VipManager::IsUserVip() const {
    Currency::ICurrencyManager* wallet = _currencyManager.Get();
    return wallet && wallet->GetCurrency(CURRENCY::Vip) > 0;
}

void VipManager::Promote() {
    IPromoManager* promo = _promoManager.Get();
    if (!promo) promo = ServiceLocator::Get<IPromoManager>(true);
    if (promo && Config()) promo->ShowPromo(Config()->VipPromoID);
}

}  // namespace Tavrick::Bonus
