/*
 * Stands in for the meta-room service with a product list kept in plain vectors. A test fills the
 * list, the screen under test asks for a gift and claims it, and the claim is both logged and
 * marked as owned, so the next offer moves on to the next cheapest product. Purchases by coins are
 * refused, which leaves claims as the way a product becomes owned after it was added.
 */
#pragma once

// Doubles for the level-complete screen and the roulette: a meta-room catalogue whose products
// a test sets, and the scene pieces both build on.

#include <algorithm>
#include <string>
#include <vector>

#include "economy/metaroom/IGameMetaRoomService.h"
#include "economy/metaroom/RoomData.h"

namespace CompleteTest {

using Product = Tavrick::Game::MetaRoom::Data::RoomElementProductModel;

/// The current room's products, sorted by price on request; gifts are recorded and owned.
class FakeMetaRoom : public Tavrick::Services::IGameMetaRoomService {
public:
    std::vector<Product> products;
    std::vector<std::string> claims;
    int promoChoices = 0;

    void Add(const std::string& id, int price, bool purchased = false) {
        Product p;
        p._elementId = id;
        p._coinsPrice = price;
        p.SetPurchased(purchased);
        products.push_back(p);
    }
    int Claims(const std::string& id) const { return static_cast<int>(std::count(claims.begin(), claims.end(), id)); }

    void UpdateAllProductsCanBuy() override {}
    void BuyRoomElement(const std::string&, std::function<void(bool)> callback) override {
        if (callback) callback(false);
    }
    RoomData* GetCurrentRoom() override { return nullptr; }
    // The pointers aim into products, so a later Add may reallocate and leave them dangling until
    // the next call rebuilds the list. Equal prices keep the order they were added in.
    std::vector<Product*>& SortedByPriceProducts() override {
        _sorted.clear();
        for (Product& p : products) _sorted.push_back(&p);
        std::stable_sort(_sorted.begin(), _sorted.end(),
                         [](const Product* a, const Product* b) { return a->CoinsPrice() < b->CoinsPrice(); });
        return _sorted;
    }
    std::string GetPromoRewardItemId() override {
        ++promoChoices;
        for (Product* p : SortedByPriceProducts())
            if (!p->Purchased()) return p->ElementId();
        return "";
    }
    bool ClaimPromoRewardItem(const std::string& elementId) override {
        // Logged before the lookup, so an unknown id counts as a claim too, and a repeated claim
        // counts twice and still returns true.
        claims.push_back(elementId);
        for (Product& p : products)
            if (p.ElementId() == elementId) {
                p.SetPurchased(true);
                return true;
            }
        return false;
    }
    Engine::Sprite* LoadPromoElementIcon(const std::string&) override { return nullptr; }
    bool HasItemsToBuy() override { return IsHaveAnyPromo(); }
    bool IsHaveAnyPromo() override {
        return std::any_of(products.begin(), products.end(), [](const Product& p) { return !p.Purchased(); });
    }

private:
    std::vector<Product*> _sorted;
};

}  // namespace CompleteTest
