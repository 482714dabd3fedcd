#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "economy/currency/wallet/CurrencyServiceConfig.h"
#include "engine/core/Event.h"
#include "framework/config/Constants.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/saves/ISaveService.h"
#include "framework/saves/ISaveable.h"
#include "framework/services/InjectService.h"
#include "framework/services/ServiceWithConfig.h"

namespace Tavrick::Currency {

/// The wallet: one balance per configured currency, the one place through which the game adds,
/// spends and reads currencies. Saved as its own member "Currencies" of the save document.
///
/// Balances never go below 0 nor above the 32-bit maximum: negative amounts are refused and
/// sums saturate, each with an error line. The save names every balance beside its value, so
/// reordering the configuration never moves a balance to another currency.
class CurrencyService : public ServiceWithConfigOf<CurrencyServiceConfig>,
                        public ICurrencyManager,
                        public Saves::ISaveable {
    TAVRICK_SERVICE_BIND(ICurrencyManager)

public:
    static constexpr std::string_view SAVE_ID = "Currencies";
    static constexpr std::string_view CURRENCY_VALUES = "currency_values";
    /// The configured ids of the saved balances, in the order of "currency_values".
    static constexpr std::string_view CURRENCY_NAMES = "currency_names";

    void Load() override;

    Engine::Event<OptionalCurrency, int>& BalanceChanged() override { return _balanceChanged; }
    Engine::Event<OptionalCurrency, int, int>& BalanceIncreased() override { return _balanceIncreased; }
    Engine::Event<OptionalCurrency, int, int>& BalanceDecreased() override { return _balanceDecreased; }
    Engine::Event<OptionalCurrency>& BalanceNotEnough() override { return _balanceNotEnough; }

    void AddCurrency(OptionalCurrency currency, int value, REASON reason, const std::string& itemId,
                     PLACE place) override;
    int GetCurrency(OptionalCurrency currency) override;
    bool RemoveCurrency(OptionalCurrency currency, int value, REASON reason, const std::string& itemId,
                        PLACE place) override;
    void SetCurrencyBalance(OptionalCurrency currency, int value, REASON reason, const std::string& itemId,
                            PLACE place) override;
    std::optional<std::string> GetCurrencyBonusPrefix(OptionalCurrency currency) override;
    std::string GetCurrencyIconAddress(OptionalCurrency currency, bool bigIcon) override;
    Engine::Prefab* GetCurrencyIconPrefab(OptionalCurrency currency, bool bigIcon) override;
    ObserverId AddBalanceChangeObserver(OptionalCurrency currency, std::function<void(int)> callback) override;
    void RemoveBalanceChangeObserver(OptionalCurrency currency, ObserverId observer) override;
    CurrencyCounter* GetCurrentCounter(CURRENCY currency) override;
    CurrencyCounter* GetCurrentCounter(OptionalCurrency currency) override;
    void BindCounter(CurrencyCounter* counter) override;
    void UnBindCounter(CurrencyCounter* counter) override;
    std::vector<OptionalCurrency> GetAllCurrencyType() override;

    std::string SaveId() const override { return std::string(SAVE_ID); }
    Engine::Json::OrderedValue Save() override;

    /// Whether the last load found the member "Currencies" in the save (a returning player).
    bool LoadedFromSave() const { return _loadedFromSave; }
    /// The balances in configuration order (empty before the load).
    const std::vector<int>& Balances() const { return _currencyValues; }

    /// Whether observers of a currency are held (its table entry exists).
    bool HasObserverEntry(OptionalCurrency currency) const { return _currencyAction.count(currency) != 0; }

private:
    struct Observer {
        ObserverId id;  // 0 once removed during a notice; dropped after it
        std::function<void(int)> callback;
    };
    /// A saved balance whose name the configuration no longer has: kept and written back.
    struct KeptBalance {
        std::string name;
        int value;
    };

    /// The slot of a currency (the last entry that names it), or -1: an unconfigured present
    /// currency logs its name.
    int GetCurrencyIndex(OptionalCurrency currency) const;
    /// Whether the slot exists; a failing check logs the slot as a number.
    bool IsCurrencyConfigured(int index) const;
    /// Both of the above: the slot of a configured currency, or -1 with the errors.
    int ConfiguredIndex(OptionalCurrency currency) const;
    /// Stores the value, raises `BalanceChanged`, calls the currency's observers, asks for a save.
    void SetBalanceValue(OptionalCurrency currency, int index, int value);
    void BuildCurrencyIndex();
    void DropRemovedObservers();
    void RestoreFromSave(const Engine::Json::Value& member);
    bool RefuseNegative(const char* operation, OptionalCurrency currency, int value) const;

    InjectService<Analytics::IAnalyticsManager> _analyticsManager{this};
    InjectService<Saves::ISaveService> _saveManager{this};
    Engine::Event<OptionalCurrency, int> _balanceChanged;
    Engine::Event<OptionalCurrency, int, int> _balanceIncreased;
    Engine::Event<OptionalCurrency, int, int> _balanceDecreased;
    Engine::Event<OptionalCurrency> _balanceNotEnough;
    bool _readMe = false;
    std::vector<int> _currencyValues;
    std::map<OptionalCurrency, std::vector<std::shared_ptr<Observer>>> _currencyAction;
    std::map<CURRENCY, std::vector<Engine::Ref<CurrencyCounter>>> counters;
    std::optional<std::vector<OptionalCurrency>> _allCurrencies;

    /// Per configuration entry, its `UniqueID` converted once at load.
    std::vector<OptionalCurrency> _entryCurrencies;
    /// Per `CURRENCY` member (in declaration order), its slot or -1.
    std::array<int, std::size(EnumTraits<CURRENCY>::members)> _slotOfMember{};
    std::vector<KeptBalance> _keptBalances;
    ObserverId _nextObserverId = 0;
    int _notifyDepth = 0;
    bool _loadedFromSave = false;
};

}  // namespace Tavrick::Currency
