#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/metaroom/GameMetaRoomConfig.h"
#include "economy/metaroom/IGameMetaRoomService.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/saves/ISaveService.h"
#include "framework/saves/ISaveable.h"
#include "framework/services/InjectService.h"
#include "framework/services/ServiceWithConfig.h"

namespace Tavrick::Services {

/// The meta-room catalogue: the configured rooms with their products, the saved purchases,
/// the affordability flags, purchases through the wallet, the choice of the next gift and the
/// product and gift icons. Every operation acts on the room at position `_currentRoom`.
class GameMetaRoomService : public ServiceWithConfigOf<GameMetaRoomConfig>,
                            public IGameMetaRoomService,
                            public Saves::ISaveable {
    TAVRICK_SERVICE_BIND(IGameMetaRoomService)

public:
    static constexpr const char* MetaRoomIconsPath = "MetaRoom_";
    static constexpr const char* PromoIconsFolder = "PromoIcons";
    static constexpr const char* MetaRoomGameSaveId = "meta-roomgame-savekey";
    static constexpr const char* RoomsListSaveKey = "rooms-list-savedata";
    static constexpr const char* PromoShowingSaveKey = "PromoShowing";

    void Load() override;

    void UpdateAllProductsCanBuy() override;
    void BuyRoomElement(const std::string& id, std::function<void(bool)> callback) override;
    RoomData* GetCurrentRoom() override;
    std::vector<Product*>& SortedByPriceProducts() override;
    /// The current room's products sorted in place by descending gift priority; equal ones in configuration order.
    std::vector<Product*>& SortedByPromoRewardOrder();
    std::string GetPromoRewardItemId() override;
    std::string OfferPromoRewardItemId() override;
    bool ClaimPromoRewardItem(const std::string& elementId) override;
    Engine::Sprite* LoadPromoElementIcon(const std::string& elementId) override;
    bool HasItemsToBuy() override;
    bool IsHaveAnyPromo() override;

    std::string SaveId() const override { return MetaRoomGameSaveId; }
    Engine::Json::OrderedValue Save() override;

    const Game::MetaRoom::Data::PlayerRoomsSaveData& RoomSaveData() const { return *_roomSaveData; }
    /// Products of the current room owned, and their number.
    int OwnedCount();
    int ProductCount();
    /// An id fit to stand in a resource path: letters, digits, "_", "-" and "." only.
    static bool IsPlainId(const std::string& id);

    InjectService<Saves::ISaveService> _saveManager{this};
    InjectService<Currency::ICurrencyManager> _currencyManager{this};
    /// The record before loading is the default; a saved record replaces it.
    std::shared_ptr<Game::MetaRoom::Data::PlayerRoomsSaveData> _roomSaveData =
        std::make_shared<Game::MetaRoom::Data::PlayerRoomsSaveData>();
    std::shared_ptr<Game::MetaRoom::Data::PromoShowingSaveData> _promoShowing =
        std::make_shared<Game::MetaRoom::Data::PromoShowingSaveData>();
    int _currentRoom = 0;

private:
    std::vector<Product*>& NoProducts();
    Product* FindProduct(const std::string& id);
    /// The saved entry of the current room, made when missing; null without a current room.
    Game::MetaRoom::Data::RoomElementSaveData* CurrentSaveEntry(bool create);
    void RecordProduct(Product& product);
    void RestorePurchases();
    void LoadIcons();
    void RequestSave();

    std::vector<Product*> _noProducts;
    bool _roomErrorLogged = false;
};

}  // namespace Tavrick::Services
