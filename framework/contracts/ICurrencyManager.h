#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/config/Constants.h"

namespace Engine {
class Prefab;
}

namespace Tavrick::Currency {

class CurrencyCounter;

/// The wallet. Every operation takes an optional currency: an absent one means "no currency"
/// and is refused or answered with a neutral result. Amounts and balances are 32-bit.
class ICurrencyManager {
public:
    using OptionalCurrency = std::optional<CURRENCY>;
    /// Identifies one per-currency observer for its removal.
    using ObserverId = uint64_t;

    virtual ~ICurrencyManager() = default;

    /// (currency, new balance), after every stored balance change.
    virtual Engine::Event<OptionalCurrency, int>& BalanceChanged() = 0;
    /// (currency, amount added, balance before), after `AddCurrency` stored a non-zero amount.
    virtual Engine::Event<OptionalCurrency, int, int>& BalanceIncreased() = 0;
    /// (currency, amount removed, balance before), after `RemoveCurrency` stored the removal.
    virtual Engine::Event<OptionalCurrency, int, int>& BalanceDecreased() = 0;
    /// (currency), when `RemoveCurrency` found the balance short.
    virtual Engine::Event<OptionalCurrency>& BalanceNotEnough() = 0;

    virtual void AddCurrency(OptionalCurrency currency, int value, REASON reason, const std::string& itemId,
                             PLACE place) = 0;
    /// The balance; -1 for an absent or unconfigured currency.
    virtual int GetCurrency(OptionalCurrency currency) = 0;
    /// Spends `value` when the balance covers it; false and no change otherwise.
    virtual bool RemoveCurrency(OptionalCurrency currency, int value, REASON reason,
                                const std::string& itemId, PLACE place) = 0;
    virtual void SetCurrencyBalance(OptionalCurrency currency, int value, REASON reason,
                                    const std::string& itemId, PLACE place) = 0;
    /// The configured bonus prefix; none for an absent or unconfigured currency.
    virtual std::optional<std::string> GetCurrencyBonusPrefix(OptionalCurrency currency) = 0;
    /// "Currency/" or "CurrencyBig/" + the member's name; "" when there is no icon.
    virtual std::string GetCurrencyIconAddress(OptionalCurrency currency, bool bigIcon) = 0;
    /// The built-in template at the icon address, or null.
    virtual Engine::Prefab* GetCurrencyIconPrefab(OptionalCurrency currency, bool bigIcon) = 0;
    /// Calls `callback` with the new balance after every change of that currency's balance.
    virtual ObserverId AddBalanceChangeObserver(OptionalCurrency currency,
                                                std::function<void(int)> callback) = 0;
    virtual void RemoveBalanceChangeObserver(OptionalCurrency currency, ObserverId observer) = 0;
    /// The counter of that currency bound last, or null.
    virtual CurrencyCounter* GetCurrentCounter(CURRENCY currency) = 0;
    virtual CurrencyCounter* GetCurrentCounter(OptionalCurrency currency) = 0;
    virtual void BindCounter(CurrencyCounter* counter) = 0;
    virtual void UnBindCounter(CurrencyCounter* counter) = 0;
    /// The configured currencies in configuration order.
    virtual std::vector<OptionalCurrency> GetAllCurrencyType() = 0;
};

}  // namespace Tavrick::Currency
