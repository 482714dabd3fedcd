// The want-buy window over a real wallet and counters: the held-back counter update, the
// unlock right after the debit and the activation when the flight ends, the not-enough
// popups, a window destroyed during its flight; the cell's choice between window and direct
// purchase; the shipped screen's list, window and buy button together.

#include <gtest/gtest.h>

#include <memory>

#include "economy/currency/counters/CurrencyCounter.h"
#include "economy/skins/SkinsManager.h"
#include "economy/skins/SkinsShopElement.h"
#include "economy/skins/SkinsShopService.h"
#include "economy/skins/SkinsTemplates.h"
#include "economy/skins/WantBuyPopup.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/contracts/IPopupsManager.h"
#include "tests/economy/currency/CurrencyFixture.h"
#include "tests/economy/skins/SkinsFixture.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/iconsfly/IconsFlyService.h"
#include "ui/widgets/CustomButton.h"
#include "tests/framework/ServiceFakes.h"

using namespace CurrencyTest;
using Engine::LogType;
using Tavrick::Currency::CurrencyCounter;
using Tavrick::Skins::SkinsManager;
using Tavrick::Skins::SkinsShopElement;
using Tavrick::Skins::SkinsShopElementConfig;
using Tavrick::Skins::WantBuyPopup;
namespace Config = Tavrick::Skins::Config;

namespace {

// Group 1 is fixed, the same group the fixture's helpers ask about. The count is not checked here,
// so a test can pass a negative price or one above the balance.
SkinsShopElementConfig Priced(const std::string& skin, const std::string& currency, int count) {
    SkinsShopElementConfig e;
    e.SkinID = skin;
    e.GroupID = 1;
    e.CurrencyPrice = {currency, count};
    return e;
}

/// The shipped skins shop screen over a wallet of 100 coins and 5 VIP, with a second counter
/// (VIP) added to its window.
class WantBuyPopupTest : public WalletFixture {
protected:
    // The order counts. The saved balances are in place before the wallet is made, the skins
    // config is registered before SkinsManager loads, and the templates are registered before the
    // screen is instantiated from one of them by name.
    void SetUp() override {
        WalletFixture::SetUp();
        SetSavedMember(R"({"currency_values":[0,100,5]})");
        wallet = MakeWallet();
        Engine::Resources::Register("ServiceConfigs/SkinsManager", SkinsTest::TwoGroups());
        // The service is brought up by hand, in these steps: marked as loaded, bound, its injected
        // fields resolved, then loaded.
        auto* skins = Engine::GameObject::Create("SkinsManager")->AddComponent<SkinsManager>();
        skins->MarkAsLoadedByLoader();
        skins->BindDeclaredService();
        skins->ResolveInjectedFields(true);
        skins->Load();
        SkinsManager::GetActiveSkin(1);
        Tavrick::ServiceLocator::Bind<Tavrick::IPopupsManager>(&popups);
        // The icon prefabs are built by a function that adds nothing. That is enough, because the
        // tests look at an icon's position and not at its contents.
        for (const char* icon : {"Currency/Coins", "Currency/Vip"})
            Tavrick::UI::RegisterUiPrefab(icon, [](Engine::GameObject&) {});
        Tavrick::Skins::RegisterSkinsTemplates();

        screen = Engine::Instantiate(*Engine::Resources::Load<Engine::Prefab>(Tavrick::Skins::kSkinsShopScreenTemplate));
        // The window stays inactive until Show, so the search has to take in inactive objects; the
        // true argument asks for that.
        popup = screen->GetComponentInChildren<WantBuyPopup>(true);
        fly = screen->GetComponentInChildren<Tavrick::UI::IconsFly::IconsFlyService>();
        coins = popup->coinsCounter.Get();
        {
            Engine::BuildScope build;  // the counter wakes knowing its currency
            Engine::GameObject* gemGo = Tavrick::UI::UiChild("GemCounter", screen->transform(), {200, 80});
            static_cast<Engine::RectTransform*>(gemGo->transform())->SetAnchoredPosition({300, 800});
            gems = gemGo->AddComponent<CurrencyCounter>();
            gems->currentCurrency = CURRENCY::Vip;
            gems->iconRectTransform = static_cast<Engine::RectTransform*>(gemGo->transform());
            gems->currencyCountText = gemGo->AddComponent<Engine::Text>();
        }
        // A price in another currency than coins flies from this counter and holds it back. The
        // window gets it here because the fixture creates it after the screen.
        popup->gemCounter = gems;
        Step();
    }

