#pragma once

#include "economy/bonus/VipManagerConfig.h"
#include "engine/core/Event.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/contracts/IPromoManager.h"
#include "framework/services/InjectService.h"
#include "framework/services/ServiceWithConfig.h"

namespace Tavrick::Bonus {

/// The player's VIP status, carried by the wallet as the balance of `Vip` (above zero: VIP).
/// Bound under its own class.
class VipManager : public ServiceWithConfigOf<VipManagerConfig> {
    TAVRICK_SERVICE_BIND(VipManager)

public:
    void Load() override;

    /// Asked afresh from the wallet at every call.
    bool IsUserVip() const;
    /// Opens the VIP promotion when a promotion service is bound; nothing otherwise.
    void Promote();

    InjectService<Currency::ICurrencyManager> _currencyManager{this};
    InjectService<IPromoManager> _promoManager{this};

    /// At every new `Vip` balance: whether it is above zero.
    Engine::Event<bool> VipStatusChangedEvent;

protected:
    void OnDestroy() override;

private:
    Engine::Subscription _balanceSubscription;
};

}  // namespace Tavrick::Bonus
