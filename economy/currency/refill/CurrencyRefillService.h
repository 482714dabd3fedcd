#pragma once

#include <memory>
#include <optional>
#include <set>

#include "economy/currency/refill/CurrencyRefillServiceConfig.h"
#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/saves/ISaveService.h"
#include "framework/services/InjectService.h"
#include "framework/services/ServiceWithConfig.h"

namespace Tavrick::Currency {

/// Refills the configured currencies by themselves up to a cap: one step of a fixed amount
/// every fixed number of minutes while the balance is below the cap, caught up after the game
/// was closed. Checks once a second; keeps each currency's last refill time in "CurrencyRefill".
class CurrencyRefillService : public ServiceWithConfigOf<CurrencyRefillServiceConfig> {
    TAVRICK_SERVICE_BIND(CurrencyRefillService)

public:
    using OptionalCurrency = std::optional<CURRENCY>;
    static constexpr const char* SaveKey = "CurrencyRefill";

    void Load() override;

    /// A row exists and the balance is below its cap.
    bool CanBeRefilled(OptionalCurrency currency);
    /// Time to the next step (negative when overdue); zero without a row or a past refill time.
    Engine::TimeSpan GetTimerForRefill(OptionalCurrency currency);
    /// Time until the cap is reached; zero without a row or a past refill time.
    Engine::TimeSpan GetTotalTimerForRefill(OptionalCurrency currency);
    /// The row's step amount; -1 without a row.
    int GetValueForRefill(OptionalCurrency currency);
    /// The row's cap; -1 without a row.
    int GetMaxRefillCount(OptionalCurrency currency);
    /// One pass of the once-a-second check.
    void CheckRefills();
    const CurrencyRefillServiceSaveVO& SaveVO() const { return *saveVO; }

    InjectService<ICurrencyManager> _currencyManager{this};
    InjectService<Saves::ISaveService> _saveManager{this};

    /// Raised after every check.
    Engine::Event<> TimerUpdatedEvent;

protected:
    void OnDestroy() override;

private:
    using Row = CurrencyRefillServiceConfig::CurrencyRefillConfig;

    Engine::Task<void> CheckRoutine();
    void OnBalanceDecreased(OptionalCurrency currency, int amount, int balanceBefore);
    void StartClock(OptionalCurrency currency);
    /// False for a row that cannot count time (an interval under one minute), logged once.
    bool IsUsable(size_t rowIndex, const Row& row);

    bool _readMe = false;
    std::shared_ptr<CurrencyRefillServiceSaveVO> saveVO = std::make_shared<CurrencyRefillServiceSaveVO>();
    Engine::Subscription _decreasedSubscription;
    std::set<size_t> _reportedRows;
};

}  // namespace Tavrick::Currency