    // Starts a purchase and returns while the icons are still in flight, so a test must step
    // frames to see the activation. The entry is often a temporary that dies with the calling
    // statement; copying it into the fixture's config gives Show an object that outlives the
    // flight.
    void Buy(const SkinsShopElementConfig& entry) {
        config = entry;
        popup->Show(SkinsManager::GetSkinByID(entry.SkinID, 1), 1, config, {});
        popup->OnClick();
    }
    // Repeats for a service T the steps SetUp takes for SkinsManager. A service that reads a
    // config needs it registered under its resource path before this call.
    template <class T>
    void LoadService(const char* name) {
        T* service = Engine::GameObject::Create(name)->AddComponent<T>();
        service->MarkAsLoadedByLoader();
        service->BindDeclaredService();
        service->ResolveInjectedFields(true);
        service->Load();
    }
    static bool Locked(const char* name) { return SkinsManager::IsSkinLocked(std::string(name), 1); }
    // Dereferences the active skin without a check, so group 1 must have one.
    static std::string Active() { return SkinsManager::GetActiveSkin(1)->name; }

    CurrencyService* wallet = nullptr;
    ServiceFakes::RecordingPopups popups;
    // popup, fly, coins and gems point into this object's tree, so they must not be used after the
    // screen is destroyed. The test that destroys it asks the wallet and SkinsManager instead.
    Engine::GameObject* screen = nullptr;
    WantBuyPopup* popup = nullptr;
    Tavrick::UI::IconsFly::IconsFlyService* fly = nullptr;
    CurrencyCounter* coins = nullptr;
    CurrencyCounter* gems = nullptr;
    // Holds the entry of the latest Buy; the next Buy overwrites it.
    SkinsShopElementConfig config;
};

// The price is the whole balance, 100 of 100, the edge at which a purchase still goes through.
// Debit and unlock happen inside OnClick, while the counter and the activation follow the flight.
TEST_F(WantBuyPopupTest, ACoinPriceEqualToTheBalanceHoldsTheCounterThenCountsDownAndActivatesAtTheEnd) {
    ASSERT_NE(fly, nullptr);
    int rebuilds = 0;
    // Both events add to one counter, so the 2 expected at the end is one unlock plus one
    // activation.
    auto activated = SkinsManager::SkinActivatedEvent().Subscribe([&] { ++rebuilds; });
    auto unlocked = SkinsManager::SkinUnlockedEvent().Subscribe([&] { ++rebuilds; });
    Buy(Priced("neon", "Coins", 100));

    EXPECT_EQ(wallet->GetCurrency(CURRENCY::Coins), 0) << "spent at once";
    EXPECT_FALSE(Locked("neon")) << "and so unlocked at once";
    EXPECT_GT(saves->saveRequests, 0) << "which asks for a save";
    EXPECT_EQ(Active(), "classic") << "activation waits for the flight";
    // From the debit to the activation the blocker is up and the back button hidden, so the window
    // can't be left halfway. Both are checked again after the flight.
    EXPECT_TRUE(popup->blockerClick->activeSelf());
    EXPECT_FALSE(popup->backButton->activeSelf());
    // Must stay shorter than the time the first icon needs to land, or the counter would already
    // be on its way down.
    StepSeconds(0.6);
    EXPECT_EQ(coins->CurrentAmount(), 100) << "the old number until the first icon lands";

    // The 600 is a limit on the steps, not a fixed wait: stepping ends as soon as the condition
    // holds.
    ASSERT_TRUE(StepUntil([&] { return Active() == "neon"; }, 600));
    EXPECT_EQ(coins->CurrentAmount(), 0);
    EXPECT_EQ(rebuilds, 2) << "an open shop rebuilds after the unlock and after the activation";
    EXPECT_FALSE(popup->blockerClick->activeSelf());
    EXPECT_TRUE(popup->backButton->activeSelf());
    // The window is still closing when the skin becomes active, so its hiding needs a second wait.
    ASSERT_TRUE(StepUntil([&] { return !popup->gameObject()->activeSelf(); }, 60)) << "the hide animation's end";
}

TEST_F(WantBuyPopupTest, AnotherCurrencyFliesFromTheSecondCounterAndHoldsThatCounter) {
    Buy(Priced("neon", "Vip", 2));
    // No frame has been stepped since Buy: the icons are created inside OnClick, and their start
    // must be read before a frame can move them.
    ASSERT_GT(fly->iconContainerParent->childCount(), 0);
    auto* firstIcon = static_cast<Engine::RectTransform*>(fly->iconContainerParent->GetChild(0));
    // The counter's position goes through the flight service's own conversion, which makes it
    // comparable with an icon's anchored position.
    EXPECT_EQ(firstIcon->anchoredPosition(), fly->GetRealRectPosition(gems->GetIconRect()->position(), nullptr))
        << "the icons leave from the VIP counter";
    EXPECT_EQ(wallet->GetCurrency(CURRENCY::Vip), 3);
    EXPECT_FALSE(Locked("neon"));
    EXPECT_EQ(Active(), "classic");
    StepSeconds(0.3);
    EXPECT_EQ(gems->CurrentAmount(), 5) << "the price's counter holds the old number";

    ASSERT_TRUE(StepUntil([&] { return Active() == "neon"; }, 600));
    EXPECT_EQ(gems->CurrentAmount(), 3);
    EXPECT_EQ(coins->CurrentAmount(), 100) << "the coins counter is not touched";
}

// Two updates are held on one counter at once. The wallet goes 100 + 50 - 40 = 110, while the
// counter goes 100, then 60 after the purchase, then 110 once the reward is let go. The reward's
// hold is created before the wallet is credited, so the counter does not show the 50 early.
TEST_F(WantBuyPopupTest, ThePurchaseStandsForMinusThePriceBesideAnotherHeldBackUpdate) {
    // A reward of 50 waits on the coins counter while the player buys for 40.
    auto reward = coins->CreateWaiting("reward", false);
    reward->SetAmount(50);
    wallet->AddCurrency(CURRENCY::Coins, 50, REASON::Ads, "", PLACE::Shop);
    Buy(Priced("neon", "Coins", 40));
    ASSERT_TRUE(StepUntil([&] { return Active() == "neon"; }, 600));
    // Had the purchase set the counter to the wallet's balance, 110 would show here and give away
    // the reward too soon.
    EXPECT_EQ(coins->CurrentAmount(), 60) << "the shown 100 less the price, the reward still held";
    reward->StartTriggerCallback(0.2f);
    StepSeconds(0.3);
    EXPECT_EQ(coins->CurrentAmount(), 110) << "the last update lands on the balance";
}

TEST_F(WantBuyPopupTest, AShortBalanceClosesTheWindowAndOpensTheMatchingPopup) {
    struct Row {
        const char* currency;
        // The text put into the window's NotEnoughCurrencyPopup, which is turned into a popup kind
        // for a price that is not in coins.
        const char* popupName;
        Tavrick::POPUP expected;
        // Whether that name fails to convert and logs a warning. The coins row has the same
        // unknown name but expects no warning, since a coin price goes straight to NotEnoughCoins;
        // for VIP the same popup is the fallback.
        bool converterWarning;
    };
    const Row rows[] = {
        {"Coins", "NotEnoughGemPopup", Tavrick::POPUP::NotEnoughCoins, false},
        {"Vip", "NotEnoughGemPopup", Tavrick::POPUP::NotEnoughCoins, true},  // no such kind
        {"Vip", "Vip", Tavrick::POPUP::Vip, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.currency) + " with " + row.popupName);
        // The rows share one window and one set of fakes, so popups and logs are emptied to let
        // each row be judged alone.
        popups.shown.clear();
        logs.Clear();
        popup->NotEnoughCurrencyPopup = row.popupName;
        // 1000 is above both balances, 100 coins and 5 VIP.
        Buy(Priced("neon", row.currency, 1000));
        EXPECT_EQ(popups.shown, std::vector<Tavrick::POPUP>{row.expected});
        EXPECT_EQ(logs.HasSubstring(LogType::Warning, "doesn't contain any values with name: NotEnoughGemPopup"),
                  row.converterWarning);
        EXPECT_FALSE(popup->gameObject()->activeSelf());
        EXPECT_TRUE(popup->backButton->activeSelf());
        EXPECT_TRUE(Locked("neon"));
    }
    EXPECT_EQ(wallet->GetCurrency(CURRENCY::Coins), 100);
    EXPECT_EQ(wallet->GetCurrency(CURRENCY::Vip), 5);

