#include "game/levels/data/PromoOpenData.h"

#include "game/levels/progression/LevelRemoteData.h"

namespace Tavrick {

void PromoOpenData::OnAfterDeserialize() {
    _promo = Tavrick::PromoType::Empty;
    if (auto named = EnumFromName<Tavrick::PromoType>(_promoType)) {
        _promo = *named;
    } else if (int number = 0; ParseListInteger(_promoType, number)) {
        // A number names a member only when it is one; anything else offers nothing.
        if (EnumIsDefined(static_cast<Tavrick::PromoType>(number))) _promo = static_cast<Tavrick::PromoType>(number);
    }
}

}  // namespace Tavrick
