/*
 * Gives the debug console an action that adds a chosen amount of a chosen currency to the wallet,
 * besides cheats that open the console and throw a test exception. The choice travels as an index:
 * the "Currency" variable holds a position in the sorted currency list, and SelectedCurrency
 * rebuilds that list to turn the position back into a value. The names must therefore keep the
 * same order as the values.
 */
#include "support/cheats/ConsoleCheats.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "framework/config/EnumNames.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/services/ServiceLocator.h"
#include "platform/DebugConsole.h"

namespace Tavrick::Debuging {

namespace {

std::vector<CURRENCY> CurrenciesInValueOrder() {
    std::vector<CURRENCY> values;
    for (const auto& m : EnumMembers<CURRENCY>()) values.push_back(m.value);
    std::sort(values.begin(), values.end());
    return values;
}

std::vector<std::string> CurrencyNames() {
    std::vector<std::string> names;
    for (CURRENCY c : CurrenciesInValueOrder()) names.push_back(EnumToString(c));
    return names;
}

// Gives the position in the sorted list, not the enum's own number: among the values 0, 5 and 9,
// the currency 5 gives 1.
int IndexOf(CURRENCY currency) {
    const auto values = CurrenciesInValueOrder();
    return static_cast<int>(std::find(values.begin(), values.end(), currency) - values.begin());
}

}  // namespace

void ShowVarloConsoleCheat::ShowConsole() { Platform::DebugConsole::Show(); }

void ThrowCheatException::ThrowTextException() { throw std::runtime_error("Text Exception from cheats"); }

Platform::DebugConsoleVariable& VarloCurrencyCheatVars::CurrencyType() {
    static Platform::DebugConsoleVariable variable("Currency", IndexOf(CURRENCY::Noads), CurrencyNames());
    return variable;
}

Platform::DebugConsoleVariable& VarloCurrencyCheatVars::CurrencyCount() {
    static Platform::DebugConsoleVariable variable("CurrencyCount", 50);
    return variable;
}

// An index outside the list falls back to `Noads`: with 4 currencies, 0 to 3 select an entry,
// while -1 and 4 do not.
CURRENCY VarloCurrencyCheatVars::SelectedCurrency() {
    const auto values = CurrenciesInValueOrder();
    const int index = CurrencyType().Value();
    return index >= 0 && index < static_cast<int>(values.size()) ? values[static_cast<size_t>(index)] : CURRENCY::Noads;
}

void VarloCurrencyCheatVars::ResetForTests() {
    CurrencyType().ResetToDefault();
    CurrencyCount().ResetToDefault();
}

void VarloCurrencyAddCheats::Start() { StartCoroutine(RegisterAtEndOfFrame(), "RegisterAtEndOfFrame"); }

Engine::Task<void> VarloCurrencyAddCheats::RegisterAtEndOfFrame() {
    co_await Engine::EndOfFrame();
    // Defined before the console can list the action.
    VarloCurrencyCheatVars::CurrencyType();
    VarloCurrencyCheatVars::CurrencyCount();
    Platform::DebugConsole::RegisterAction(kActionName, &VarloCurrencyAddCheats::AddCurrency);
    _registered = true;
}

void VarloCurrencyAddCheats::OnDestroy() {
    // The object can be destroyed before the coroutine gets past its end-of-frame wait, and then
    // there is no action to remove.
    if (_registered) Platform::DebugConsole::UnregisterAction(kActionName);
}

void VarloCurrencyAddCheats::AddCurrency() {
    // Checked at each call, so outside a development build the action does nothing even when it is
    // registered.
    if (!Engine::Application::isDevelopmentBuild()) return;
    auto* wallet = ServiceLocator::Get<Currency::ICurrencyManager>();
    if (!wallet) return;
    const CURRENCY currency = VarloCurrencyCheatVars::SelectedCurrency();
    wallet->AddCurrency(currency, VarloCurrencyCheatVars::CurrencyCount().Value(), REASON::Cheat,
                        EnumToString(currency), PLACE::Project);
}

}  // namespace Tavrick::Debuging
