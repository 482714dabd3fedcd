/*
 * Keeps a room's products together with a separate array of pointers to them, which can be sorted
 * without moving the products. Flag writes are announced through each product's event, and the
 * pointer array is made again when the storage behind it was replaced.
 */
#include "economy/metaroom/RoomData.h"

#include <algorithm>

#include "engine/ui/Sprite.h"

namespace Tavrick::Game::MetaRoom::Data {

// Copy construction and assignment both come here, so a new field must be added by hand. The
// target's own subscribers stay and are not notified.
void RoomElementProductModel::CopyFrom(const RoomElementProductModel& other) {
    _elementId = other._elementId;
    _coinsPrice = other._coinsPrice;
    _promoRewardOrder = other._promoRewardOrder;
    _purchased = other._purchased;
    _notEnoughCurrency = other._notEnoughCurrency;
    _icon = other._icon;
    _rewardIcon = other._rewardIcon;
}

void RoomElementProductModel::SetPurchased(bool value) {
    _purchased = value;
    _onChanged.Invoke();
}

void RoomElementProductModel::SetNotEnoughCurrency(bool value) {
    _notEnoughCurrency = value;
    _onChanged.Invoke();
}

RoomData& RoomData::operator=(const RoomData& other) {
    if (this == &other) return *this;
    _id = other._id;
    _pageColors = other._pageColors;
    _elementProducts = other._elementProducts;
    // Copied pointers would still lead into `other`, so the order is made anew and any sorting is
    // lost.
    RebuildOrder();
    return *this;
}

void RoomData::RebuildOrder() {
    _order.clear();
    _order.reserve(_elementProducts.size());
    for (RoomElementProductModel& product : _elementProducts) _order.push_back(&product);
}

// Testing the first pointer is enough to spot replaced storage: sorting only swaps pointers, so
// whichever comes first still lies inside the current storage.
std::vector<RoomElementProductModel*>& RoomData::ElementProducts() {
    // The storage was replaced (read from data) since the order was made.
    if (_order.size() != _elementProducts.size() ||
        (!_order.empty() && std::none_of(_elementProducts.begin(), _elementProducts.end(),
                                         [&](const RoomElementProductModel& p) { return &p == _order.front(); })))
        RebuildOrder();
    return _order;
}

// With 3 colours, page 5 and page -1 both give colour 0.
Engine::Color RoomData::GetPageColor(int pageIndex) const {
    if (_pageColors.empty()) return Engine::Color(1, 1, 1, 1);
    if (pageIndex >= 0 && static_cast<size_t>(pageIndex) < _pageColors.size()) return _pageColors[pageIndex];
    return _pageColors[0];
}

bool RoomData::IsAllPurchased() const {
    return std::all_of(_elementProducts.begin(), _elementProducts.end(),
                       [](const RoomElementProductModel& p) { return p.Purchased(); });
}

}  // namespace Tavrick::Game::MetaRoom::Data
