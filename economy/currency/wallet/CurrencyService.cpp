/*
 * Holds the balances in slots that follow the configured currency list. Load fills the slots with
 * defaults, lays the saved values over them and then reports completion; later changes all go
 * through SetBalanceValue, which notifies listeners and may ask for a save. Calls that take a
 * currency reach its slot through the table made by BuildCurrencyIndex, so balances are usable
 * only after Load. Save writes values and names as parallel lists, which RestoreFromSave reads
 * back. The class also keeps observer lists that may change during a notice, and the counters
 * bound to each currency.
 */
#include "economy/currency/wallet/CurrencyService.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "economy/currency/counters/CurrencyCounter.h"
#include "engine/core/Debug.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "framework/config/ConstantsConvert.h"

namespace Tavrick::Currency {

namespace {

constexpr int kMaxBalance = std::numeric_limits<int>::max();

std::string NameOf(ICurrencyManager::OptionalCurrency currency) {
    return currency ? EnumToString(*currency) : std::string();
}

/// The position of a member in the enumeration's list, or -1.
int MemberIndex(CURRENCY currency) {
    int i = 0;
    for (const auto& member : EnumMembers<CURRENCY>()) {
        if (member.value == currency) return i;
        ++i;
    }
    return -1;
}

/// A saved balance: a whole number within 0 .. the 32-bit maximum. Anything else is refused
/// (`why` says how), so a corrupt element never becomes a balance.
std::optional<int> SavedBalance(const Engine::Json::Value& element, std::string& why) {
    // The checks run from type to range, and the first that fails sets the reason. For example 5
    // and 5.0 both give 5, while 5.5, -1 and 2147483648 are refused.
    if (!element.is_number()) {
        why = "not a number";
        return std::nullopt;
    }
    // Compared as a double first: every 32-bit value is exact there, and larger integers only
    // need to be told apart from the range.
    double d = element.is_number_unsigned()   ? static_cast<double>(element.get<uint64_t>())
               : element.is_number_integer() ? static_cast<double>(element.get<int64_t>())
                                             : element.get<double>();
    if (!std::isfinite(d) || std::floor(d) != d) {
        why = "not a whole number";
        return std::nullopt;
    }
    if (d < 0) {
        why = "below 0";
        return std::nullopt;
    }
    // The range must be checked before the cast below, because converting a double that does not
    // fit an int is undefined behaviour.
    if (d > static_cast<double>(kMaxBalance)) {
        why = "above the 32-bit maximum";
        return std::nullopt;
    }
    return static_cast<int>(d);
}

bool SameIdIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (detail::AsciiLower(a[i]) != detail::AsciiLower(b[i])) return false;
    return true;
}

}  // namespace

// ---- load and save -----------------------------------------------------------------------

void CurrencyService::Load() {
    Engine::Debug::Log("CurrencyService Load", this);
    // Observers added before a load are discarded here and have to be added again afterwards;
    // subscriptions to the balance events are not touched.
    _currencyAction.clear();
    LoadServiceConfig();
    if (auto* saves = _saveManager.Get()) saves->Register(this);
    // Needs the configuration loaded above, and must run before the analytics loop at the end,
    // which reads the tables it builds.
    BuildCurrencyIndex();

    const auto& entries = Config()->CurrencyTypes;
    // Each slot starts from its default, so a currency that the save does not mention, or mentions
    // with an unusable value, still has a balance. A default of 100 stays 100, and one of -5
    // becomes 0.
    _currencyValues.assign(entries.size(), 0);
    for (size_t i = 0; i < entries.size(); ++i) {
        int value = entries[i].DefaultValue;
        if (value < 0) {
            Engine::Debug::LogError("CurrencyService: default value of " + entries[i].UniqueID + " is below 0 (" +
                                        std::to_string(value) + "), 0 used",
                                    this);
            value = 0;
        }
        _currencyValues[i] = value;
    }
    // Emptied before the restore, which only appends; a second load would otherwise write the same
    // kept balances twice.
    _keptBalances.clear();

    std::optional<Engine::Json::Value> member;
    if (auto* saves = _saveManager.Get()) member = saves->LoadSave(std::string(SAVE_ID));
    _loadedFromSave = member.has_value();
    if (member) {
        RestoreFromSave(*member);
        Engine::Debug::Log("CurrencyService currencyValues loaded from save", this);
    } else {
        Engine::Debug::Log("CurrencyService currencyValues is not saved. recreating", this);
    }
    // Called after the restore, so code that reads balances from this point on gets the saved
    // values and not the defaults.
    ServiceLoadingComplete();

    if (auto* analytics = _analyticsManager.Get())
        for (size_t i = 0; i < entries.size(); ++i) {
            // An id that names no currency is reported with -1. When two entries name the same
            // currency, both report the balance of the last one, because GetCurrency looks up by
            // currency and not by entry.
            OptionalCurrency currency = _entryCurrencies[i];
            analytics->ResourcesBalance(currency, currency ? GetCurrency(currency) : -1);
        }
}

