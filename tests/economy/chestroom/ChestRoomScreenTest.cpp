/*
 * Runs the chest-room screen, its chests, keys panel and developer panel over a real chest-room
 * service with fake money, gifts, analytics and advertisements. A typical test sets `settings`,
 * calls OpenRoom to fill the room, then MakeScreen, and taps chests by handing pointer events to
 * the screen. Taps spend keys and pay prizes into the wallet at once, while the offer and the
 * closing wait for stepped time. The checks read the screen's objects as well as what the fakes
 * recorded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "economy/chestroom/ChestRoomKeysPanel.h"
#include "economy/chestroom/ChestRoomRegistration.h"
#include "economy/chestroom/ChestRoomUITester.h"
#include "economy/chestroom/ChestRoomTemplates.h"
#include "economy/chestroom/ChestRoomUI.h"
#include "economy/chestroom/ChestSlot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "platform/Haptics.h"
#include "tests/analytics/RecordingAnalytics.h"
#include "tests/economy/chestroom/ChestRoomFixture.h"
#include "tests/economy/items/ItemsFakes.h"
#include "ui/effects/FlyUIElementEffects.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/panels/CurrencyPanel.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/EnabledFollowers.h"
#include "ui/widgets/UniversalText.h"

namespace ChestRoomTest {
namespace {

using Platform::Haptics;
using Tavrick::CURRENCY;
using Tavrick::PLACE;
using Tavrick::REASON;

/// A wallet whose spending works and whose icon templates are one small image.
class IconWallet : public ItemsTest::FakeWallet {
public:
    struct Removal {
        CURRENCY currency;
        int value;
        REASON reason;
        std::string itemId;
        PLACE place;
        // Whole-record equality lets a test compare the list of removals in one expectation.
        bool operator==(const Removal&) const = default;
    };
    std::vector<Removal> removals;
    Engine::Prefab* icon = nullptr;

    bool RemoveCurrency(OptionalCurrency currency, int value, REASON reason, const std::string& itemId,
                        PLACE place) override {
        // An unset currency or a balance below the value changes nothing and records nothing. A
        // balance equal to the value passes: 1 minus 1 leaves 0.
        if (!currency || balances[*currency] < value) return false;
        balances[*currency] -= value;
        removals.push_back({*currency, value, reason, itemId, place});
        return true;
    }
    Engine::Prefab* GetCurrencyIconPrefab(OptionalCurrency currency, bool) override { return currency ? icon : nullptr; }
};

/// The catalogue as the screen sees it: one gift product (or none) with its icon.
class GiftCatalogue : public Tavrick::Services::IGameMetaRoomService {
public:
    std::string giftId;
    Engine::Sprite icon{"gift", Engine::Rect{0, 0, 8, 8}};
    std::vector<std::string> claims;

    void UpdateAllProductsCanBuy() override {}
    void BuyRoomElement(const std::string&, std::function<void(bool)> callback) override {
        if (callback) callback(false);
    }
    RoomData* GetCurrentRoom() override { return nullptr; }
    std::vector<Product*>& SortedByPriceProducts() override { return products; }
    std::string GetPromoRewardItemId() override { return giftId; }
    bool ClaimPromoRewardItem(const std::string& id) override {
        // Recorded before the id is checked, so a claim that is refused shows up in the list too.
        claims.push_back(id);
        return id == giftId;
    }
    // An id other than the current gift has no icon, so finding this sprite on the screen proves
    // that the right id was asked for.
    Engine::Sprite* LoadPromoElementIcon(const std::string& id) override { return id == giftId ? &icon : nullptr; }
    bool HasItemsToBuy() override { return false; }
    bool IsHaveAnyPromo() override { return !giftId.empty(); }

private:
    std::vector<Product*> products;
};

class FakeHost : public Tavrick::IMetaRoomHost {
public:
    // One list for both calls, so their order can be checked and not just their presence.
    std::vector<std::string> calls;
    void OpenMetaGameRoom() override { calls.push_back("open"); }
    void UnlockMetaElement(const std::string& id) override { calls.push_back("unlock " + id); }
};

/// The fly effect, recording how many icons each reward asks for.
class RecordingFly : public Tavrick::Effects::FlyUIElements::FlyUIElementLinearEffect {
public:
    std::vector<int> counts;
    // The base method is not called, so no icons move and no arrival haptics mix into the tests
    // that use this effect.
    void StartFly(int count, bool force) override {
        counts.push_back(count);
        EXPECT_TRUE(force);
    }
};

class ChestRoomScreenTest : public ChestRoomFixture {
protected:
    void SetUp() override {
        ChestRoomFixture::SetUp();
        iconPrefab = Tavrick::UI::MakeUiPrefab("Icon", [](Engine::GameObject& root) {
            root.AddComponent<Engine::Image>()->raycastTarget = false;
        });
        screenWallet.icon = iconPrefab.get();
        analytics = Engine::GameObject::Create("Analytics")->AddComponent<AnalyticsTest::RecordingAnalytics>();
        Tavrick::ServiceLocator::Bind<Tavrick::Analytics::IAnalyticsManager>(analytics);
        // The screen finds this wallet through the locator, while Start gives the service the
        // fixture's plain one. OpenRoom brings the two together.
        Tavrick::ServiceLocator::Bind<Tavrick::Currency::ICurrencyManager>(&screenWallet);
        Tavrick::ServiceLocator::Bind<Tavrick::Services::IGameMetaRoomService>(&catalogue);
    }
    void TearDown() override {
        // The registered templates are dropped after each test, so a slot count from one does not
        // carry over to the next.
        Engine::Resources::UnloadAll();
        ChestRoomFixture::TearDown();
    }

    /// The service with `settings`, its room filled.
    void OpenRoom() {
        Start();
        // Start sets the plain wallet, so this has to come after it and before any chest is
        // opened.
        service->_currencyManager = &screenWallet;
        Fill();
        // A failed ASSERT in a helper leaves the helper and not the test, so the calling test goes
        // on with a recorded failure.
        ASSERT_TRUE(service->CanOpenChestNow());
    }

    /// The registered screen with `slots` chests, woken with the recording fly effect, its
    /// first frame run.
    Tavrick::ChestRoom::ChestRoomUI* MakeScreen(int slots = 6) {
        Tavrick::ChestRoom::RegisterChestRoomTemplates(slots, 3);
        {
            // The fly effect and the host are assigned inside the scope, so the screen already has
            // them when it wakes.
            Engine::BuildScope build;
            screen = Engine::Instantiate<Tavrick::ChestRoom::ChestRoomUI>(
                *Engine::Resources::Load<Engine::Prefab>(Tavrick::ChestRoom::kChestRoomScreenTemplate));
            fly = Tavrick::UI::UiChild("RecordingFly", screen->transform())->AddComponent<RecordingFly>();
            screen->_flyElementEffect = fly;
            screen->GameController = &host;
        }
        closed = 0;
        // The subscription is kept in a member so that it lasts after this method returns.
        closedSub = screen->OnRoomClosed.Subscribe([this] { ++closed; });
        Step();
        return screen;
    }

    Tavrick::ChestRoom::ChestSlot* Slot(size_t i) { return screen->Slots().at(i).Get(); }
    // The event goes straight to the screen with the chest as the object hit, so the screen itself
    // has to match that object to a slot. No real ray is cast.
    void Tap(size_t i) {
        Engine::PointerEventData click;
        click.pointerCurrentRaycast.gameObject = Slot(i)->gameObject();
        screen->OnPointerClick(click);
    }
    static void Click(Tavrick::UI::CustomButton::CustomButton* button) {
        Engine::PointerEventData click;
        button->OnPointerClick(click);
    }
    // Null both when the chest has no prize yet and when the prize carries no image.
    Engine::Image* PrizeImage(size_t i) {
        Engine::GameObject* prize = Slot(i)->Prize();
        return prize ? prize->GetComponent<Engine::Image>() : nullptr;
    }
    // The offer and the keys panel replace each other, so all three objects are checked: both
    // parts of the offer visible and the panel hidden.
    bool OfferShown() const {
        return screen->_rewardButtonArea->activeSelf() && screen->_noThanksButton->gameObject()->activeSelf() &&
               !screen->_chestKeysPanel->gameObject()->activeSelf();
    }
    int Count(const std::string& key) const {
        int n = 0;
        // The comparison adds 1 for each exact match, so repeated events are counted.
        for (const std::string& k : analytics->Keys()) n += k == key;
        return n;
    }
    /// Two seconds of unscaled time pass before the room closes by itself.
    void ExpectClosesTwoSecondsLater() {
        // With the time scale at 0 scaled time stands still, so a timer that used it would not
        // fire. The steps bracket the two seconds: still open at 1.9, closed at 2.1.
        Engine::Time::timeScale = 0.0f;
        StepSeconds(1.9);
        EXPECT_EQ(closed, 0);
        StepSeconds(0.2);
        EXPECT_EQ(closed, 1);
        // The scale is global, so it is put back for the steps that follow.
        Engine::Time::timeScale = 1.0f;
    }

    std::unique_ptr<Engine::Prefab> iconPrefab;
    IconWallet screenWallet;
    GiftCatalogue catalogue;
    FakeHost host;
    AnalyticsTest::RecordingAnalytics* analytics = nullptr;
    Tavrick::ChestRoom::ChestRoomUI* screen = nullptr;
    RecordingFly* fly = nullptr;
    int closed = 0;
    Engine::Subscription closedSub;
};

// Follows a room from the first tap to its destruction, with the taps that must be ignored in
// between.
TEST_F(ChestRoomScreenTest, ThreeKeysWithoutAReopenCloseTheRoomTwoSecondsAfterTheLastChest) {
    settings._maxReopenChestRoomCount = 0;
    OpenRoom();
    MakeScreen();
    EXPECT_EQ(Count("tk_open_chestroom"), 1);
    EXPECT_TRUE(screen->_chestKeysPanel->gameObject()->activeSelf());
    EXPECT_FALSE(screen->_rewardButtonArea->activeSelf());
    EXPECT_FALSE(screen->_noThanksButton->gameObject()->activeSelf());

    Tap(0);
    Tap(0);  // already open: nothing
    // Three keys less one: the second tap on the open chest costs nothing.
    EXPECT_EQ(service->CurrentCollectedKeys(), 2);
    EXPECT_TRUE(Slot(0)->IsShowed());
    // A tap while dragging, and one on nothing, open nothing.
    Engine::PointerEventData drag;
    // The drag ends on a closed chest, so the drag flag is the one reason to ignore it.
    drag.pointerCurrentRaycast.gameObject = Slot(1)->gameObject();
    drag.dragging = true;
    screen->OnPointerClick(drag);
    Engine::PointerEventData nothing;
    screen->OnPointerClick(nothing);
    EXPECT_EQ(service->CurrentCollectedKeys(), 2);

    Tap(1);
    Tap(2);
    EXPECT_EQ(service->CurrentCollectedKeys(), 0);
    ASSERT_EQ(screenWallet.additions.size(), 3u);
    for (const auto& a : screenWallet.additions) {
        EXPECT_EQ(a.reason, REASON::OpenChest);
        EXPECT_EQ(a.place, PLACE::ChestRoom);
        EXPECT_EQ(a.itemId, "Coins");
    }
    // Three pulses for the three opened chests. The repeated, dragged and empty taps gave none.
    EXPECT_EQ(Haptics::Calls(), std::vector<Haptics::Pattern>(3, Haptics::Pattern::Selection));
    // Three of the six chests are still shut, but no key is left to open one.
    Tap(3);  // the room is closed now
    EXPECT_FALSE(Slot(3)->IsShowed());

    ExpectClosesTwoSecondsLater();
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(service->CurrentCollectedKeys(), 0);
    // The default of -1 tells a stored 0 from a preference that is absent.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Tavrick::ChestRoom::ChestRoomModel::TotalKeysPref, -1), 0);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_TRUE(host.calls.empty());
    // The screen is hidden as soon as the room closes and destroyed within the next 1.1 seconds.
    // The reference turns false when the object is gone, where the plain pointer would dangle.
    Engine::Ref<Tavrick::ChestRoom::ChestRoomUI> gone(screen);
    StepSeconds(1.1);
    EXPECT_FALSE(gone);
    EXPECT_EQ(closed, 1);
}

TEST_F(ChestRoomScreenTest, ASpentKeyIsWrittenWithItsPrizeAtTheTapAndARestartReadsBoth) {
    ItemsTest::FakeSaves saves;
    // Bound before OpenRoom, so the service already has the save store when it loads and collects
    // its keys.
    Tavrick::ServiceLocator::Bind<Tavrick::Saves::ISaveService>(&saves);
    settings._maxReopenChestRoomCount = 0;
    OpenRoom();
    MakeScreen();
    // Collecting keys may have forced saves of its own, so the tap is judged by the difference.
    const int forcedBefore = saves.forcedSaves;
    Tap(0);
    ASSERT_EQ(screenWallet.additions.size(), 1u);
    EXPECT_EQ(saves.forcedSaves, forcedBefore + 1) << "the key and its prize in one write at the tap";
    saves.Write();
    const std::string keys = saves.documents["ChestRoomKeys"];
    // rfind from position 0 is a starts-with test. The drawn id is left out because it depends on
    // the draw, and the end of the document is matched separately.
    EXPECT_EQ(keys.rfind(R"({"keys":2,"canOpen":true,"drawn":[)", 0), 0u) << keys;
    EXPECT_NE(keys.find(R"("opened":1})"), std::string::npos) << keys;

    // The next start reads the keys from the document, also where the preferences are gone (a
    // reinstall that restored the cloud copy).
    Engine::PlayerPrefs::DeleteAll();
    // The deletion is saved as well, so that Restart rereads empty preferences and the two keys
    // can come from the document alone.
    Engine::PlayerPrefs::Save();
    saves.Restart();
    // Restart goes through Start, which gives the service the plain wallet again. Prizes from here
    // on do not reach screenWallet.
    Restart();
    EXPECT_EQ(service->CurrentCollectedKeys(), 2);
    EXPECT_TRUE(service->CanOpenChestNow());
    // The chest drawn before the stop stays out of the draw: the two left are the other two.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(service->OpenChest());
    saves.Write();
    const nlohmann::json after = nlohmann::json::parse(saves.documents["ChestRoomKeys"]);
    std::vector<int> drawn = after["drawn"].get<std::vector<int>>();
    // The order of the draws is random, so the ids are sorted first. Finding 1, 2 and 3 once each
    // shows that the restart allowed no repeat.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3})) << after.dump();
    // One chest before the restart and two after it: the count carries on.
    EXPECT_EQ(after["opened"], 3);
}

TEST_F(ChestRoomScreenTest, AReopenForAnAdvertisementBringsThreeMoreChests) {
    settings._maxReopenChestRoomCount = 1;
    OpenRoom();
    MakeScreen();
    for (size_t i = 0; i < 3; ++i) Tap(i);
    EXPECT_FALSE(OfferShown());
    // The offer comes with a short delay after the last key: absent at 0.2 seconds, shown by 0.3.
    StepSeconds(0.2);
    EXPECT_FALSE(OfferShown());
    StepSeconds(0.1);
    ASSERT_TRUE(OfferShown());
    EXPECT_TRUE(screen->_openForRewardButton->Enabled());

    // Waiting for the advertisement both buttons are off; a failed one brings the offer back.
    ads.holdAnswer = true;
    ads.result = AdsCallbackResult(AdsShowState::Canceled, false, PLACE::ReopenChestRoom);
    Click(screen->_openForRewardButton.Get());
    EXPECT_FALSE(screen->_openForRewardButton->Enabled());
    EXPECT_FALSE(screen->_noThanksButton->Enabled());
    ads.Answer();
    EXPECT_TRUE(OfferShown());
    EXPECT_TRUE(screen->_openForRewardButton->Enabled());
    EXPECT_TRUE(screen->_noThanksButton->Enabled());
    // A cancelled advertisement neither closes the room nor uses up the single reopen, as the next
    // attempt succeeds.
    EXPECT_EQ(closed, 0);

    // Now the answer arrives inside the click, so the room is already refilled when Click returns.
    ads.holdAnswer = false;
    ads.result = AdsCallbackResult(AdsShowState::Complete, true, PLACE::ReopenChestRoom);
    Click(screen->_openForRewardButton.Get());
    EXPECT_EQ(Count("tk_reopen_chestroom_forads_1"), 1);
    EXPECT_FALSE(OfferShown());
    EXPECT_TRUE(screen->_chestKeysPanel->gameObject()->activeSelf());
    // A reopen brings a full set of three keys, not just one.
    EXPECT_EQ(service->CurrentCollectedKeys(), 3);
    EXPECT_TRUE(Slot(0)->IsShowed());  // opened chests stay open

    // The last three of six slots. Chests from the first round stay open, so a room needs three
    // slots for each round.
    for (size_t i = 3; i < 6; ++i) Tap(i);
    EXPECT_EQ(service->CurrentCollectedKeys(), 0);
    ExpectClosesTwoSecondsLater();
    EXPECT_FALSE(OfferShown());  // no reopen left
    // Closing resets the count, so the next room begins with its full number of reopens.
    EXPECT_EQ(service->CurrentReopenCount(), 0);
}

TEST_F(ChestRoomScreenTest, TheNoThanksButtonClosesAtOnce) {
    settings._maxReopenChestRoomCount = 1;
    OpenRoom();
    MakeScreen();
    for (size_t i = 0; i < 3; ++i) Tap(i);
    // Long enough for the delayed offer to appear.
    StepSeconds(0.3);
    ASSERT_TRUE(OfferShown());
    Click(screen->_noThanksButton.Get());
    EXPECT_EQ(closed, 1);
    // Past the two seconds after which a room closes by itself: the event must not come a second
    // time.
    StepSeconds(2.1);
    EXPECT_EQ(closed, 1);
}

TEST_F(ChestRoomScreenTest, CoinRewardsFlyHalfTheirCountAndShowTheirAmount) {
    struct Case {
        int count, icons;
        std::string label;
    };
    // Half the amount is rounded down: 25 gives 12 icons and 1 gives 0. The effect is still
    // started with 0, and the label shows the full amount either way.
    for (const Case& c : {Case{25, 12, "+25"}, Case{1, 0, "+1"}}) {
        SCOPED_TRACE(c.count);
        // A single chest in the table makes the prize certain, whatever its weight.
        settings._chests = {Chest(1, 1, {"Coins", c.count})};
        OpenRoom();
        MakeScreen();
        Tap(0);
        EXPECT_EQ(fly->counts, std::vector<int>{c.icons});
        EXPECT_EQ(Slot(0)->_countLabel->text(), c.label);
        EXPECT_TRUE(Slot(0)->_countLabel->gameObject()->activeSelf());
        EXPECT_FALSE(Slot(0)->_chestIcon->gameObject()->activeSelf());
        ASSERT_NE(Slot(0)->Prize(), nullptr);
        // The prize is placed under the slot's own holder. The cast brings both sides to the same
        // pointer type.
        EXPECT_EQ(Slot(0)->Prize()->transform()->parent(), static_cast<Engine::Transform*>(Slot(0)->PrizeSlot()));
        // Both objects are removed by hand because the next case builds its own room within the
        // same test.
        Engine::DestroyImmediate(screen->gameObject());
        Engine::DestroyImmediate(service->gameObject());
    }
}

// Splits the gift into what must happen at the tap (claim, token, pictures) and what waits for the
// close (opening the meta room and unlocking the item).
TEST_F(ChestRoomScreenTest, TheBestPrizeGrantsTheGiftAtTheTapAndUnlocksItAtTheClose) {
    settings._openBestRewardOnce = true;
    settings._maxReopenChestRoomCount = 0;
    settings._firstPrizeId = 5;
    // Chest 5 carries the gift token as an extra reward next to its default 50 coins.
    settings._chests = {Chest(1, 60, {"Coins", 10}), Chest(5, 5, {"Coins", 50}, {{"MetaRoomElement", 1}}),
                        Chest(9, 35, {"Coins", 20})};
    catalogue.giftId = "sofa";
    OpenRoom();
    MakeScreen();
    ASSERT_TRUE(screen->_bestRewardArea->activeSelf());
    auto* advertised = screen->_mainRewardSlot->GetComponentInChildren<Engine::Image>();
    ASSERT_NE(advertised, nullptr);
    // The advertised prize shows the catalogue's icon for the gift and not the wallet's currency
    // icon.
    EXPECT_EQ(advertised->sprite(), &catalogue.icon);
    EXPECT_FALSE(screen->_bestRewardCollected->activeSelf());

    // Chest 5 weighs 5 out of 100, yet the first tap opens it: with `_openBestRewardOnce` set, the
    // first draw goes to `_firstPrizeId` whichever slot is tapped.
    Tap(4);
    EXPECT_TRUE(service->IsBestRewardOpened());
    ASSERT_NE(PrizeImage(4), nullptr);
    EXPECT_EQ(PrizeImage(4)->sprite(), &catalogue.icon);
    // A gift is a single item, so it shows no amount and sends no icons flying.
    EXPECT_FALSE(Slot(4)->_countLabel->gameObject()->activeSelf());
    EXPECT_TRUE(fly->counts.empty());
    EXPECT_TRUE(screen->_bestRewardCollected->activeSelf());
    // Claimed and the token taken back in the same step; the meta room waits for the close.
    EXPECT_EQ(catalogue.claims, std::vector<std::string>{"sofa"});
    // The token was added and removed within the tap, which leaves 0. The removal below proves
    // that it passed through the wallet.
    EXPECT_EQ(screenWallet.balances[CURRENCY::MetaRoomElement], 0);
    EXPECT_EQ(screenWallet.removals,
              (std::vector<IconWallet::Removal>{
                  {CURRENCY::MetaRoomElement, 1, REASON::CloseChestRoom, "sofa", PLACE::Project}}));
    EXPECT_TRUE(host.calls.empty());

    Tap(0);
    Tap(1);
    ExpectClosesTwoSecondsLater();
    // The meta room must be opened before the element in it is unlocked, so the order matters
    // here.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"open", "unlock sofa"}));
    // Still the one removal from the tap: the close does not take the token a second time.
    EXPECT_EQ(screenWallet.removals.size(), 1u);
    EXPECT_FALSE(service->IsBestRewardOpened());
}

// Every meta-room product owned: a token would buy nothing and stay in the wallet, so the best
// chest pays its default reward.
TEST_F(ChestRoomScreenTest, WithoutAGiftTheBestChestPaysItsDefaultRewardAndNothingIsHandedOver) {
    settings._openBestRewardOnce = true;
    settings._maxReopenChestRoomCount = 0;
    settings._firstPrizeId = 5;
    settings._chests = {Chest(5, 5, {"Coins", 50}, {{"MetaRoomElement", 1}}), Chest(1, 60, {"Coins", 10}),
                        Chest(2, 35, {"Coins", 20})};
    // With no gift on offer, the area advertising the best prize is hidden too.
    catalogue.giftId = "";
    OpenRoom();
    MakeScreen();
    EXPECT_FALSE(screen->_bestRewardArea->activeSelf());
    Tap(0);
    EXPECT_EQ(screenWallet.balances[CURRENCY::MetaRoomElement], 0);
    // The 50 coins of chest 5 show that the first draw is still the best chest, just without its
    // token.
    EXPECT_EQ(screenWallet.balances[CURRENCY::Coins], 50);
    EXPECT_NE(PrizeImage(0), nullptr);
    EXPECT_TRUE(catalogue.claims.empty());
    EXPECT_TRUE(screenWallet.removals.empty());
    Tap(1);
    Tap(2);
    ExpectClosesTwoSecondsLater();
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(screenWallet.balances[CURRENCY::MetaRoomElement], 0);
}

TEST_F(ChestRoomScreenTest, FewerSlotsThanKeysCloseWhenEveryChestIsOpen) {
    // Reopens are left, so the missing offer below cannot be blamed on their number.
    settings._maxReopenChestRoomCount = 2;
    OpenRoom();
    MakeScreen(2);
    Tap(0);
    Tap(1);
    // Two chests take two of the three keys and no chest is left for the third, so the room has to
    // end with a key over.
    EXPECT_EQ(service->CurrentCollectedKeys(), 1);
    ExpectClosesTwoSecondsLater();
    EXPECT_FALSE(OfferShown());  // no offer either: no chest would take its keys
    // The spare key is lost when the room closes and does not count towards the next one.
    EXPECT_EQ(service->CurrentCollectedKeys(), 0);
    EXPECT_FALSE(service->CanOpenChestNow());
}

TEST_F(ChestRoomScreenTest, NewKeysPulseBeforeTheyLightUp) {
    Start();
    // Collected before the panel exists, so it should be lit from the start without a pulse.
    service->CollectKey(false);
    auto* panel = Tavrick::UI::UiChild("Keys", nullptr)->AddComponent<Tavrick::ChestRoom::ChestRoomKeysPanel>();
    std::vector<Tavrick::Effects::GrayscaleUI*> keys;
    {
        // The list of keys is filled inside the scope, so the panel finds its icons when it wakes.
        Engine::BuildScope build;
        for (int i = 0; i < 3; ++i) {
            auto* icon = Tavrick::UI::UiChild("Key", panel->transform())->AddComponent<Engine::Image>();
            keys.push_back(icon->gameObject()->AddComponent<Tavrick::Effects::GrayscaleUI>());
            panel->_keys.emplace_back(keys.back());
        }
    }
    Step();
    EXPECT_FALSE(keys[0]->IsGrayScaled());
    EXPECT_TRUE(keys[1]->IsGrayScaled());
    EXPECT_TRUE(keys[2]->IsGrayScaled());

    service->CollectKey(false);
    service->CollectKey(false);
    // Caught in mid-pulse: the two new keys have grown by more than a fifth but are still grey.
    StepSeconds(0.25);
    for (int i : {1, 2}) {
        EXPECT_TRUE(keys[i]->IsGrayScaled()) << i;
        EXPECT_GT(keys[i]->transform()->localScale().x, 1.2f) << i;
    }
    // The key that was already lit does not pulse again.
    EXPECT_FLOAT_EQ(keys[0]->transform()->localScale().x, 1.0f);
    // At 0.55 seconds in total the pulse is over, with the colour on and the scale back at 1.
    StepSeconds(0.3);
    for (int i : {0, 1, 2}) {
        EXPECT_FALSE(keys[i]->IsGrayScaled()) << i;
        EXPECT_NEAR(keys[i]->transform()->localScale().x, 1.0f, 1e-4f) << i;
    }
    // Spending turns them grey again at once.
    ASSERT_TRUE(service->OpenChest());
    // Keys light up from the first to the last, so spending one of three greys the last.
    EXPECT_TRUE(keys[2]->IsGrayScaled());
}

TEST_F(ChestRoomScreenTest, TheRegisteredScreenHoldsAChestForEveryKeyOfTheRoomAndOfItsReopen) {
    Tavrick::Economy::RegisterChestRoom();  // the shipped settings: 3 keys, one reopen
    auto* made = Engine::Instantiate<Tavrick::ChestRoom::ChestRoomUI>(
        *Engine::Resources::Load<Engine::Prefab>(Tavrick::ChestRoom::kChestRoomScreenTemplate));
    ASSERT_NE(made, nullptr);
    // Three keys for the first round and three for the reopen.
    EXPECT_EQ(made->Slots().size(), 6u);
    ASSERT_NE(made->_chestKeysPanel.Get(), nullptr);
    EXPECT_EQ(made->_chestKeysPanel->_keys.size(), 3u);
    for (auto* field : {made->_bestRewardArea.Get(), made->_bestRewardCollected.Get(), made->_rewardButtonArea.Get()})
        EXPECT_NE(field, nullptr);
    EXPECT_NE(made->_openForRewardButton.Get(), nullptr);
    EXPECT_NE(made->_noThanksButton.Get(), nullptr);
    EXPECT_NE(made->_flyElementEffect.Get(), nullptr);
    // Three keys times one opening and two reopens is 9. The next call asks for about a million
    // and is cut to the limit, which keeps large settings from building a huge screen.
    EXPECT_EQ(Tavrick::ChestRoom::ChestSlotsFor(3, 2), 9);
    EXPECT_EQ(Tavrick::ChestRoom::ChestSlotsFor(1000, 1000), Tavrick::ChestRoom::kMaxChestSlots);
}

TEST_F(ChestRoomScreenTest, TheDeveloperPanelCollectsOpensAndRestarts) {
    // With a drop level of 2, level 3 gives no key and level 4 gives one.
    settings._keyDropLevel = 2;
    settings._chests = {Chest(1, 1, {"Coins", 7})};
    Start();
    // Start set the plain wallet. The prize checks below read screenWallet.
    service->_currencyManager = &screenWallet;
    Engine::Sprite coins("coins", Engine::Rect{0, 0, 8, 8}), key("key", Engine::Rect{0, 0, 8, 8});
    auto* tester = Tavrick::UI::UiChild("Tester", nullptr)->AddComponent<Tavrick::ChestRoom::ChestRoomUITester>();
    tester->_collectKeyButton = Tavrick::UI::UiChild("Collect", tester->transform())->AddComponent<Engine::Button>();
    auto* chest = Tavrick::UI::UiChild("ChestIcon", tester->transform())->AddComponent<Engine::Image>();
    tester->_chests = {chest};
    // Prize pictures are looked up by reward name, so "Coins" must match the reward of the chest
    // above.
    tester->_prizes = {{"Coins", &coins}};
    tester->_activeKey = &key;
    for (int i = 0; i < 3; ++i)
        tester->_keys.emplace_back(Tavrick::UI::UiChild("Key", tester->transform())->AddComponent<Engine::Image>());
    tester->_currentLevel = 3;
    Step();
    EXPECT_FALSE(tester->_collectKeyButton->interactable());  // level 3 drops no key
    // Calling the method directly goes round the disabled button, and the level rule must still
    // refuse the key.
    tester->CollectKey();
    EXPECT_EQ(service->CurrentCollectedKeys(), 0);

    tester->_currentLevel = 4;
    tester->RestartChestRoom();
    EXPECT_TRUE(tester->_collectKeyButton->interactable());
    for (int i = 0; i < 3; ++i) tester->CollectKey();
    EXPECT_EQ(tester->_keys[2]->overrideSprite(), &key);
    // The keys reach the preferences without the room being opened or closed.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Tavrick::ChestRoom::ChestRoomModel::TotalKeysPref, -1), 3);

    Engine::PointerEventData click;
    click.pointerCurrentRaycast.gameObject = chest->gameObject();
    tester->OnPointerClick(click);
    EXPECT_EQ(chest->overrideSprite(), &coins);
    // An opened chest stops receiving clicks, so it cannot be opened twice.
    EXPECT_FALSE(chest->raycastTarget);
    EXPECT_EQ(service->CurrentCollectedKeys(), 2);
    // The third key was spent, so its active picture is taken off.
    EXPECT_EQ(tester->_keys[2]->overrideSprite(), nullptr);
    ASSERT_EQ(screenWallet.additions.size(), 1u);
    // The panel pays with its own reason and place, unlike the real screen, which uses OpenChest
    // and ChestRoom.
    EXPECT_EQ(screenWallet.additions[0].reason, REASON::Buy);
    EXPECT_EQ(screenWallet.additions[0].place, PLACE::Project);

    // Two keys are left at this point. The restart drops them and makes the chest closed and
    // clickable again.
    tester->RestartChestRoom();
    EXPECT_EQ(service->CurrentCollectedKeys(), 0);
    EXPECT_TRUE(chest->raycastTarget);
    EXPECT_EQ(chest->overrideSprite(), nullptr);
}

TEST_F(ChestRoomScreenTest, EachArrivingIconGivesALightTapAndTheFlyEndsAtThePanel) {
    settings._maxReopenChestRoomCount = 0;
    // 8 coins send 4 icons, one light pulse for each arrival.
    settings._chests = {Chest(1, 1, {"Coins", 8})};
    OpenRoom();
    Tavrick::UI::RegisterUiPrefab("Currency/Coins", [](Engine::GameObject& root) {
        root.AddComponent<Engine::Image>()->raycastTarget = false;
    });
    Tavrick::ChestRoom::RegisterChestRoomTemplates(6, 3);
    // Built here without MakeScreen, because that would replace the template's own fly effect with
    // the recording one, which moves nothing.
    screen = Engine::Instantiate<Tavrick::ChestRoom::ChestRoomUI>(
        *Engine::Resources::Load<Engine::Prefab>(Tavrick::ChestRoom::kChestRoomScreenTemplate));
    auto* panelGo = Tavrick::UI::UiChild("CoinsPanel", nullptr);
    auto* panel = panelGo->AddComponent<Tavrick::UI::CurrencyPanel>();
    panel->_icon = Tavrick::UI::UiChild("Icon", panelGo->transform())->AddComponent<Engine::Image>();
    // Init ties the screen to the currency panel: the panel takes its updates from the flying
    // icons, and they aim at its icon.
    screen->Init(panel);
    EXPECT_TRUE(panel->UpdateFromFlyElements());
    EXPECT_EQ(screen->_flyElementEffect->FlyParameters().flyTarget.Get(), panel->Icon()->transform());
    Step();
    Tap(0);
    // The start point is set by the tap, so the icons leave from the chest just opened.
    EXPECT_EQ(screen->_flyElementEffect->FlyParameters().startTarget.Get(), Slot(0)->transform());
    // Long enough for the last icon to land, so the pulses can be counted and the effect must have
    // stopped.
    StepSeconds(3.0);
    const auto& calls = Haptics::Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), Haptics::Pattern::Light), 4);
    // The one selection pulse belongs to the tap and is counted apart from the arrivals.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), Haptics::Pattern::Selection), 1);
    EXPECT_FALSE(screen->_flyElementEffect->IsFlying());
}

}  // namespace
}  // namespace ChestRoomTest
