#pragma once

#include <memory>

#include "economy/bonus/VipManagerConfig.h"
#include "engine/core/Event.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/saves/ISaveService.h"
#include "framework/services/InjectService.h"
#include "framework/services/ServiceWithConfig.h"

namespace Tavrick::Bonus {

class VipManager;

/// A currency bonus for a VIP player, at most once per configured number of hours, tested at
/// start and when the player becomes VIP. Loaded at start-up, bound under no key.
class VipHourlyBonus : public ServiceWithConfigOf<VipHourlyBonusConfig> {
public:
    void Load() override;
    /// Grants the bonus when the player is VIP and the interval has passed (one bonus however
    /// many intervals passed).
    void CheckStatus();
    const VipHourlySaveVO& SaveVO() const { return *_saveVO; }

    InjectService<VipManager> _vipManager{this};
    InjectService<Saves::ISaveService> _saveManager{this};
    InjectService<Currency::ICurrencyManager> _currencyManager{this};

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<VipHourlySaveVO> _saveVO = std::make_shared<VipHourlySaveVO>();
    Engine::Subscription _statusSubscription;
};

}  // namespace Tavrick::Bonus
