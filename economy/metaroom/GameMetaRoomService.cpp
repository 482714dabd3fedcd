/*
 * Keeps the room catalogue, the saved purchases and the gift offer in step. Loading restores the
 * saved records, marks owned products, then attaches icons and works out what the coins cover.
 * Purchases and gift claims both end in `RecordProduct`, which marks the product, adds its id to
 * the room's saved entry and asks for a save. Both sorts reorder the same product list in place,
 * so its order is that of the latest sort.
 */
#include "economy/metaroom/GameMetaRoomService.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAssets.h"

namespace Tavrick::Services {

using Game::MetaRoom::Data::PromoShowingSaveData;
using Game::MetaRoom::Data::RoomData;
using Game::MetaRoom::Data::RoomElementSaveData;

// The order of steps matters: `RebuildOrder` runs before anything here walks the product lists,
// the records are loaded before `RestorePurchases` reads them, and affordability comes after it
// because owned products are never flagged. With no configuration the room steps return early and
// loading still completes.
void GameMetaRoomService::Load() {
    Engine::Debug::Log(gameObject()->name + " Load", this);
    LoadServiceConfig();
    if (Config())
        for (RoomData& room : Config()->roomsList) room.RebuildOrder();
    if (_saveManager) {
        _saveManager->RegisterAndLoad(RoomsListSaveKey, _roomSaveData);
        _saveManager->RegisterAndLoad(PromoShowingSaveKey, _promoShowing);
    }
    RestorePurchases();
    LoadIcons();
    UpdateAllProductsCanBuy();
    ServiceLoadingComplete();
}

// Keeps an id from adding path levels: "sofa_2" passes, while "a/b", ".." and the empty id are
// refused. The character is taken as unsigned because `std::isalnum` is undefined for negative
// values.
bool GameMetaRoomService::IsPlainId(const std::string& id) {
    if (id.empty() || id == "." || id == "..") return false;
    return std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.';
    });
}

RoomData* GameMetaRoomService::GetCurrentRoom() {
    // The sign is tested before the cast, since a negative position cast to `size_t` would become
    // a huge number.
    if (Config() && _currentRoom >= 0 && static_cast<size_t>(_currentRoom) < Config()->roomsList.size())
        return &Config()->roomsList[_currentRoom];
    // Nearly every operation asks for the room, so only the first miss is logged; later ones just
    // answer null.
    if (!_roomErrorLogged) {
        _roomErrorLogged = true;
        Engine::Debug::LogError("GameMetaRoomService: no room at position " + std::to_string(_currentRoom) +
                                    " of " + std::to_string(Config() ? Config()->roomsList.size() : 0),
                                this);
    }
    return nullptr;
}

// The sorts return a reference, so a missing room needs a list that outlives the call. It is
// emptied each time in case an earlier caller added to it.
std::vector<IGameMetaRoomService::Product*>& GameMetaRoomService::NoProducts() {
    _noProducts.clear();
    return _noProducts;
}

IGameMetaRoomService::Product* GameMetaRoomService::FindProduct(const std::string& id) {
    RoomData* room = GetCurrentRoom();
    if (!room) return nullptr;
    for (Product* product : room->ElementProducts())
        if (product->ElementId() == id) return product;
    return nullptr;
}

// The pointer leads into the `rooms` vector, and appending an entry can move the others. Finish
// with one result before a call that may create another entry.
RoomElementSaveData* GameMetaRoomService::CurrentSaveEntry(bool create) {
    RoomData* room = GetCurrentRoom();
    if (!room) return nullptr;
    for (RoomElementSaveData& entry : _roomSaveData->rooms)
        if (entry.roomId == room->Id()) return &entry;
    if (!create) return nullptr;
    RoomElementSaveData entry;
    entry.roomId = room->Id();
    _roomSaveData->rooms.push_back(std::move(entry));
    return &_roomSaveData->rooms.back();
}

void GameMetaRoomService::RequestSave() {
    if (_saveManager) _saveManager->Save(false);
}

// Marks products through the configuration's models and leaves the saved record alone. A saved id
// without a matching product has no effect and stays in the record; a repeated id just sets the
// flag again.
void GameMetaRoomService::RestorePurchases() {
    if (!Config()) return;
    for (const RoomElementSaveData& entry : _roomSaveData->rooms) {
        // Entries of rooms the configuration lacks are kept as they are.
        auto room = std::find_if(Config()->roomsList.begin(), Config()->roomsList.end(),
                                 [&](const RoomData& r) { return r.Id() == entry.roomId; });
        if (room == Config()->roomsList.end()) continue;
        for (const std::string& id : entry.purchasedItems)
            for (Product* product : room->ElementProducts())
                if (product->ElementId() == id) product->SetPurchased(true);
    }
}

