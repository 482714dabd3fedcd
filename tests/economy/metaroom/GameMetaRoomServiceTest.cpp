/*
 * Checks the room service over a fake wallet and a fake save: buying, gifts, offers, sorting,
 * icons and the saved record. A test sets rooms, balances and sprite files first, because Start
 * builds the products from them. After that it calls the service and compares three things that
 * must agree, namely the product models, the wallet and the save document with its counters.
 * Restart stands for a new program run, so whatever is still true after it came from the save.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/ui/Sprite.h"
#include "tests/economy/metaroom/MetaRoomFixture.h"

namespace MetaRoomTest {
namespace {

using Engine::LogType;
using Tavrick::CURRENCY;

// Compares floats exactly, which suits colours handed back unchanged. Computed ones could differ
// in the last bits.
bool Same(const Engine::Color& a, const Engine::Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

class GameMetaRoomServiceTest : public MetaRoomFixture {
protected:
    void SetUp() override {
        MetaRoomFixture::SetUp();
        // Product takes the id, the price and the gift priority. Lamp and sofa share a price.
        // Tests that need other products replace rooms before Start.
        rooms = {Room(0, {Product("lamp", 100, 1), Product("rug", 50, 5), Product("sofa", 100, 3), Product("tv", 200, 0)})};
    }
};

TEST_F(GameMetaRoomServiceTest, BuyingTable) {
    struct Case {
        const char* name;
        int balance;
        const char* id;
        bool ownedBefore;
        bool refuse;
        bool outcome;
        int balanceAfter;
    };
    const Case cases[] = {
        {"exact price", 50, "rug", false, false, true, 0},
        {"one coin short", 49, "rug", false, false, false, 49},
        {"already owned", 500, "rug", true, false, false, 500},
        {"unknown id", 500, "chair", false, false, false, 500},
        {"wallet refuses", 500, "rug", false, true, false, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's service is removed before its save is cleared, so every row begins
        // with a first start.
        if (service) Engine::DestroyImmediate(service->gameObject());
        saves.documents.clear();
        saves.Restart();
        Start();
        if (c.ownedBefore) {
            // Claiming is the way to own a product without paying, so the wallet is untouched
            // before the purchase is tried.
            ASSERT_TRUE(service->ClaimPromoRewardItem(c.id));
        }
        wallet.balances[CURRENCY::Coins] = c.balance;
        wallet.refuse = c.refuse;
        // Read after the claim, so the save asked for by the claim is not counted against the
        // purchase.
        const int savesBefore = saves.normalSaves;
        EXPECT_EQ(Buy(c.id), c.outcome);
        EXPECT_EQ(wallet.balances[CURRENCY::Coins], c.balanceAfter);
        EXPECT_EQ(saves.normalSaves - savesBefore, c.outcome ? 1 : 0);
        // An unknown id has no product to look at, and a product owned beforehand stays purchased
        // although the purchase itself fails.
        if (!c.ownedBefore && Find(c.id)) {
            EXPECT_EQ(Find(c.id)->Purchased(), c.outcome);
        }
        const auto& bought = service->RoomSaveData().rooms;
        // The record may have no room entry at all when nothing was ever owned, hence the check
        // before rooms[0].
        const bool recorded = !bought.empty() && !bought[0].purchasedItems.empty();
        EXPECT_EQ(recorded, c.outcome || c.ownedBefore);
    }
    // The wallet is not replaced between rows, so this counts over the whole table. A short
    // balance, an owned product and an unknown id are turned down before the wallet is asked.
    EXPECT_EQ(wallet.removals, 2);  // only the exact price and the refusal reached the wallet
}

TEST_F(GameMetaRoomServiceTest, GiftsAlternateBetweenTheTwoHighestPriorities) {
    rooms = {Room(0, {Product("p1", 10, 1), Product("p5", 10, 5), Product("p3", 10, 3)})};
    Start();
    // The gift shown last is remembered, and the best remaining one that differs from it comes
    // next. So p5 and p3 take turns, and p1 waits until one of them is owned.
    EXPECT_EQ(service->GetPromoRewardItemId(), "p5");
    EXPECT_EQ(service->GetPromoRewardItemId(), "p3");
    EXPECT_EQ(service->GetPromoRewardItemId(), "p5");
    EXPECT_EQ(saves.normalSaves, 3);  // each change of the choice asks for a save
    // The array stays in gift order until the next price sort.
    EXPECT_EQ(Ids(service->GetCurrentRoom()->ElementProducts()), (std::vector<std::string>{"p5", "p3", "p1"}));
    service->ClaimPromoRewardItem("p5");
    service->ClaimPromoRewardItem("p3");
    const int savesBefore = saves.normalSaves;
    // With one product left there is nothing to alternate with, so p1 is repeated. The first call
    // changes the remembered choice and asks for a save; the next two change nothing.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(service->GetPromoRewardItemId(), "p1");
    EXPECT_EQ(saves.normalSaves - savesBefore, 1);
    service->ClaimPromoRewardItem("p1");
    EXPECT_EQ(service->GetPromoRewardItemId(), "");
    EXPECT_FALSE(service->IsHaveAnyPromo());
    EXPECT_TRUE(service->GetCurrentRoom()->IsAllPurchased());
}

TEST_F(GameMetaRoomServiceTest, AnOfferShownIsOnDiskAndComesBackAfterAStop) {
    rooms = {Room(0, {Product("p1", 10, 1), Product("p5", 10, 5), Product("p3", 10, 3)})};
    // The level count identifies an offer. While it stays at 4, the same offer comes back and no
    // new choice is made.
    wallet.balances[CURRENCY::Level] = 4;
    Start();
    EXPECT_EQ(service->OfferPromoRewardItemId(), "p5");
    EXPECT_EQ(saves.forcedSaves, 1);  // written with the screen that shows it, not half a second later
    EXPECT_EQ(service->OfferPromoRewardItemId(), "p5");
    EXPECT_EQ(saves.forcedSaves, 1);

    // Stopped on that screen: the next start shows it again for the same count.
    Restart();
    // No forced save this time, because the offer was read back from the save and not chosen anew.
    EXPECT_EQ(service->OfferPromoRewardItemId(), "p5");
    EXPECT_EQ(saves.forcedSaves, 0);

    // A claimed offer is not offered again; the rotation goes on from it.
    ASSERT_TRUE(service->ClaimPromoRewardItem("p5"));
    EXPECT_EQ(service->OfferPromoRewardItemId(), "p3");
    wallet.balances[CURRENCY::Level] = 5;
    Restart();
    // The level is now 5, so a new choice is made. p5 is owned and p3 was shown last, which leaves
    // p1.
    EXPECT_EQ(service->OfferPromoRewardItemId(), "p1");
    EXPECT_EQ(saves.forcedSaves, 1);
    // Another room's offer of the same count is not this room's.
    service->_promoShowing->roomId = 9;
    // The foreign room id makes the stored offer invalid, and the rotation moves on from p1 to p3.
    EXPECT_EQ(service->OfferPromoRewardItemId(), "p3");
}

TEST_F(GameMetaRoomServiceTest, APurchaseSurvivesARestart) {
    Start();
    wallet.balances[CURRENCY::Coins] = 1000;
    ASSERT_TRUE(Buy("sofa"));
    // The sofa costs one save when bought and another when granted again, hence the 2 below, while
    // the list keeps a single "sofa".
    service->ClaimPromoRewardItem("sofa");  // granted again: no second entry, still a save
    EXPECT_EQ(saves.normalSaves, 2);
    Restart();
    EXPECT_TRUE(Find("sofa")->Purchased());
    EXPECT_FALSE(Find("lamp")->Purchased());
    ASSERT_EQ(service->RoomSaveData().rooms.size(), 1u);
    EXPECT_EQ(service->RoomSaveData().rooms[0].purchasedItems, (std::vector<std::string>{"sofa"}));
    EXPECT_EQ(saves.documents[GameMetaRoomService::RoomsListSaveKey],
              R"({"rooms":[{"roomId":0,"purchasedItems":["sofa"],"lastPromoShowId":""}]})");
    for (const char* id : {"lamp", "rug", "tv"}) service->ClaimPromoRewardItem(id);
    EXPECT_TRUE(service->GetCurrentRoom()->IsAllPurchased());
}

TEST_F(GameMetaRoomServiceTest, SavedEntriesAreMatchedByRoomId) {
    // The current room has id 4 but position 0. In the first case its entry is stored at position
    // 1, so reading the record by position would give it the purchases of room 9.
    rooms = {Room(4, {Product("a", 10, 1), Product("b", 10, 2)}), Room(9, {Product("c", 10)})};
    struct Case {
        const char* name;
        const char* saved;
        const char* afterClaim;
    };
    // The saved texts leave out lastPromoShowId, and it is written back as an empty string. An
    // entry for a room that is not configured is kept, and the current room's entry is appended
    // after it.
    const Case cases[] = {
        {"other order", R"({"rooms":[{"roomId":9,"purchasedItems":["c"]},{"roomId":4,"purchasedItems":["a"]}]})",
         R"({"rooms":[{"roomId":9,"purchasedItems":["c"],"lastPromoShowId":""},{"roomId":4,"purchasedItems":["a","b"],"lastPromoShowId":""}]})"},
        {"unknown room kept", R"({"rooms":[{"roomId":77,"purchasedItems":["x"]}]})",
         R"({"rooms":[{"roomId":77,"purchasedItems":["x"],"lastPromoShowId":""},{"roomId":4,"purchasedItems":["b"],"lastPromoShowId":""}]})"},
        {"no entry for the room", R"({"rooms":[]})",
         R"({"rooms":[{"roomId":4,"purchasedItems":["b"],"lastPromoShowId":""}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (service) Engine::DestroyImmediate(service->gameObject());
        saves.documents.clear();
        saves.Restart();
        // Placed after the clearing and before Start, which is when the document is read.
        saves.documents[GameMetaRoomService::RoomsListSaveKey] = c.saved;
        Start();
        // Product a is owned in the first case alone, where the entry for room 4 lists it.
        EXPECT_EQ(Find("a")->Purchased(), std::string(c.name) == "other order");
        ASSERT_TRUE(service->ClaimPromoRewardItem("b"));
        EXPECT_EQ(Engine::Json::ToJson(service->RoomSaveData()), c.afterClaim);
    }
}

TEST_F(GameMetaRoomServiceTest, SortsAreStable) {
    rooms = {Room(0, {Product("a", 100, 2), Product("b", 50, 2), Product("c", 100, 2), Product("d", 50, 7)})};
    Start();
    // Ties follow the configured order and not the order left by the previous sort. The promo sort
    // puts d before b, yet the next price sort again gives b before d, both at 50. Sorting the
    // current array in place with a stable sort alone would keep d first.
    EXPECT_EQ(Ids(service->SortedByPriceProducts()), (std::vector<std::string>{"b", "d", "a", "c"}));
    EXPECT_EQ(Ids(service->SortedByPromoRewardOrder()), (std::vector<std::string>{"d", "a", "b", "c"}));
    EXPECT_EQ(Ids(service->SortedByPriceProducts()), (std::vector<std::string>{"b", "d", "a", "c"}));
    // Sorting reorders the same objects.
    RoomElementProductModel* b = Find("b");
    // Product pointers held elsewhere stay valid across sorts, since the models are moved around
    // and not rebuilt.
    EXPECT_EQ(service->SortedByPriceProducts()[0], b);
}

TEST_F(GameMetaRoomServiceTest, AffordabilityFollowsTheLastUpdate) {
    wallet.balances[CURRENCY::Coins] = 99;
    Start();
    EXPECT_TRUE(service->HasItemsToBuy());  // the rug at 50
    int changes = 0;
    auto sub = Find("tv")->OnChanged().Subscribe([&] { ++changes; });
    EXPECT_TRUE(Find("tv")->NotEnoughCurrency());
    EXPECT_FALSE(Find("rug")->NotEnoughCurrency());
    wallet.balances[CURRENCY::Coins] = 10;
    // The answer comes from flags set by the last update, not from the wallet, so a changed
    // balance goes unnoticed until UpdateAllProductsCanBuy runs.
    EXPECT_TRUE(service->HasItemsToBuy());  // not updated yet
    service->UpdateAllProductsCanBuy();
    EXPECT_FALSE(service->HasItemsToBuy());
    // The tv was too expensive at 99 and still is at 10. Its notice is raised by the update
    // although its flag keeps the same value.
    EXPECT_EQ(changes, 1);
}

TEST_F(GameMetaRoomServiceTest, IconsAreLoadedByElementId) {
    // Written before Start, because the product icons are loaded there. The sofa's file lies in
    // the folder of room 1, so room 0 does not find it.
    WriteSprite("MetaRoom_0/lamp");
    WriteSprite("MetaRoom_0/rug");
    WriteSprite("MetaRoom_0/PromoIcons/rug");
    WriteSprite("MetaRoom_1/sofa");
    Start();
    ASSERT_NE(Find("lamp")->Icon(), nullptr);
    EXPECT_EQ(Find("lamp")->Icon()->name, "lamp");
    EXPECT_EQ(Find("sofa")->Icon(), nullptr);
    EXPECT_TRUE(logs.Has(LogType::Error, "Prouct icon not exist sofa"));
    EXPECT_TRUE(logs.Has(LogType::Error, "Prouct icon not exist tv"));

    struct Case {
        const char* id;
        bool found;
        bool warned;
    };
    // The lamp has a room icon but none under PromoIcons, and the ordinary icon is not used in its
    // place.
    const Case cases[] = {{"rug", true, false}, {"lamp", false, false}, {"chair", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(service->LoadPromoElementIcon(c.id) != nullptr, c.found);
    }
    Engine::Sprite* rug = service->LoadPromoElementIcon("rug");
    // Loading also hands the sprite to the product, so views can read it from the model.
    EXPECT_EQ(Find("rug")->RewardIcon(), rug);
    EXPECT_EQ(service->LoadPromoElementIcon("rug"), rug);  // kept after the first load
}

TEST_F(GameMetaRoomServiceTest, IdsThatAreNotPlainStayOutOfIconPaths) {
    rooms = {Room(0, {Product("../secret", 10), Product("a/b", 10), Product("ok-1.v2", 10)})};
    // The id becomes part of this path, so one with a slash would point to another folder. Dots
    // and hyphens inside a name are accepted.
    WriteSprite("MetaRoom_0/PromoIcons/ok-1.v2");
    Start();
    // Start already reports missing product icons. Clearing the log leaves the two warnings from
    // the refused ids.
    logs.Clear();
    EXPECT_EQ(service->LoadPromoElementIcon("../secret"), nullptr);
    EXPECT_EQ(service->LoadPromoElementIcon("a/b"), nullptr);
    EXPECT_EQ(logs.CountOfType(LogType::Warning), 2) << logs.Dump();
    EXPECT_NE(service->LoadPromoElementIcon("ok-1.v2"), nullptr);
    for (const char* id : {"", ".", "..", "a b", "a\\b", "ä"}) EXPECT_FALSE(GameMetaRoomService::IsPlainId(id)) << id;
}

TEST_F(GameMetaRoomServiceTest, ARoomOutsideTheConfigurationAnswersEmpty) {
    // One room is configured, so index 3 has none. The calls below then give an empty answer, and
    // the single error counted at the end shows that they do not each log one.
    Start(3);
    EXPECT_EQ(service->GetCurrentRoom(), nullptr);
    EXPECT_TRUE(service->SortedByPriceProducts().empty());
    EXPECT_EQ(service->GetPromoRewardItemId(), "");
    EXPECT_FALSE(service->ClaimPromoRewardItem("lamp"));
    EXPECT_FALSE(Buy("lamp"));
    EXPECT_FALSE(service->HasItemsToBuy());
    EXPECT_FALSE(service->IsHaveAnyPromo());
    EXPECT_EQ(service->LoadPromoElementIcon("lamp"), nullptr);
    EXPECT_EQ(logs.CountOfType(LogType::Error), 1) << logs.Dump();
}

TEST_F(GameMetaRoomServiceTest, ARoomWithoutProducts) {
    rooms = {Room(0, {})};
    Start();
    // An empty room counts as fully purchased, since no product in it is left to buy.
    EXPECT_TRUE(service->GetCurrentRoom()->IsAllPurchased());
    EXPECT_FALSE(service->HasItemsToBuy());
    EXPECT_FALSE(service->IsHaveAnyPromo());
    EXPECT_EQ(service->GetPromoRewardItemId(), "");
    EXPECT_TRUE(Same(service->GetCurrentRoom()->GetPageColor(0), Engine::Color(1, 0, 0, 1)));
    // Page 2 has the colour of page 0 again, so a page index may exceed the number of colours.
    EXPECT_TRUE(Same(service->GetCurrentRoom()->GetPageColor(2), Engine::Color(1, 0, 0, 1)));
    EXPECT_TRUE(Same(service->GetCurrentRoom()->GetPageColor(1), Engine::Color(0, 1, 0, 1)));
}

TEST_F(GameMetaRoomServiceTest, TheSaveablePairWritesTheRoomsRecord) {
    Start();
    service->ClaimPromoRewardItem("tv");
    EXPECT_EQ(service->SaveId(), "meta-roomgame-savekey");
    const auto value = service->Save();
    // The rooms record is stored as JSON text inside a JSON object, which is why its quotes are
    // escaped. Reading it back takes two parsing steps.
    EXPECT_EQ(Engine::Json::Dump(value),
              R"({"rooms-list-savedata":"{\"rooms\":[{\"roomId\":0,\"purchasedItems\":[\"tv\"],\"lastPromoShowId\":\"\"}]}"})");
}

}  // namespace
}  // namespace MetaRoomTest