// Builds two tables: entry to currency, and currency to slot. With ids A, B, A the currency A
// leads to slot 2 and B to slot 1; slot 0 is still loaded and saved but no lookup by currency
// reaches it.
void CurrencyService::BuildCurrencyIndex() {
    const auto& entries = Config()->CurrencyTypes;
    _entryCurrencies.clear();
    // Slot 0 is a real slot, so members without an entry are marked with -1.
    _slotOfMember.fill(-1);
    for (size_t i = 0; i < entries.size(); ++i) {
        OptionalCurrency currency;
        if (!entries[i].UniqueID.empty()) currency = ConstantsConvert::StringToCurrency(entries[i].UniqueID);
        // Added even when empty, so that positions here match those in CurrencyTypes.
        _entryCurrencies.push_back(currency);
        // The last entry naming a currency holds its balance; an earlier one keeps a slot.
        if (currency) _slotOfMember[static_cast<size_t>(MemberIndex(*currency))] = static_cast<int>(i);
    }
}

// Overwrites only the slots for which the save has a usable value, so the defaults must already be
// in place.
void CurrencyService::RestoreFromSave(const Engine::Json::Value& member) {
    auto valuesIt = member.is_object() ? member.find(CURRENCY_VALUES) : member.end();
    // The object test comes first, so valuesIt is dereferenced only when it points at a real
    // element.
    if (!member.is_object() || valuesIt == member.end() || !valuesIt->is_array()) {
        Engine::Debug::LogError("CurrencyService: saved member has no list \"currency_values\", defaults kept", this);
        return;
    }
    const Engine::Json::Value& values = *valuesIt;
    const auto& entries = Config()->CurrencyTypes;

    // A save with names is restored by name; one without (or with an unusable list) by position.
    const Engine::Json::Value* names = nullptr;
    if (auto namesIt = member.find(CURRENCY_NAMES); namesIt != member.end()) {
        // The loop below reads name i as a string for each value i, so one missing or non-string
        // name rules out the whole list of names.
        bool usable = namesIt->is_array() && namesIt->size() == values.size() &&
                      std::all_of(namesIt->begin(), namesIt->end(), [](const auto& n) { return n.is_string(); });
        if (usable) names = &*namesIt;
        else Engine::Debug::LogError("CurrencyService: saved \"currency_names\" do not match the values, restored by position", this);
    }

    // Marks the slots already claimed, so repeated names fill repeated entries in order. With two
    // entries of one id, the first two saved values of that name go to those slots and a third is
    // kept aside.
    std::vector<bool> taken(entries.size(), false);
    for (size_t i = 0; i < values.size(); ++i) {
        std::string why;
        std::optional<int> value = SavedBalance(values[i], why);
        std::string name = names ? (*names)[i].get<std::string>() : std::string();
        int slot = -1;
        if (!names) {
            // By position, values beyond the configured entries find no slot and are ignored: of
            // three saved values with two entries, the third is not used.
            if (i < entries.size()) slot = static_cast<int>(i);
        } else {
            for (size_t k = 0; k < entries.size() && slot < 0; ++k)
                if (!taken[k] && SameIdIgnoringCase(entries[k].UniqueID, name)) slot = static_cast<int>(k);
        }
        if (!value) {
            Engine::Debug::LogError("CurrencyService: saved balance " + std::to_string(i) + " (" +
                                        Engine::LogExcerpt(name, 64) + ") is " + why + ", " +
                                        (slot >= 0 ? "default kept" : "dropped"),
                                    this);
            // The slot counts as claimed although its value was refused, so a later value with the
            // same name cannot take its place.
            if (slot >= 0) taken[static_cast<size_t>(slot)] = true;
            continue;
        }
        if (slot >= 0) {
            taken[static_cast<size_t>(slot)] = true;
            _currencyValues[static_cast<size_t>(slot)] = *value;
        } else if (names) {
            // The configuration no longer names it: kept, and written back after the others.
            _keptBalances.push_back({name, *value});
        }
    }
}

