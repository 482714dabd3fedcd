#pragma once

#include <string>

#include "engine/core/Record.h"
#include "game/levels/data/PromoType.h"

namespace Tavrick {

/// One entry of the promotion calendar: what the level-complete screen offers on a week day.
class PromoOpenData {
public:
    PromoOpenData() = default;
    PromoOpenData(std::string promoType, int showOnWeekDay)
        : _promoType(std::move(promoType)), _showOnWeekDay(showOnWeekDay) {
        OnAfterDeserialize();
    }

    /// A member name (exact case) or its number.
    std::string _promoType;
    /// The day of the week (1 to 5) on which the entry applies.
    int _showOnWeekDay = 0;

    TAVRICK_RECORD(_promoType, _showOnWeekDay)

    /// Derives `PromoType` from `_promoType`; a text that names no member leaves `Empty`.
    void OnAfterDeserialize();

    Tavrick::PromoType PromoType() const { return _promo; }
    int ShowOnWeekDay() const { return _showOnWeekDay; }

private:
    Tavrick::PromoType _promo = Tavrick::PromoType::Empty;
};

}  // namespace Tavrick
