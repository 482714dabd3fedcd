/*
 * Answers game-data queries from the loaded config, or from the class defaults when there is none,
 * and picks the promotion for a weekday, withholding meta-room unlocks once the current room is
 * fully bought.
 */
#include "game/levels/data/GameDataService.h"

#include <algorithm>

#include "economy/metaroom/IGameMetaRoomService.h"
#include "economy/metaroom/RoomData.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick {

const GameDataConfig& GameDataService::Data() const {
    // Static because getters return references to its vectors, which must outlive the call.
    static const GameDataConfig defaults;
    const GameDataConfig* config = Config();
    return config ? *config : defaults;
}

bool GameDataService::IsCurrentRoomComplete() const {
    auto* rooms = ServiceLocator::Get<Services::IGameMetaRoomService>(true);
    const Game::MetaRoom::Data::RoomData* room = rooms ? rooms->GetCurrentRoom() : nullptr;
    return room && room->IsAllPurchased();
}

Tavrick::PromoType GameDataService::GetPromoType(int weekDay) const {
    // Day 0 is looked up as 1 and day 7 as 5.
    weekDay = std::clamp(weekDay, 1, 5);
    for (const PromoOpenData& entry : Data().promoList) {
        if (entry.ShowOnWeekDay() != weekDay) continue;
        // The first entry for the day decides, even when its unlock turns into Empty; later
        // entries for that day are not consulted.
        const Tavrick::PromoType type = entry.PromoType();
        const bool unlock = type == Tavrick::PromoType::MetaGameElementUnlock ||
                            type == Tavrick::PromoType::MetaGameElementUnlockGiftBox;
        return unlock && IsCurrentRoomComplete() ? Tavrick::PromoType::Empty : type;
    }
    return Tavrick::PromoType::Empty;
}

}  // namespace Tavrick
