/*
 * Checks the store screen of a room: how products fall into pages, when the arrows show, what a
 * cell displays and reports, and in which order the cells stand. A test sets the fixture's rooms
 * before Start, makes the store from its template, then hands it the service's current room
 * through BuildRoomProducts. Later changes go through the service, and the cells already built are
 * expected to follow them. Clicks come back through OnBuyClick into a list of asked ids.
 */
#include <gtest/gtest.h>

#include "economy/metaroom/store/MetaRoomElementProductRenderer.h"
#include "economy/metaroom/store/MetaRoomStoreUI.h"
#include "economy/metaroom/store/StoreTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/economy/metaroom/MetaRoomFixture.h"
#include "ui/lists/PageSnapScroller.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/UniversalText.h"

namespace MetaRoomTest {
namespace {

using Tavrick::CURRENCY;
using Tavrick::Game::MetaRoom::UI::MetaRoomElementProductRenderer;
using Tavrick::Game::MetaRoom::UI::MetaRoomStoreUI;

class MetaRoomStoreTest : public MetaRoomFixture {
protected:
    void SetUp() override {
        MetaRoomFixture::SetUp();
        Tavrick::Game::MetaRoom::UI::RegisterStoreTemplates();
    }
    // Replaces the rooms with a single room 0. Prices fall as the index grows: with n = 19, p0
    // costs 190 and p18 costs 10, so the given order is the reverse of the price order.
    void Products(int n) {
        std::vector<RoomElementProductModel> products;
        for (int i = 0; i < n; ++i) products.push_back(Product("p" + std::to_string(i), 10 * (n - i)));
        rooms = {Room(0, products)};
    }
    // Needs the templates registered in SetUp. The subscription is kept in a member so that clicks
    // are still recorded after this method returns.
    MetaRoomStoreUI* MakeStore() {
        auto* prefab = Engine::Resources::Load<Engine::Prefab>(Tavrick::Game::MetaRoom::UI::kStoreTemplate);
        Engine::GameObject* go = Engine::Instantiate(*prefab);
        store = go->GetComponent<MetaRoomStoreUI>();
        sub = store->OnBuyClick.Subscribe([this](const std::string& id) { asked.push_back(id); });
        return store;
    }
    // Reads the object's own flag, so an inactive parent does not count here.
    bool Shown(const Engine::Ref<Engine::Button>& b) { return b->gameObject()->activeSelf(); }
    std::vector<std::string> CellIds() {
        std::vector<std::string> ids;
        for (auto* cell : store->Renderers()) ids.push_back(cell->Model()->ElementId());
        return ids;
    }
    MetaRoomStoreUI* store = nullptr;
    std::vector<std::string> asked;
    Engine::Subscription sub;
};

TEST_F(MetaRoomStoreTest, PagesOfNine) {
    // The page count is the products divided by nine, rounded up, but at least 1: an empty room
    // still has one page, 9 fill one exactly, and 10 open a second.
    const std::pair<int, int> cases[] = {{0, 1}, {8, 1}, {9, 1}, {10, 2}, {18, 2}, {19, 3}};
    for (auto [products, pages] : cases) {
        SCOPED_TRACE(products);
        EXPECT_EQ(MetaRoomStoreUI::PagesFor(products), pages);
    }
    // Nineteen products make two full pages and a third with a single cell. The scroller content
    // holds one child for each page, not one for each cell.
    Products(19);
    Start();
    MakeStore();
    store->BuildRoomProducts(*service->GetCurrentRoom(), false);
    EXPECT_EQ(store->TotalPages(), 3);
    EXPECT_EQ(store->Renderers().size(), 19u);
    EXPECT_EQ(store->_scrollerContent->childCount(), 3);
}

TEST_F(MetaRoomStoreTest, ArrowsFollowThePage) {
    Products(18);
    Start();
    MakeStore();
    store->BuildRoomProducts(*service->GetCurrentRoom(), false);
    // A step runs between the build and the first look at the arrows. After NextPage and PrevPage
    // they are read at once, without another step.
    Step();
    EXPECT_FALSE(Shown(store->_leftButton));
    EXPECT_TRUE(Shown(store->_rightButton));
    store->_snapScroller->NextPage();
    EXPECT_TRUE(Shown(store->_leftButton));
    EXPECT_FALSE(Shown(store->_rightButton));
    store->_snapScroller->PrevPage();
    EXPECT_FALSE(Shown(store->_leftButton));
}

TEST_F(MetaRoomStoreTest, CellsFollowTheirProducts) {
    rooms = {Room(0, {Product("rug", 50), Product("tv", 200)})};
    wallet.balances[CURRENCY::Coins] = 100;
    Start();
    MakeStore();
    store->BuildRoomProducts(*service->GetCurrentRoom(), false);
    // The second cell is the tv, at 200 against a balance of 100, so its button is off and its
    // icon hidden.
    MetaRoomElementProductRenderer* tv = store->Renderers()[1];
    EXPECT_EQ(tv->Model()->ElementId(), "tv");
    EXPECT_FALSE(tv->_buyButton->Enabled());
    EXPECT_FALSE(tv->_notifyIcon->activeSelf());
    EXPECT_EQ(tv->_buyButton->Label()->text(), "200");

    // The balance now equals the price exactly, which is enough to buy. The cell learns of it
    // through the service's update, without a new BuildRoomProducts.
    wallet.balances[CURRENCY::Coins] = 200;
    service->UpdateAllProductsCanBuy();
    EXPECT_TRUE(tv->_buyButton->Enabled());
    EXPECT_TRUE(tv->_notifyIcon->activeSelf());

    Engine::PointerEventData click;
    tv->OnPointerClick(click);
    EXPECT_EQ(asked, (std::vector<std::string>{"tv"}));
    click.dragging = true;
    tv->OnPointerClick(click);  // the end of a swipe
    EXPECT_EQ(asked.size(), 1u);

    // Claiming makes the product owned, and the same cell swaps its buy button for the check and
    // the outline.
    service->ClaimPromoRewardItem("tv");
    EXPECT_TRUE(tv->_purchasedCheck->activeSelf());
    EXPECT_TRUE(tv->_outline->enabled());
    EXPECT_FALSE(tv->_buyButton->gameObject()->activeSelf());
    // The drag flag is cleared first, so that only ownership can keep this click from being
    // reported.
    click.dragging = false;
    tv->OnPointerClick(click);
    EXPECT_EQ(asked.size(), 1u);  // an owned cell asks for nothing
}

TEST_F(MetaRoomStoreTest, ASecondOpeningKeepsTheFirstOrder) {
    // The prices 30, 10, 20 give the order b, c, a; the last numbers 3, 1, 2, taken from high to
    // low, give a, c, b. The two orders differ, so the ids show which one the cells follow.
    rooms = {Room(0, {Product("a", 30, 3), Product("b", 10, 1), Product("c", 20, 2)})};
    Start();
    MakeStore();
    service->SortedByPriceProducts();
    store->BuildRoomProducts(*service->GetCurrentRoom(), false);
    EXPECT_EQ(CellIds(), (std::vector<std::string>{"b", "c", "a"}));
    service->GetPromoRewardItemId();  // reorders the array by gift priority
    store->BuildRoomProducts(*service->GetCurrentRoom(), false);
    EXPECT_EQ(CellIds(), (std::vector<std::string>{"b", "c", "a"}));
    store->BuildRoomProducts(*service->GetCurrentRoom(), true);
    EXPECT_EQ(CellIds(), (std::vector<std::string>{"a", "c", "b"}));  // a rebuild takes the order of now
}

}  // namespace
}  // namespace MetaRoomTest
