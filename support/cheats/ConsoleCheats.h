#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "framework/config/Constants.h"

namespace Platform {
class DebugConsoleVariable;
}

namespace Tavrick::Debuging {

/// Shows the in-game debug console.
class ShowVarloConsoleCheat : public Engine::Behaviour {
public:
    void ShowConsole();
};

/// Raises "Text Exception from cheats", which nothing catches: it reaches the engine's error
/// log and the error reporters, and the game goes on.
class ThrowCheatException : public Engine::Behaviour {
public:
    void ThrowTextException();
};

/// The debug console's variables of the currency action, defined once per process.
struct VarloCurrencyCheatVars {
    /// "Currency": a choice among the `CURRENCY` names in value order, `Noads` at first.
    static Platform::DebugConsoleVariable& CurrencyType();
    /// "CurrencyCount": 50 at first.
    static Platform::DebugConsoleVariable& CurrencyCount();
    /// The currency "Currency" names.
    static CURRENCY SelectedCurrency();
    /// Both back to their defaults (tests).
    static void ResetForTests();
};

/// The debug console's action "Add Currency": in a development build, adds "CurrencyCount" of
/// the "Currency" to the wallet. Registered at the end of the first frame, removed with the
/// component.
class VarloCurrencyAddCheats : public Engine::Behaviour {
public:
    static constexpr const char* kActionName = "Add Currency";

    std::optional<CURRENCY> _selectedCurrency;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task<void> RegisterAtEndOfFrame();
    static void AddCurrency();
    bool _registered = false;
};

}  // namespace Tavrick::Debuging
