#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/metaroom/RoomData.h"

namespace Engine {
class Sprite;
}

namespace Tavrick::Services {

/// The meta-room catalogue and the player's purchases; every operation acts on the current room.
class IGameMetaRoomService {
public:
    using RoomData = Game::MetaRoom::Data::RoomData;
    using Product = Game::MetaRoom::Data::RoomElementProductModel;

    virtual ~IGameMetaRoomService() = default;

    /// Refreshes every product's `NotEnoughCurrency` from the coin balance.
    virtual void UpdateAllProductsCanBuy() = 0;
    /// Buys the product when it is not owned and the coins cover its price; calls back with the outcome.
    virtual void BuyRoomElement(const std::string& id, std::function<void(bool)> callback) = 0;
    /// The current room, or null when the configuration has none at the current position.
    virtual RoomData* GetCurrentRoom() = 0;
    /// The current room's products sorted in place by ascending price; equal prices in configuration order.
    virtual std::vector<Product*>& SortedByPriceProducts() = 0;
    /// Chooses the next gift product; "" when every product is owned.
    virtual std::string GetPromoRewardItemId() = 0;
    /// The gift product a screen shows the player: the one already offered for the current
    /// completed-level count while it is unpurchased, otherwise the next choice of
    /// `GetPromoRewardItemId`, stored with the count before the call returns.
    virtual std::string OfferPromoRewardItemId() { return GetPromoRewardItemId(); }
    /// Grants the product free; false when no product has that id.
    virtual bool ClaimPromoRewardItem(const std::string& elementId) = 0;
    /// The product's gift icon, loaded on first request and kept; null when there is none.
    virtual Engine::Sprite* LoadPromoElementIcon(const std::string& elementId) = 0;
    /// Some product is unpurchased and was affordable at the last update.
    virtual bool HasItemsToBuy() = 0;
    /// Some product of the current room is unpurchased.
    virtual bool IsHaveAnyPromo() = 0;
};

}  // namespace Tavrick::Services