    // A negative price from a remote entry is refused outright.
    popups.shown.clear();
    // -50 is below any balance, so comparing price and balance would not stop it, and subtracting
    // it would raise the wallet to 150.
    Buy(Priced("neon", "Coins", -50));
    EXPECT_TRUE(logs.Has(LogType::Warning, "WantBuyPopup: neon has a negative price"));
    EXPECT_TRUE(popups.shown.empty());
    EXPECT_EQ(wallet->GetCurrency(CURRENCY::Coins), 100);
    EXPECT_TRUE(Locked("neon"));
}

// Debit and unlock are done before the first icon moves, so losing the window can't undo them: 100
// - 40 leaves 60 and neon stays unlocked. Nothing is expected here about which skin is active.
TEST_F(WantBuyPopupTest, AWindowDestroyedDuringTheFlightKeepsTheThemeBought) {
    Buy(Priced("neon", "Coins", 40));
    Engine::Destroy(screen);
    // Gives callbacks left over from the flight time to run with the window gone.
    StepSeconds(4.0);
    EXPECT_EQ(wallet->GetCurrency(CURRENCY::Coins), 60);
    EXPECT_FALSE(Locked("neon"));
    EXPECT_TRUE(SkinsManager::SaveVO().GetGroup(1).UnlockedSkins.size() > 0);
}

