#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "framework/config/Constants.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Currency {

/// A text that always shows the wallet's balance of one currency (-1 for an unconfigured one).
class CurrencyCountText : public UI::UniversalText {
public:
    /// Stores the currency (an absent one stores the member of value 0) without refreshing.
    void SetCurrency(std::optional<CURRENCY> value) { currency = value.value_or(CURRENCY::Noads); }

    CURRENCY currency = CURRENCY::Coins;

protected:
    void OnEnable() override;
    void OnDisable() override { _balanceChanged.Reset(); }

private:
    void ShowBalance();

    Engine::Subscription _balanceChanged;
};

}  // namespace Tavrick::Currency
