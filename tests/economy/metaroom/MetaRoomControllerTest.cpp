/*
 * Drives the metaroom controller through its closed, room and store states and checks what the
 * player sees, what is reported and what is paid. The fixture registers the store template and a
 * room prefab, and MakeController assembles the controller's screen by hand around fake services.
 * Tests call Start, then MakeController, then step the engine before they look at the result.
 * Purchases run from the store's buy event through the service to the wallet, and advertisement
 * rewards run from a callback or a button click to a coin addition.
 */
#include <gtest/gtest.h>

#include "economy/metaroom/MetaRoomController.h"
#include "economy/metaroom/cats/SmileControl.h"
#include "economy/metaroom/room/MetaGame.h"
#include "economy/metaroom/room/RoomLayout.h"
#include "economy/metaroom/store/MetaRoomStoreUI.h"
#include "economy/metaroom/store/StoreTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsWrapperManager.h"
#include "tests/analytics/RecordingAnalytics.h"
#include "tests/economy/metaroom/MetaRoomFixture.h"
#include "tests/framework/ads/FakeAdsManager.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/widgets/ButtonIndicator.h"
#include "ui/panels/CurrencyPanel.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/UniversalText.h"

namespace MetaRoomTest {
namespace {

using Tavrick::CURRENCY;
using Tavrick::Game::MetaRoom::MetaRoomController;
using Tavrick::Game::MetaRoom::MetaRoomUIStates;
using Tavrick::UI::IndicatorState;
using Tavrick::UI::CustomButton::CustomButton;
using Tavrick::UI::CustomButton::CustomIndicatorButton;

/// Records each custom event with its "place".
class PlaceAnalytics : public AnalyticsTest::RecordingAnalytics {
public:
    // One entry per event in the form key:place, for example "tk_btn_click:open_meta_game"; an
    // event without a place ends in the colon.
    std::vector<std::string> places;
    void CustomEvent(const std::string& key, int amount, const Tavrick::Analytics::AnalyticsParameters& p) override {
        // The base recorder still gets the event, so its own record stays complete.
        AnalyticsTest::RecordingAnalytics::CustomEvent(key, amount, p);
        // The place is read only after both checks pass, so parameters that are not an object, or
        // lack the key, add an empty place.
        places.push_back(key + ":" + (p.is_object() && p.contains("place") ? p["place"].get<std::string>() : ""));
    }
};

// The ids match the products made in SetUp, so a purchased product has a decoration of the same
// name in the room.
constexpr const char* kLayout = R"({"elements": [{"id": "rug"}, {"id": "lamp"}, {"id": "tv"}]})";

class MetaRoomControllerTest : public MetaRoomFixture {
protected:
    void SetUp() override {
        MetaRoomFixture::SetUp();
        // The advertisement wrapper is a process-wide instance, so it is reset before and after
        // each test to keep state from leaking between them.
        Tavrick::Wrappers::AdsWrapperManager::ResetForTests();
        // MakeController loads the store by its template key, so the templates have to be
        // registered first.
        Tavrick::Game::MetaRoom::UI::RegisterStoreTemplates();
        rooms = {Room(0, {Product("rug", 100), Product("lamp", 150), Product("tv", 300)})};
        Tavrick::Game::MetaRoom::RoomLayout layout;
        EXPECT_TRUE(Tavrick::Game::MetaRoom::RoomLayout::Read(kLayout, layout));
        // The layout is captured by value because the prefab runs this builder after SetUp has
        // returned and its local layout is gone.
        roomPrefab = std::make_unique<Engine::Prefab>(
            "Room", [layout](Engine::GameObject& root) { Tavrick::Game::MetaRoom::RoomLayout::Build(root, layout); });
    }
    void TearDown() override {
        MetaRoomFixture::TearDown();
        Tavrick::Wrappers::AdsWrapperManager::ResetForTests();
    }
    // Builds a button from an image, a selectable and the custom button that refers to it; the
    // parent may be null-free screen objects such as the controller's own root.
    CustomButton* Button(const char* name, Engine::Transform* parent) {
        Engine::GameObject* go = Tavrick::UI::UiChild(name, parent);
        go->AddComponent<Engine::Image>();
        auto* selectable = go->AddComponent<Engine::Button>();
        auto* button = go->AddComponent<CustomButton>();
        button->_button = selectable;
        return button;
    }
    // Binds the fakes, builds the screen and wires each controller field by hand, except the
    // currency panel, which the advertisement test sets itself. The result is also returned so
    // that a test can store it in the fixture's field.
    MetaRoomController* MakeController() {
        Tavrick::ServiceLocator::Bind<Tavrick::Currency::ICurrencyManager>(&wallet);
        Tavrick::ServiceLocator::Bind<Tavrick::Saves::ISaveService>(&saves);
        analytics = Engine::GameObject::Create("Analytics")->AddComponent<PlaceAnalytics>();
        Tavrick::ServiceLocator::Bind<Tavrick::Analytics::IAnalyticsManager>(analytics);
        // Lives until the function returns, so its scope covers the creation of the controller and
        // all the field assignments that follow.
        Engine::BuildScope build;
        Engine::GameObject* go = Tavrick::UI::UiChild("MetaRoom", nullptr, {1080, 1920});
        Engine::GameObject* openGo = Tavrick::UI::UiChild("OpenStore", go->transform());
        openGo->AddComponent<Engine::Image>();
        auto* openSelectable = openGo->AddComponent<Engine::Button>();
        auto* open = openGo->AddComponent<CustomIndicatorButton>();
        open->_button = openSelectable;
        open->_indicator = Tavrick::UI::UiChild("Indicator", openGo->transform())->AddComponent<Tavrick::UI::ButtonIndicator>();
        // The store is instantiated from the registered template instead of being assembled here,
        // so the tests run against the real store layout.
        auto* store = Engine::Instantiate<Tavrick::Game::MetaRoom::UI::MetaRoomStoreUI>(
            *Engine::Resources::Load<Engine::Prefab>(Tavrick::Game::MetaRoom::UI::kStoreTemplate), go->transform());
        Engine::GameObject* progressView = Tavrick::UI::UiChild("ProgressView", go->transform());
        auto* controller = go->AddComponent<MetaRoomController>();
        controller->_openStore = open;
        controller->_closeButton = Button("CloseStore", go->transform());
        controller->_rewardAdsButton = Button("RewardAds", go->transform());
        controller->_closeMetaGameButton = Button("CloseRoom", go->transform());
        controller->_storeUI = store;
        controller->_handTutorial = Tavrick::UI::UiChild("Hand", go->transform());
        // The view and the fill image sit on the same object: hiding ProgressView hides the bar,
        // while Progress gives the fraction filled.
        controller->ProgressView = progressView;
        controller->Progress = progressView->AddComponent<Engine::Image>();
        // Only a pointer is handed over; the fixture keeps ownership of the prefab.
        controller->_roomPrefab = roomPrefab.get();
        return controller;
    }
    // Reads the object's own active flag, which is what the state checks compare.
    bool Shown(Engine::Component* c) { return c->gameObject()->activeSelf(); }

