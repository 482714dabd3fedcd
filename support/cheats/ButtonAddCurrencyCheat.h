#pragma once

#include "engine/core/Object.h"
#include "ui/widgets/ButtonClickListener.h"

namespace Engine {
class Dropdown;
class InputField;
}  // namespace Engine

namespace Tavrick::UI {

/// Adds the typed amount of the chosen currency to the wallet (reason `Cheat`, item "Cheat",
/// place `Project`). The drop-down lists every currency by name, in value order.
class ButtonAddCurrencyCheat : public ButtonClickListener {
public:
    void OnButtonClick() override;

    Engine::Ref<Engine::Dropdown> _currencyDropdown;
    Engine::Ref<Engine::InputField> _currencyInputField;

protected:
    void OnEnable() override;
};

}  // namespace Tavrick::UI