// Matches sprites to products by name within the current room's folder. A product without a sprite
// is logged and skipped, so one missing icon does not hold up the rest.
void GameMetaRoomService::LoadIcons() {
    RoomData* room = GetCurrentRoom();
    if (!room) return;
    Engine::SpriteAssets::Install();
    const std::vector<Engine::Sprite*> sprites =
        Engine::Resources::LoadAll<Engine::Sprite>(MetaRoomIconsPath + std::to_string(_currentRoom));
    for (Product* product : room->ElementProducts()) {
        Engine::Sprite* icon = nullptr;
        for (Engine::Sprite* sprite : sprites)
            if (sprite->name == product->ElementId()) icon = sprite;
        if (!icon) {
            Engine::Debug::LogError("Prouct icon not exist " + product->ElementId(), this);
            continue;
        }
        product->SetIcon(icon);
    }
}

void GameMetaRoomService::UpdateAllProductsCanBuy() {
    RoomData* room = GetCurrentRoom();
    if (!room) return;
    // Without a wallet the balance counts as -1, so even a free product is flagged as out of
    // reach. With 100 coins a price of 100 is covered and 101 is not.
    const int balance = _currencyManager ? _currencyManager->GetCurrency(CURRENCY::Coins) : -1;
    for (Product* product : room->ElementProducts())
        product->SetNotEnoughCurrency(!product->Purchased() && balance < product->CoinsPrice());
}

bool GameMetaRoomService::HasItemsToBuy() {
    RoomData* room = GetCurrentRoom();
    if (!room) return false;
    const auto& products = room->ElementProducts();
    return std::any_of(products.begin(), products.end(),
                       [](const Product* p) { return !p->Purchased() && !p->NotEnoughCurrency(); });
}

bool GameMetaRoomService::IsHaveAnyPromo() {
    RoomData* room = GetCurrentRoom();
    if (!room) return false;
    const auto& products = room->ElementProducts();
    return std::any_of(products.begin(), products.end(), [](const Product* p) { return !p->Purchased(); });
}

// The callback, if given, runs exactly once and before this method returns, with false for an
// unknown id, an owned product, too few coins, a missing room or a missing wallet.
void GameMetaRoomService::BuyRoomElement(const std::string& id, std::function<void(bool)> callback) {
    bool outcome = false;
    RoomData* room = GetCurrentRoom();
    if (room && _currencyManager) {
        const int balance = _currencyManager->GetCurrency(CURRENCY::Coins);
        for (Product* product : room->ElementProducts()) {
            if (product->ElementId() != id || product->CoinsPrice() > balance) continue;
            // An owned product is not sold twice.
            if (product->Purchased()) break;
            // The wallet has the last word: the product is recorded only after the coins are
            // taken, so a refused payment leaves it unowned and the outcome false.
            if (_currencyManager->RemoveCurrency(CURRENCY::Coins, product->CoinsPrice(), REASON::Buy,
                                                 product->ElementId(), PLACE::Shop)) {
                RecordProduct(*product);
                outcome = true;
            }
            break;
        }
    }
    if (callback) callback(outcome);
}

// Shared by paid purchases and free gifts. The id is looked up before it is appended, so recording
// an owned product again does not store it twice.
void GameMetaRoomService::RecordProduct(Product& product) {
    product.SetPurchased(true);
    if (RoomElementSaveData* entry = CurrentSaveEntry(true)) {
        auto& items = entry->purchasedItems;
        if (std::find(items.begin(), items.end(), product.ElementId()) == items.end())
            items.push_back(product.ElementId());
    }
    RequestSave();
}

// Sorts the room's own list and returns a reference to it, not a copy. A later gift choice
// reorders that list by priority, so a caller that needs price order must sort again or keep a
// copy.
std::vector<IGameMetaRoomService::Product*>& GameMetaRoomService::SortedByPriceProducts() {
    RoomData* room = GetCurrentRoom();
    if (!room) return NoProducts();
    auto& products = room->ElementProducts();
    // Equal prices keep configuration order (the products' places in the room's storage).
    std::sort(products.begin(), products.end(), [](const Product* a, const Product* b) {
        if (a->CoinsPrice() != b->CoinsPrice()) return a->CoinsPrice() < b->CoinsPrice();
        return std::less<const Product*>()(a, b);
    });
    return products;
}

std::vector<IGameMetaRoomService::Product*>& GameMetaRoomService::SortedByPromoRewardOrder() {
    RoomData* room = GetCurrentRoom();
    if (!room) return NoProducts();
    auto& products = room->ElementProducts();
    // Equal priorities keep configuration order.
    std::sort(products.begin(), products.end(), [](const Product* a, const Product* b) {
        if (a->PromoRewardOrder() != b->PromoRewardOrder()) return a->PromoRewardOrder() > b->PromoRewardOrder();
        return std::less<const Product*>()(a, b);
    });
    return products;
}

