#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/bonus/HourlyBonusManagerConfig.h"
#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "framework/config/Constants.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/saves/ISaveService.h"
#include "framework/services/InjectService.h"
#include "framework/services/ServiceWithConfig.h"

namespace Tavrick::Bonus {

/// Repeating currency bonuses that the player collects by hand: each configured code becomes
/// ready a number of minutes after its last take. Ticks once a second and tells the take
/// buttons through its events. Bound under its own class.
class HourlyBonusManager : public ServiceWithConfigOf<HourlyBonusManagerConfig> {
    TAVRICK_SERVICE_BIND(HourlyBonusManager)

public:
    static constexpr const char* SaveKeyPrefix = "HourlyBonus";

    void Load() override;

    /// The first bonus with that code, or null.
    const HourlyBonus* GetBonusConfig(const std::string& code) const;
    std::optional<std::string> GetBonusCurrencyID(const std::string& code) const;
    /// 0 when the code is not configured.
    int GetBonusCurrencyValue(const std::string& code) const;
    bool IsBonusReady(const std::string& code) const;
    /// The waiting time left; zero when ready or unknown.
    Engine::TimeSpan GetTimer(const std::string& code) const;
    /// Grants the bonus when it is ready.
    void TakeBonus(PLACE placement, const std::string& code);
    /// One pass of the once-a-second tick.
    void UpdateTimer();
    /// The codes with a record, in configuration order.
    const std::vector<std::string>& Codes() const { return _codes; }

    InjectService<Currency::ICurrencyManager> _currencyManager{this};
    InjectService<Saves::ISaveService> _saveManager{this};

    Engine::Event<const std::string&> BonusReadyEvent;
    Engine::Event<const std::string&> BonusTakenEvent;
    Engine::Event<const std::string&> BonusStartTakeEvent;
    Engine::Event<const std::string&, Engine::TimeSpan> TimerUpdatedEvent;

private:
    Engine::Task<void> TickRoutine();
    /// The stored time of the last take: empty reads now, unreadable the earliest date.
    std::optional<Engine::DateTime> LastTake(const std::string& code) const;

    std::map<std::string, std::shared_ptr<HourlyBonusSaveVO>> _saves;
    std::map<std::string, bool> lastBonusReadyInvoked;
    std::vector<std::string> _codes;
};

}  // namespace Tavrick::Bonus