// Writes two lists of equal length, where name i belongs to value i; RestoreFromSave turns to
// positions when the lengths differ.
Engine::Json::OrderedValue CurrencyService::Save() {
    Engine::Json::OrderedValue values = Engine::Json::OrderedValue::array();
    Engine::Json::OrderedValue names = Engine::Json::OrderedValue::array();
    const auto* config = Config();
    for (size_t i = 0; i < _currencyValues.size(); ++i) {
        values.push_back(_currencyValues[i]);
        // An empty name fills the place when there is no entry for the slot, which keeps the two
        // lists aligned.
        names.push_back(config && i < config->CurrencyTypes.size() ? config->CurrencyTypes[i].UniqueID : std::string());
    }
    // Kept balances go last so that configured ones hold their positions. With three slots and one
    // kept balance, the lists have four elements and the first three still match slots 0 to 2.
    for (const KeptBalance& kept : _keptBalances) {
        values.push_back(kept.value);
        names.push_back(kept.name);
    }
    Engine::Json::OrderedValue member = Engine::Json::OrderedValue::object();
    member[std::string(CURRENCY_VALUES)] = std::move(values);
    member[std::string(CURRENCY_NAMES)] = std::move(names);
    return member;
}

// ---- index -------------------------------------------------------------------------------

int CurrencyService::GetCurrencyIndex(OptionalCurrency currency) const {
    // An absent currency gives -1 without a log line from here, unlike a present one that has no
    // entry.
    if (!currency) return -1;
    int member = MemberIndex(*currency);
    int slot = member >= 0 ? _slotOfMember[static_cast<size_t>(member)] : -1;
    if (slot < 0) Engine::Debug::LogError("CurrencyService: no currency configured with key " + NameOf(currency), this);
    return slot;
}

bool CurrencyService::IsCurrencyConfigured(int index) const {
    // Before the load the slot table is filled with zeros, so a lookup can return slot 0;
    // comparing with the still empty balance list refuses it.
    if (index >= 0 && static_cast<size_t>(index) < _currencyValues.size()) return true;
    Engine::Debug::LogError("CurrencyService: no currency configured with key " + std::to_string(index), this);
    return false;
}

int CurrencyService::ConfiguredIndex(OptionalCurrency currency) const {
    int index = GetCurrencyIndex(currency);
    return IsCurrencyConfigured(index) ? index : -1;
}

// ---- balances ----------------------------------------------------------------------------

int CurrencyService::GetCurrency(OptionalCurrency currency) {
    // The -1 returned for an absent or unconfigured currency lies outside the valid range, so
    // callers can tell it from an empty balance of 0.
    if (!currency) return -1;
    int index = ConfiguredIndex(currency);
    return index < 0 ? -1 : _currencyValues[static_cast<size_t>(index)];
}

// Returns true when the value was refused, so the caller must stop. Zero passes.
bool CurrencyService::RefuseNegative(const char* operation, OptionalCurrency currency, int value) const {
    if (value >= 0) return false;
    Engine::Debug::LogError(std::string("CurrencyService: ") + operation + ": negative value refused: " +
                                NameOf(currency) + " " + std::to_string(value),
                            this);
    return true;
}

// Raises BalanceChanged and calls the observers first, through SetBalanceValue, and raises
// BalanceIncreased after that. Zero, negative, absent and unconfigured input ends the call before
// anything changes.
void CurrencyService::AddCurrency(OptionalCurrency currency, int value, REASON reason, const std::string& itemId,
                                  PLACE place) {
    if (value == 0) {
        Engine::Debug::LogWarning("CurrencyService: AddCurrency: value == 0", this);
        return;
    }
    if (!currency) {
        Engine::Debug::LogWarning("CurrencyService: AddCurrency: currencyType is null", this);
        return;
    }
    if (RefuseNegative("AddCurrency", currency, value)) return;
    int index = ConfiguredIndex(currency);
    if (index < 0) return;
    int before = _currencyValues[static_cast<size_t>(index)];
    // Summed in 64 bits because two large ints could overflow before the limit is checked.
    int64_t sum = int64_t{before} + value;
    if (sum > kMaxBalance) {
        Engine::Debug::LogError("CurrencyService: AddCurrency: " + NameOf(currency) + " saturates at " +
                                    std::to_string(kMaxBalance) + " (" + std::to_string(before) + " + " +
                                    std::to_string(value) + ")",
                                this);
        sum = kMaxBalance;
        if (before == kMaxBalance) return;  // nothing to add: no change, no event
    }
    // The events and analytics get the amount that really arrived. With 2147483640 in the wallet,
    // adding 10 stops at 2147483647 and reports 7.
    int added = static_cast<int>(sum - before);
    SetBalanceValue(currency, index, static_cast<int>(sum));
    _balanceIncreased.Invoke(currency, added, before);
    // The final balance is read again because a listener may have changed it since the new value
    // was stored.
    if (auto* analytics = _analyticsManager.Get())
        analytics->ResourceAdd(currency, added, itemId, EnumToString(reason), place, GetCurrency(currency));
}