// Takes the unowned product with the highest priority that was not the last one shown. With A at
// 30, B at 20 and C at 10 all open, successive calls give A, B, A, B; C gets its turn once A or B
// is owned. A single open product is returned even if it was shown last.
std::string GameMetaRoomService::GetPromoRewardItemId() {
    if (!GetCurrentRoom()) return "";
    std::vector<Product*> open;
    for (Product* product : SortedByPromoRewardOrder())
        if (!product->Purchased()) open.push_back(product);
    if (open.empty()) return "";
    RoomElementSaveData* entry = CurrentSaveEntry(false);
    // Copied as a string because `CurrentSaveEntry(true)` below may work on the entry itself.
    const std::string last = entry ? entry->lastPromoShowId : "";
    Product* chosen = open.size() == 1 ? open.front() : nullptr;
    for (size_t i = 0; !chosen && i < open.size(); ++i)
        if (open[i]->ElementId() != last) chosen = open[i];
    if (!chosen) return "";
    // A repeat of the last id changes nothing in the record, so no save is requested for it.
    if (chosen->ElementId() != last) {
        CurrentSaveEntry(true)->lastPromoShowId = chosen->ElementId();
        RequestSave();
    }
    return chosen->ElementId();
}

// Holds one offer per room and completed-level count. If A was offered at 12 levels, asking again
// at 12 returns A without advancing the rotation; at 13, or once A is owned, a new choice is made
// and stored.
std::string GameMetaRoomService::OfferPromoRewardItemId() {
    RoomData* room = GetCurrentRoom();
    if (!room) return "";
    // Without a wallet there is no count to hold the offer for: every showing chooses anew.
    if (!_currencyManager) return GetPromoRewardItemId();
    const int completed = _currencyManager->GetCurrency(CURRENCY::Level);
    PromoShowingSaveData& shown = *_promoShowing;
    // The product is looked up again because a stored id may no longer exist in the configuration
    // or may have been bought since.
    if (shown.roomId == room->Id() && shown.completedLevels == completed)
        if (Product* product = FindProduct(shown.elementId); product && !product->Purchased()) return shown.elementId;
    const std::string chosen = GetPromoRewardItemId();
    // An empty choice is returned before the stored offer is touched, so having nothing to give
    // does not overwrite it.
    if (chosen.empty()) return chosen;
    shown.roomId = room->Id();
    shown.completedLevels = completed;
    shown.elementId = chosen;
    // The player sees this product now: the offer and the rotation after it are on disk with the
    // screen, so a stop before the screen is left brings the same product back.
    if (_saveManager) _saveManager->Save(true);
    return chosen;
}

// Takes no coins and does not test ownership: claiming an owned product still answers true, and
// the saved list keeps a single copy of its id.
bool GameMetaRoomService::ClaimPromoRewardItem(const std::string& elementId) {
    Product* product = FindProduct(elementId);
    if (!product) return false;
    RecordProduct(*product);
    return true;
}

// An icon already on the product is returned first, so the path is built only when none is kept.
// For room 0 and id "sofa" it is "MetaRoom_0/PromoIcons/sofa". A failed load is not remembered and
// is tried again on the next call.
Engine::Sprite* GameMetaRoomService::LoadPromoElementIcon(const std::string& elementId) {
    Product* product = FindProduct(elementId);
    if (!product) return nullptr;
    if (Engine::Sprite* icon = product->RewardIcon()) return icon;
    if (!IsPlainId(elementId)) {
        Engine::Debug::LogWarning("GameMetaRoomService: element id \"" + elementId + "\" refused in an icon path",
                                  this);
        return nullptr;
    }
    Engine::SpriteAssets::Install();
    auto* icon = Engine::Resources::TryLoad<Engine::Sprite>(MetaRoomIconsPath + std::to_string(_currentRoom) + "/" +
                                                            PromoIconsFolder + "/" + elementId);
    if (icon) product->SetRewardIcon(icon);
    return icon;
}

int GameMetaRoomService::OwnedCount() {
    RoomData* room = GetCurrentRoom();
    if (!room) return 0;
    const auto& products = room->ElementProducts();
    return static_cast<int>(std::count_if(products.begin(), products.end(), [](const Product* p) { return p->Purchased(); }));
}

int GameMetaRoomService::ProductCount() {
    RoomData* room = GetCurrentRoom();
    return room ? static_cast<int>(room->ElementProducts().size()) : 0;
}

// Writes the purchase record under its own key; the promo offer is not part of this value. Without
// a save service the record converts itself to JSON.
Engine::Json::OrderedValue GameMetaRoomService::Save() {
    Engine::Json::OrderedValue value = Engine::Json::OrderedValue::object();
    const Saves::SaveRecord record = Saves::SaveRecord::View(*_roomSaveData);
    value[RoomsListSaveKey] = _saveManager ? _saveManager->SaveKeyToJson(record) : record.ToJson();
    return value;
}

}  // namespace Tavrick::Services