TEST_F(WantBuyPopupTest, ACellOpensTheWindowOnlyWhileACounterOfThePriceIsBound) {
    Engine::GameObject* cellGo = Engine::Instantiate(*Engine::Resources::Load<Engine::Prefab>(Tavrick::Skins::kSkinsShopCellTemplate));
    auto* cell = cellGo->GetComponent<SkinsShopElement>();
    // Named locals, because Init is given their addresses and they have to outlive the clicks.
    const SkinsShopElementConfig coinsEntry = Priced("neon", "Coins", 30);
    const SkinsShopElementConfig vipEntry = Priced("neon", "Vip", 1);

    // VIP has no bound counter until the second counter is enabled: the cell buys directly.
    gems->gameObject()->SetActive(false);
    cell->Init("neon", 1, &vipEntry, popup);
    cell->OnButtonClick();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(wallet->GetCurrency(CURRENCY::Vip), 4);
    EXPECT_EQ(Active(), "neon") << "a direct purchase activates at once";

    // Takes back the direct purchase. With neon still unlocked and active, the cell would not
    // report LockedCurrency and the click below would not try to buy.
    SkinsManager::SaveVO().GetGroup(1).UnlockedSkins.clear();
    SkinsManager::SetActiveSkin(0, 1);
    cell->Init("neon", 1, &coinsEntry, popup);
    ASSERT_EQ(cell->Status(), SkinsShopElement::STATUS::LockedCurrency);
    cell->OnButtonClick();
    EXPECT_TRUE(popup->gameObject()->activeSelf()) << "the coins counter is bound";
    EXPECT_EQ(popup->Skin(), SkinsManager::GetSkinByID("neon", 1));
    EXPECT_EQ(wallet->GetCurrency(CURRENCY::Coins), 100) << "nothing spent before the buy button";
}

// Both services are loaded after the screen was first built, so the list has to be built again
// before it can show the shop's entry.
TEST_F(WantBuyPopupTest, TheScreensListOpensTheWindowAndItsBuyButtonBuysTheTheme) {
    auto entries = std::make_unique<Tavrick::Skins::SkinsShopServiceConfig>();
    entries->_skins = {Priced("neon", "Coins", 60)};
    Engine::Resources::Register("ServiceConfigs/SkinsShopService", std::move(entries));
    LoadService<Tavrick::Skins::SkinsShopService>("SkinsShopService");
    LoadService<Tavrick::Skins::SkinsProgressUnlocker>("SkinsProgressUnlocker");
    screen->SetActive(false);
    screen->SetActive(true);  // the list is built again, now with the shop's entries
    Engine::Transform* content = screen->transform()->Find("Content");
    // The one configured entry gives one cell. The assert stops the test before GetChild(0) could
    // be asked for a child that isn't there.
    ASSERT_EQ(content->childCount(), 1);
    auto* cell = content->GetChild(0)->gameObject()->GetComponent<SkinsShopElement>();
    ASSERT_EQ(cell->Status(), SkinsShopElement::STATUS::LockedCurrency);

    cell->OnButtonClick();
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->textButton->text(), "60");
    Engine::PointerEventData click;
    Engine::Transform* buy = screen->transform()->Find("WantBuyPopup/Window/Buy");
    // The click goes through the button rather than popup->OnClick(), so the link between button
    // and window is tested as well. 100 - 60 leaves 40.
    buy->gameObject()->GetComponent<Tavrick::UI::CustomButton::CustomButton>()->OnPointerClick(click);
    EXPECT_EQ(wallet->GetCurrency(CURRENCY::Coins), 40);
    // Waits for both, since the window goes on hiding after the activation.
    ASSERT_TRUE(StepUntil([&] { return Active() == "neon" && !popup->gameObject()->activeSelf(); }, 600));
    ASSERT_EQ(content->childCount(), 1);
    // The cell is fetched again because the list is rebuilt after the unlock and the activation,
    // so the earlier pointer may be stale.
    EXPECT_EQ(content->GetChild(0)->gameObject()->GetComponent<SkinsShopElement>()->Status(),
              SkinsShopElement::STATUS::Active);
}

}  // namespace