    std::unique_ptr<Engine::Prefab> roomPrefab;
    // Set by MakeController and owned by its game object, so it is null until then.
    PlaceAnalytics* analytics = nullptr;
    MetaRoomController* controller = nullptr;
};

TEST_F(MetaRoomControllerTest, ClosedRoomShowsNoProgressBarUntilOpened) {
    Start();
    controller = MakeController();
    Step();
    // A bar left over the level from the scene's start would take the taps of the screens below.
    EXPECT_FALSE(controller->ProgressView->activeSelf());
    controller->OpenMetaGame(false);
    EXPECT_TRUE(controller->ProgressView->activeSelf());
}

// Follows one round trip, None to ShowGame to ShowStore and back, then reopens the room. At each
// stop it checks the buttons, the progress bar, the hand and the events sent.
TEST_F(MetaRoomControllerTest, StatesShowTheirButtonsAndSendTheirEvents) {
    Start();
    controller = MakeController();
    Step();
    std::vector<bool> activated;
    // The handle is declared after the vector its callback writes to, so it is destroyed before
    // that vector.
    auto sub = controller->OnMetaGameActivated.Subscribe([&](bool on) { activated.push_back(on); });
    // The argument decides whether the hand is shown: true shows it here, and the reopening with
    // false at the end leaves it hidden.
    controller->OpenMetaGame(true);
    controller->OpenMetaGame(true);  // already open: nothing
    EXPECT_EQ(controller->State().CurrentState(), MetaRoomUIStates::ShowGame);
    // Two calls but a single entry, which proves that the repeated open neither notifies nor
    // reports again.
    EXPECT_EQ(activated, (std::vector<bool>{true}));
    EXPECT_EQ(analytics->places, (std::vector<std::string>{"tk_btn_click:open_meta_game"}));
    EXPECT_TRUE(controller->_handTutorial->activeSelf());
    EXPECT_TRUE(Shown(controller->_closeMetaGameButton.Get()));
    EXPECT_TRUE(Shown(controller->_openStore.Get()));
    EXPECT_FALSE(Shown(controller->_rewardAdsButton.Get()));
    EXPECT_FALSE(Shown(controller->_storeUI.Get()));

    controller->OpenStore();
    EXPECT_EQ(controller->State().CurrentState(), MetaRoomUIStates::ShowStore);
    EXPECT_EQ(analytics->places.back(), "tk_btn_click:open_meta_game_store");
    EXPECT_FALSE(controller->_handTutorial->activeSelf());
    EXPECT_FALSE(Shown(controller->_closeMetaGameButton.Get()));
    EXPECT_TRUE(Shown(controller->_rewardAdsButton.Get()));
    EXPECT_TRUE(Shown(controller->_storeUI.Get()));
    EXPECT_TRUE(controller->_storeUI->IsBuilt());
    EXPECT_FALSE(controller->ProgressView->activeSelf());
    // The flag is raised while the store covers the room and must drop again in CloseStore, which
    // is checked below.
    EXPECT_TRUE(controller->_game->Smile->AnyWindowOpened);

    controller->CloseStore();
    EXPECT_EQ(controller->State().CurrentState(), MetaRoomUIStates::ShowGame);
    EXPECT_FALSE(controller->_game->Smile->AnyWindowOpened);
    EXPECT_TRUE(controller->ProgressView->activeSelf());

    controller->CloseMetaGame();
    EXPECT_EQ(controller->State().CurrentState(), MetaRoomUIStates::None);
    EXPECT_EQ(activated, (std::vector<bool>{true, false}));
    // Closing hides the room object but keeps it, so it can still be queried here.
    EXPECT_FALSE(controller->_game->gameObject()->activeSelf());
    controller->OpenMetaGame(false);
    EXPECT_EQ(activated.back(), true);
    EXPECT_FALSE(controller->_handTutorial->activeSelf());
}

// Prices are 100, 150 and 300. A balance of 100 just reaches the cheapest, so the answer is true;
// after one coin is removed, 99 is below every price and the answer turns false.
TEST_F(MetaRoomControllerTest, AffordabilityFollowsTheCoinBalance) {
    wallet.balances[CURRENCY::Coins] = 100;
    Start();
    controller = MakeController();
    std::vector<bool> canBuy;
    // Subscribed before the first step so that the initial answer is recorded too.
    auto sub = controller->OnNewRoomElementsCanBuy.Subscribe([&](bool can) { canBuy.push_back(can); });
    Step();
    EXPECT_EQ(canBuy, (std::vector<bool>{true}));
    EXPECT_EQ(controller->_openStore->Indicator()->State(), IndicatorState::Active);
    // The fake wallet announces the new balance itself, so the second answer arrives without
    // another step.
    ASSERT_TRUE(wallet.RemoveCurrency(CURRENCY::Coins, 1, Tavrick::REASON::Buy, "", Tavrick::PLACE::Shop));
    EXPECT_EQ(canBuy, (std::vector<bool>{true, false}));
    EXPECT_EQ(controller->_openStore->Indicator()->State(), IndicatorState::Empty);
    // A change in another currency, or one without a currency, must not produce a further answer,
    // so the count stays at 2.
    wallet.BalanceChanged().Invoke(CURRENCY::Noads, 1);
    wallet.BalanceChanged().Invoke(std::nullopt, 1);
    EXPECT_EQ(canBuy.size(), 2u);
}

TEST_F(MetaRoomControllerTest, APurchaseClosesTheStoreAndAdvancesTheBar) {
    wallet.balances[CURRENCY::Coins] = 1000;
    Start();
    controller = MakeController();
    Step();
    controller->OpenMetaGame(false);
    controller->OpenStore();
    EXPECT_FLOAT_EQ(controller->Progress->fillAmount(), 0.0f);
    // Raises the store's buy event directly in place of a click on the product. The lamp costs 150
    // of the 1000 coins, so the purchase succeeds.
    controller->_storeUI->OnBuyClick.Invoke("lamp");
    EXPECT_EQ(controller->State().CurrentState(), MetaRoomUIStates::ShowGame);
    EXPECT_TRUE(Find("lamp")->Purchased());
    // One of three products is owned, so the bar stands at a third.
    EXPECT_FLOAT_EQ(controller->Progress->fillAmount(), 1.0f / 3.0f);
    // The decoration is checked only after some engine time has passed, unlike the state and the
    // bar, which change at once.
    StepSeconds(0.3);
    EXPECT_TRUE(controller->_game->gameObject()->transform()->Find("Decor")->Find("lamp")->gameObject()->activeSelf());
    // A refused purchase keeps the store open.
    controller->OpenStore();
    // Written straight into the balances, so no change is announced; the wallet then refuses the
    // price of 300.
    wallet.balances[CURRENCY::Coins] = 0;
    controller->_storeUI->OnBuyClick.Invoke("tv");
    EXPECT_EQ(controller->State().CurrentState(), MetaRoomUIStates::ShowStore);
}

// Covers the reward twice: first by passing results straight to the callback, then by clicking the
// button and letting the fake finish the advertisement.
TEST_F(MetaRoomControllerTest, TheRewardedButtonGrantsThePlacementsCoinsForACompletedAdvertisement) {
    using Tavrick::PLACE;
    using Tavrick::Wrappers::AdsCallbackResult;
    using Tavrick::Wrappers::AdsShowState;
    AdsFakes::FakeAdsManager ads;
    ads.rewardInt = 40;
    // The fake has to be bound before the wrapper is initialised and the controller is built.
    Tavrick::ServiceLocator::Bind<Tavrick::Ads::IAdsManager>(&ads);
    auto& wrapper = Tavrick::Wrappers::AdsWrapperManager::Instance();
    wrapper.Initialize(PLACE::Banner, false);
    Start();
    controller = MakeController();
    Engine::GameObject* labelGo = Tavrick::UI::UiChild("Label", controller->_rewardAdsButton->transform());
    labelGo->AddComponent<Engine::Text>();
    auto* label = labelGo->AddComponent<Tavrick::UI::UniversalText>();
    auto* panel = Tavrick::UI::UiChild("Coins", nullptr)->AddComponent<Tavrick::UI::CurrencyPanel>();
    // Starts as true so that a grant can be told from a refusal: refused results leave it alone, a
    // granted one turns it off.
    panel->SetUpdateFromFlyElements(true);
    controller->_currencyPanel = panel;
    // The label is kept while the button shows: with the store.
    controller->OpenMetaGame(false);
    controller->OpenStore();
    StepFrames(2);
    EXPECT_EQ(label->text(), "GET 40");

    struct Case {
        const char* name;
        AdsCallbackResult result;
        int reward;
        bool granted;
    };
    // Each refused case breaks one condition: the placement, the completion or the amount. The
    // granted case must stay last, because it turns the panel's flag off and nothing in the loop
    // turns it on again.
    const Case cases[] = {
        {"another placement", {AdsShowState::Complete, true, PLACE::Shop}, 40, false},
        {"failed", {AdsShowState::Canceled, false, PLACE::MetaGameCoinsReward}, 40, false},
        {"no reward", {AdsShowState::Complete, true, PLACE::MetaGameCoinsReward}, 0, false},
        {"completed", {AdsShowState::Complete, true, PLACE::MetaGameCoinsReward}, 40, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case so that a single addition can be matched exactly.
        wallet.additions.clear();
        ads.rewardInt = c.reward;
        controller->OnAdsCallback(c.result);
        if (!c.granted) {
            EXPECT_TRUE(wallet.additions.empty());
            EXPECT_TRUE(panel->UpdateFromFlyElements());
            continue;
        }
        // Comparing the whole list also proves that the reward is added once, not just that it
        // appears.
        EXPECT_EQ(wallet.additions, (std::vector<ItemsTest::FakeWallet::Addition>{
                                        {CURRENCY::Coins, 40, Tavrick::REASON::Ads, "coins", PLACE::MetaGameCoinsReward}}));
        EXPECT_FALSE(panel->UpdateFromFlyElements());
    }

    // The button, shown with the store, asks only when an advertisement is ready, and grants at its end.
    wallet.additions.clear();
    controller->OpenMetaGame(false);
    controller->OpenStore();
    ASSERT_TRUE(Shown(controller->_rewardAdsButton.Get()));
    Engine::PointerEventData click;
    controller->_rewardAdsButton->OnPointerClick(click);
    // Nothing is ready yet, so the click must not start a show.
    EXPECT_EQ(ads.rewardedShows, 0);
    ads.rewardedReady = true;
    controller->_rewardAdsButton->OnPointerClick(click);
    EXPECT_EQ(ads.rewardedShows, 1);
    EXPECT_EQ(ads.lastPlace, PLACE::MetaGameCoinsReward);
    ads.CompleteReward();
    // The grant may take some steps to arrive, so it is waited for; the assertion also protects
    // the front() call from an empty list.
    ASSERT_TRUE(StepUntil([&] { return !wallet.additions.empty(); }, 30));
    // The amount is still 40 because the last case in the loop set it.
    EXPECT_EQ(wallet.additions.front().value, 40);
}

}  // namespace
}  // namespace MetaRoomTest
