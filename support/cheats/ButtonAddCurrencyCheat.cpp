/*
 * Turns a click into a wallet credit: the selected option's text is converted to a currency, the
 * typed text to a whole number, and both go to the currency manager. OnEnable fills the drop-down
 * with the enum names that the click later reads back, so the currency travels by name and not by
 * index.
 */
#include "support/cheats/ButtonAddCurrencyCheat.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/InputField.h"
#include "framework/config/ConstantsConvert.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/services/ServiceLocator.h"
#include "support/cheats/CheatNumbers.h"

namespace Tavrick::UI {

namespace {

std::vector<std::string> CurrencyNamesInValueOrder() {
    std::vector<EnumMember<CURRENCY>> members(EnumMembers<CURRENCY>().begin(), EnumMembers<CURRENCY>().end());
    // The sort is stable, so members that share a value keep their listed order.
    std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.value < b.value; });
    std::vector<std::string> names;
    for (const auto& m : members) names.emplace_back(m.name);
    return names;
}

}  // namespace

void ButtonAddCurrencyCheat::OnEnable() {
    Engine::Dropdown* dropdown = _currencyDropdown.Get();
    // The empty check keeps a second enable from appending the names again.
    if (dropdown && dropdown->options.empty()) dropdown->AddOptions(CurrencyNamesInValueOrder());
}

void ButtonAddCurrencyCheat::OnButtonClick() {
    ButtonClickListener::OnButtonClick();
    Engine::Dropdown* dropdown = _currencyDropdown.Get();
    std::string name;
    if (dropdown && dropdown->value() >= 0 && dropdown->value() < static_cast<int>(dropdown->options.size()))
        name = dropdown->options[static_cast<size_t>(dropdown->value())].text;
    const std::optional<CURRENCY> currency = ConstantsConvert::StringToCurrency(name);
    // A missing input field gives an empty text, which ParseInt32 rejects, so the click ends in
    // the warning below.
    const std::string text = _currencyInputField ? _currencyInputField->text() : std::string();
    // A text that is no whole number adds nothing; the click itself does not fail.
    const std::optional<int> amount = Cheats::ParseInt32(text);
    if (!amount) {
        Engine::Debug::LogWarning("ButtonAddCurrencyCheat: amount is no whole number: \"" + text + "\"", this);
        return;
    }
    if (auto* wallet = ServiceLocator::Get<Currency::ICurrencyManager>())
        wallet->AddCurrency(currency, *amount, REASON::Cheat, "Cheat", PLACE::Project);
}

}  // namespace Tavrick::UI