bool CurrencyService::RemoveCurrency(OptionalCurrency currency, int value, REASON reason, const std::string& itemId,
                                     PLACE place) {
    if (!currency) return false;
    if (RefuseNegative("RemoveCurrency", currency, value)) return false;
    int before = GetCurrency(currency);
    // An unconfigured currency reads as -1, which is below any value that got this far, so it ends
    // here even for a value of 0.
    if (before < value) {
        _balanceNotEnough.Invoke(currency);
        return false;
    }
    // A balance of 0 or more covers the value, so the currency is configured here.
    SetBalanceValue(currency, ConfiguredIndex(currency), before - value);
    // The last argument is the balance before the removal: spending 30 of 100 sends 30 and 100,
    // while BalanceChanged has already sent 70.
    _balanceDecreased.Invoke(currency, value, before);
    if (auto* analytics = _analyticsManager.Get())
        analytics->ResourceRemove(currency, value, itemId, EnumToString(reason), place, GetCurrency(currency));
    return true;
}

// Raises BalanceChanged and calls the observers, but sends no increase or decrease event and no
// analytics. Setting the value already held does nothing.
void CurrencyService::SetCurrencyBalance(OptionalCurrency currency, int value, REASON, const std::string&, PLACE) {
    if (!currency) return;
    if (RefuseNegative("SetCurrencyBalance", currency, value)) return;
    int index = ConfiguredIndex(currency);
    if (index < 0 || _currencyValues[static_cast<size_t>(index)] == value) return;
    SetBalanceValue(currency, index, value);
}

// Expects a valid slot and a value within 0 and the maximum; it checks neither, so callers must do
// so first.
void CurrencyService::SetBalanceValue(OptionalCurrency currency, int index, int value) {
    if (Engine::Debug::IsLogEnabled())
        Engine::Debug::Log(
            "CurrencyService: SetBalanceValue " + NameOf(currency) + " = " + std::to_string(value), this);
    // Stored before any notice goes out, so a listener that calls GetCurrency sees the new value.
    // A listener may also change a balance itself, which runs this method again inside the current
    // call.
    _currencyValues[static_cast<size_t>(index)] = value;
    _balanceChanged.Invoke(currency, value);
    if (auto it = _currencyAction.find(currency); it != _currencyAction.end()) {
        // While the depth is above 0, removed observers stay in their lists, which keeps the
        // positions used by every running loop valid.
        ++_notifyDepth;
        // By position over the count at the start: observers added meanwhile wait for the next
        // change, removed ones are skipped; each is held while it runs.
        auto& list = it->second;
        size_t count = list.size();
        for (size_t i = 0; i < count && i < list.size(); ++i) {
            std::shared_ptr<Observer> observer = list[i];
            if (observer->id != 0 && observer->callback) observer->callback(value);
        }
        // Only the outermost notice cleans up. The list and its map entry may be erased here, so
        // neither may be used afterwards.
        if (--_notifyDepth == 0) DropRemovedObservers();
    }
    if (Config() && Config()->AutoSaveOnChangeBalance)
        if (auto* saves = _saveManager.Get()) saves->Save(false);
}

// ---- observers and counters --------------------------------------------------------------

ICurrencyManager::ObserverId CurrencyService::AddBalanceChangeObserver(OptionalCurrency currency,
                                                                       std::function<void(int)> callback) {
    // Incremented before use, so the first id is 1 and 0 stays free as the mark of a removed
    // observer.
    ObserverId id = ++_nextObserverId;
    _currencyAction[currency].push_back(std::make_shared<Observer>(Observer{id, std::move(callback)}));
    return id;
}

