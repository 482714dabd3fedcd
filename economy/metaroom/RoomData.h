#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Record.h"
#include "engine/ui/Sprite.h"

namespace Tavrick::Game::MetaRoom::Data {

/// The read-only face of a product, as store cells see it.
class IRoomElementProductModel {
public:
    virtual ~IRoomElementProductModel() = default;
    virtual Engine::Event<>& OnChanged() = 0;
    virtual bool NotEnoughCurrency() const = 0;
    virtual bool Purchased() const = 0;
    virtual int CoinsPrice() const = 0;
    virtual const std::string& ElementId() const = 0;
    virtual Engine::Sprite* Icon() const = 0;
};

/// One product of a room. The same object lives in the configuration for the whole process,
/// so every holder sees its current flags. Only the id, the price and the gift priority are data.
class RoomElementProductModel : public IRoomElementProductModel {
public:
    RoomElementProductModel() = default;
    /// A copy takes the data and the flags, not the subscribers.
    RoomElementProductModel(const RoomElementProductModel& other) { CopyFrom(other); }
    RoomElementProductModel& operator=(const RoomElementProductModel& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }

    std::string _elementId;
    int _coinsPrice = 0;
    /// Gift priority: higher values are given away first.
    int _promoRewardOrder = 0;

    TAVRICK_RECORD(_elementId, _coinsPrice, _promoRewardOrder)

    /// Raised on every write of `Purchased` or `NotEnoughCurrency`, also without a change.
    Engine::Event<>& OnChanged() override { return _onChanged; }
    const std::string& ElementId() const override { return _elementId; }
    int CoinsPrice() const override { return _coinsPrice; }
    int PromoRewardOrder() const { return _promoRewardOrder; }
    bool Purchased() const override { return _purchased; }
    void SetPurchased(bool value);
    bool NotEnoughCurrency() const override { return _notEnoughCurrency; }
    void SetNotEnoughCurrency(bool value);
    Engine::Sprite* Icon() const override { return _icon.Get(); }
    void SetIcon(Engine::Sprite* icon) { _icon = icon; }
    Engine::Sprite* RewardIcon() const { return _rewardIcon.Get(); }
    void SetRewardIcon(Engine::Sprite* icon) { _rewardIcon = icon; }

private:
    void CopyFrom(const RoomElementProductModel& other);

    Engine::Event<> _onChanged;
    bool _purchased = false;
    bool _notEnoughCurrency = false;
    Engine::Ref<Engine::Sprite> _icon;
    Engine::Ref<Engine::Sprite> _rewardIcon;
};

/// One room of the catalogue.
class RoomData {
public:
    static constexpr int ProductsPerPage = 9;

    RoomData() = default;
    RoomData(const RoomData& other) : _id(other._id), _pageColors(other._pageColors), _elementProducts(other._elementProducts) {
        RebuildOrder();
    }
    RoomData& operator=(const RoomData& other);
    RoomData(RoomData&&) noexcept = default;
    RoomData& operator=(RoomData&&) noexcept = default;

    int _id = 0;
    /// Background colour of each store page, by page index.
    std::vector<Engine::Color> _pageColors;
    /// The products' storage, in configuration order; `ElementProducts` is their working order.
    std::vector<RoomElementProductModel> _elementProducts;

    TAVRICK_RECORD(_id, _pageColors, _elementProducts)

    int Id() const { return _id; }
    /// The room's products in their current order (sorts reorder this array itself, and every
    /// holder sees the last order). The products are the same objects for the room's life.
    std::vector<RoomElementProductModel*>& ElementProducts();
    /// The page's colour, or the first one for a page beyond the list (white when there is none).
    Engine::Color GetPageColor(int pageIndex) const;
    /// True when every product is purchased, also for a room without products.
    bool IsAllPurchased() const;
    /// Puts the working order back to configuration order; after the products were read.
    void RebuildOrder();

private:
    std::vector<RoomElementProductModel*> _order;
};

/// The player's record of one room.
struct RoomElementSaveData {
    int roomId = 0;
    /// Element ids owned, in the order gained, without repeats.
    std::vector<std::string> purchasedItems;
    /// Element id of the product chosen last as a gift ("" when none).
    std::string lastPromoShowId;

    TAVRICK_RECORD(roomId, purchasedItems, lastPromoShowId)
};

/// The save member "PromoShowing": the gift product offered to the player for a completed-level
/// count (the wallet's `Level` balance when the offer was shown), so that a screen shown again for
/// the same count, in this run or after a stop, offers the same product.
struct PromoShowingSaveData {
    int roomId = -1;
    int completedLevels = -1;
    std::string elementId;

    TAVRICK_RECORD(roomId, completedLevels, elementId)
};

/// The save member "rooms-list-savedata".
struct PlayerRoomsSaveData {
    std::vector<RoomElementSaveData> rooms;

    TAVRICK_RECORD(rooms)
};

}  // namespace Tavrick::Game::MetaRoom::Data
