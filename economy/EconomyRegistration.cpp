#include "economy/EconomyRegistration.h"

#include "economy/bonus/BonusRegistration.h"
#include "economy/chestroom/ChestRoomRegistration.h"
#include "economy/currency/CurrencyRegistration.h"
#include "economy/items/ItemsRegistration.h"
#include "economy/skins/SkinsRegistration.h"
#include "economy/metaroom/MetaRoomRegistration.h"
#include "economy/shop/ShopRegistration.h"
#include "economy/tournaments/TournamentsRegistration.h"

namespace Tavrick::Economy {

void RegisterEconomy() {
    // The wallet first: the services after it observe balances while they load.
    RegisterCurrency();
    RegisterItems();
    RegisterBonus();
    // After `VipManager`: the skins shop asks it.
    RegisterSkins();
    RegisterShop();
    RegisterTournaments();
    // The chest room, then the meta rooms.
    RegisterChestRoom();
    RegisterMetaRoom();
}

}  // namespace Tavrick::Economy