// Removal only marks the observer, and the list is cleaned at once or, during a notice, when the
// outermost one ends. The same currency must be given as when adding, since it selects the list to
// search.
void CurrencyService::RemoveBalanceChangeObserver(OptionalCurrency currency, ObserverId observer) {
    auto it = _currencyAction.find(currency);
    if (it == _currencyAction.end() || observer == 0) return;
    for (auto& entry : it->second)
        if (entry->id == observer) {
            entry->id = 0;
            break;
        }
    if (_notifyDepth == 0) DropRemovedObservers();
}

// Goes through the lists of all currencies, because callbacks may have removed observers of other
// currencies too. A list left empty loses its map entry, and HasObserverEntry then returns false.
void CurrencyService::DropRemovedObservers() {
    for (auto it = _currencyAction.begin(); it != _currencyAction.end();) {
        auto& list = it->second;
        list.erase(std::remove_if(list.begin(), list.end(), [](const auto& o) { return o->id == 0; }), list.end());
        it = list.empty() ? _currencyAction.erase(it) : std::next(it);
    }
}

CurrencyCounter* CurrencyService::GetCurrentCounter(CURRENCY currency) {
    auto it = counters.find(currency);
    if (it == counters.end()) return nullptr;
    // Searches from the newest binding back and passes over references that no longer resolve, so
    // the counter bound last wins while it exists.
    for (auto c = it->second.rbegin(); c != it->second.rend(); ++c)
        if (CurrencyCounter* counter = c->Get()) return counter;
    return nullptr;
}

CurrencyCounter* CurrencyService::GetCurrentCounter(OptionalCurrency currency) {
    return currency ? GetCurrentCounter(*currency) : nullptr;
}

void CurrencyService::BindCounter(CurrencyCounter* counter) {
    if (!counter) return;
    // There is no check for duplicates: a counter bound twice is listed twice and needs two
    // unbinds.
    counters[counter->Currency()].emplace_back(counter);
}

void CurrencyService::UnBindCounter(CurrencyCounter* counter) {
    if (!counter) return;
    // The list is chosen by the counter's present currency, so that must be the same as when it
    // was bound.
    auto it = counters.find(counter->Currency());
    if (it == counters.end()) return;
    auto& list = it->second;
    auto found = std::find_if(list.begin(), list.end(), [counter](const auto& ref) { return ref.Get() == counter; });
    if (found != list.end()) list.erase(found);
}

std::vector<ICurrencyManager::OptionalCurrency> CurrencyService::GetAllCurrencyType() {
    const auto* config = Config();
    if (!config) return {};  // before the load: nothing configured yet, and nothing kept
    // Converted on the first call after the configuration is there, then returned from the stored
    // list. It follows the configured order, keeps repeated currencies and holds an empty element
    // where an id names none.
    if (!_allCurrencies) {
        std::vector<OptionalCurrency> all;
        for (const auto& entry : config->CurrencyTypes) all.push_back(ConstantsConvert::StringToCurrency(entry.UniqueID));
        _allCurrencies = std::move(all);
    }
    return *_allCurrencies;
}

// ---- texts and icons ---------------------------------------------------------------------

std::optional<std::string> CurrencyService::GetCurrencyBonusPrefix(OptionalCurrency currency) {
    if (!currency) return std::nullopt;
    int index = ConfiguredIndex(currency);
    if (index < 0) return std::nullopt;
    return Config()->CurrencyTypes[static_cast<size_t>(index)].BonusPrefix;
}

std::string CurrencyService::GetCurrencyIconAddress(OptionalCurrency currency, bool bigIcon) {
    if (!currency) return {};
    int index = ConfiguredIndex(currency);
    // An entry marked NoIcon gives the same empty address as an unconfigured currency.
    if (index < 0 || Config()->CurrencyTypes[static_cast<size_t>(index)].NoIcon) return {};
    // The path ends with the name of the enumeration member, not with the id as spelled in the
    // configuration.
    return std::string(bigIcon ? "CurrencyBig/" : "Currency/") + NameOf(currency);
}

Engine::Prefab* CurrencyService::GetCurrencyIconPrefab(OptionalCurrency currency, bool bigIcon) {
    if (!currency) return nullptr;
    std::string address = GetCurrencyIconAddress(currency, bigIcon);
    // An empty address skips the load but still reaches the warning below, so entries without an
    // icon are logged too.
    Engine::Prefab* prefab = address.empty() ? nullptr : Engine::Resources::TryLoad<Engine::Prefab>(address);
    if (!prefab)
        Engine::Debug::LogWarning("CurrencyService : no icon template at '" + address + "' for " + NameOf(currency),
                                  this);
    return prefab;
}

}  // namespace Tavrick::Currency
