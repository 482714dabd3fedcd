/*
 * Puts the purchase widgets on bare game objects, wires their fields by hand as a scene would, and
 * checks the texts and the visibility they take from the manager's catalogue and the store. The
 * tests use a small catalogue of their own, of which the store sells just "sale", so the other
 * products keep their manual dollar prices. Tests that call Start(false) see the widgets before
 * the store has answered; those that call Start() begin with the store ready.
 */
#include <gtest/gtest.h>

#include <map>

#include "content/localisation/CompositeFormat.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "monetisation/iap/widgets/IAPProductActiveBeforeBuy.h"
#include "monetisation/iap/widgets/IAPProductButton.h"
#include "monetisation/iap/widgets/IAPProductCurrencyView.h"
#include "monetisation/iap/widgets/IAPProductDescriptionText.h"
#include "monetisation/iap/widgets/IAPProductGoodsList.h"
#include "monetisation/iap/widgets/IAPRestorePurchasesButton.h"
#include "monetisation/iap/widgets/IAPSpinner.h"
#include "monetisation/iap/widgets/SubscriptionChecker.h"
#include "tests/monetisation/iap/IapFixture.h"
#include "ui/widgets/UniversalText.h"

namespace IapTest {
namespace {

using namespace Tavrick::IAP;
using Tavrick::UI::UniversalText;

/// Translations from a table, values inserted; "!" + key when missing.
class TableLocalisation : public Tavrick::Localisation::ILocalisationManager {
public:
    // In the subscription texts {0} is the trial days, {1} the price and {2} the period; in desc
    // {0} is the price and {1} the period. Product titles have no entry, so they show as "!" and
    // the key.
    std::map<std::string, std::string> table{{"Week", "week"},
                                             {"Month", "month"},
                                             {"more", "more"},
                                             {"subscriptionShort", "{1} per {2}"},
                                             {"subscriptionShortFree", "{0} days free, then {1} per {2}"},
                                             {"desc", "Only {0} a {1}"}};
    void Load() override {}
    bool IsLoaded() const override { return true; }
    Engine::Event<>& CurrentLanguageChanged() override { return changed; }
    std::vector<Tavrick::Localisation::Language> GetAllLanguages() override { return {}; }
    void SetCurrentLanguage(const std::string&) override {}
    std::optional<Tavrick::Localisation::Language> GetCurrentLanguage() override { return std::nullopt; }
    std::string GetTranslation(const std::string& key, const std::vector<std::any>& values = {}) override {
        auto it = table.find(key);
        if (it == table.end()) return "!" + key;
        // Without values the pattern comes back with its placeholders in place, and a pattern that
        // cannot be formatted comes back unchanged too.
        if (values.empty()) return it->second;
        return Tavrick::Localisation::FormatComposite(it->second, values).value_or(it->second);
    }
    std::string GetTranslationByLanguage(const std::string& key, const std::string&,
                                         const std::vector<std::any>& values = {}) override {
        return GetTranslation(key, values);
    }
    Engine::Event<> changed;
};

// productIdOldPrice names another entry whose price is shown as the old one: free_old points at a
// price of 0 and lost_old at an id that is not in the list. The product two holds the same
// currency twice, which must still count as two. Type 2 marks the subscriptions; period 1 shows as
// week and 2 as month.
inline const char* kWidgetCatalogue = R"({"productConfigs": [
  {"productId": "sale", "productType": 0, "priceManualUSD": 3.99, "productIdOldPrice": "full", "currenciesMoreBonus": 20,
   "currencies": [{"currencyId": "Coins", "count": 100}, {"currencyId": "Vip", "count": 1}, {"currencyId": "Noads", "count": 1}]},
  {"productId": "full", "productType": 0, "priceManualUSD": 9.99},
  {"productId": "half", "productType": 0, "priceManualUSD": 3.75, "productIdOldPrice": "ten"},
  {"productId": "ten", "productType": 0, "priceManualUSD": 10.0},
  {"productId": "free_old", "productType": 0, "priceManualUSD": 1.99, "productIdOldPrice": "zero"},
  {"productId": "zero", "productType": 0, "priceManualUSD": 0},
  {"productId": "lost_old", "productType": 0, "priceManualUSD": 1.99, "productIdOldPrice": "ghost"},
  {"productId": "two", "productType": 0, "priceManualUSD": 0.99,
   "currencies": [{"currencyId": "Coins", "count": 10}, {"currencyId": "Coins", "count": 20}]},
  {"productId": "sub_w", "productType": 2, "priceManualUSD": 2.99, "subscriptionPeriod": 1, "subscriptionTrialDays": 3},
  {"productId": "sub_m", "productType": 2, "priceManualUSD": 7.99, "subscriptionPeriod": 2}
]})";

class ProductWidgetsTest : public IapFixture {
protected:
    void SetUp() override {
        // The base sets up first; the catalogue, the store's offer and the two services then go in
        // ahead of the Start that each test makes itself.
        IapFixture::SetUp();
        WriteConfigAsset("IapManagerOffline", kWidgetCatalogue);
        StorePurchasing::SetCatalogue({Sold("sale", Platform::ProductType::Consumable, "$3.49", 3.49)});
        Tavrick::ServiceLocator::Bind<Tavrick::Localisation::ILocalisationManager>(&localisation);
        Tavrick::ServiceLocator::Bind<Tavrick::Currency::ICurrencyManager>(&wallet);
    }
    static UniversalText* Text(const char* name, Engine::GameObject* parent) {
        Engine::GameObject* go = Engine::GameObject::Create(name, parent->transform());
        go->AddComponent<Engine::Text>();
        return go->AddComponent<UniversalText>();
    }
    // The fields are filled after the component is added but before a frame is stepped, so the
    // button sees them on its first Step. With id and mask both empty it stays blank until Init is
    // called.
    IAPProductButton* MakeButton(const std::string& id = "", const std::string& mask = "") {
        Engine::GameObject* go = Engine::GameObject::Create("BuyButton");
        go->AddComponent<Engine::Button>();
        auto* button = go->AddComponent<IAPProductButton>();
        button->productId = id;
        button->_productIdEndMask = mask;
        button->_priceText = Text("Price", go);
        button->_titleText = Text("Title", go);
        button->_periodText = Text("Period", go);
        button->_priceOldText = Text("Old", go);
        button->_percentText = Text("Percent", go);
        button->_bonusText = Text("Bonus", go);
        button->_SubPriceOffText = Text("PerPeriod", go);
        return button;
    }
    static std::string T(const Engine::Ref<UniversalText>& text) { return text.Get() ? text->text() : "<none>"; }

    TableLocalisation localisation;
};

TEST_F(ProductWidgetsTest, DiscountPercentInStepsOfFiveHalvesToEven) {
    struct Row {
        float price, old;
        std::optional<int> percent;
    };
    // The discount is rounded to the nearest 5, and a tie goes to the even step. 3.75 of 10 is
    // 62.5% off, or 12.5 steps, which gives 12 and so 60; 6.25 of 10 is 37.5% off, or 7.5 steps,
    // which gives 8 and so 40. 3.99 of 9.99 is about 60.06% off, also 60. An old price of 0 has no
    // percentage, while equal prices give 0.
    const Row rows[] = {{3.99f, 9.99f, 60}, {3.75f, 10.0f, 60}, {6.25f, 10.0f, 40}, {1.99f, 0.0f, std::nullopt},
                        {10.0f, 10.0f, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.price) + " against " + std::to_string(r.old));
        EXPECT_EQ(IAPProductButton::DiscountPercent(r.price, r.old), r.percent);
    }
}

TEST_F(ProductWidgetsTest, TheButtonFillsItsTextsFromTheCatalogueAndTheStore) {
    Start(false);
    struct Row {
        const char* id;
        std::string price, period, old, percent, bonus, perPeriod;
    };
    // The store has not answered yet, so sale shows its manual $3.99 and not the store's $3.49.
    // Its bonus of 20 becomes "20% more" with the translated word. An old price of 10.0 is written
    // "$10", without decimals, and a weekly subscription has the period both in its price and in
    // its own text.
    const Row rows[] = {
        {"sale", "$3.99", "", "$9.99", "60%", "20% more", ""},
        {"half", "$3.75", "", "$10", "60%", "", ""},
        {"free_old", "$1.99", "", "$0", "", "", ""},      // an old price of 0: no percentage
        {"lost_old", "$1.99", "", "...", "", "", ""},     // an old id without an entry
        {"sub_w", "$2.99 / week", "week", "", "", "", "$ 2.99 / week"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        IAPProductButton* button = MakeButton();
        int inited = 0;
        Engine::Subscription s = button->OnInited.Subscribe([&] { ++inited; });
        button->Init(r.id, PLACE::Shop);
        EXPECT_EQ(inited, 1);
        EXPECT_EQ(T(button->_priceText), r.price);
        EXPECT_EQ(T(button->_periodText), r.period);
        EXPECT_EQ(T(button->_priceOldText), r.old);
        EXPECT_EQ(T(button->_percentText), r.percent);
        EXPECT_EQ(T(button->_bonusText), r.bonus);
        EXPECT_EQ(T(button->_SubPriceOffText), r.perPeriod);
        EXPECT_EQ(T(button->_titleText), "!ProductTitle_" + std::string(r.id));
    }
}

TEST_F(ProductWidgetsTest, TheButtonRefreshesOnTheStoreStartAndBuysWithItsPlacement) {
    // The delayed answer leaves time to see the catalogue's price on the button before the store's
    // price replaces it.
    StorePurchasing::ScriptInitialization(StorePurchasing::InitAnswer::Success(5));
    Start(false);
    IAPProductButton* idle = MakeButton();
    // The mask is the tail of an id, so "ale" finds sale without Init being called.
    IAPProductButton* button = MakeButton("", "ale");
    Step();
    EXPECT_EQ(idle->ProductId(), "") << "no id and no mask: it waits for Init";
    EXPECT_EQ(T(idle->_priceText), "");
    EXPECT_EQ(button->ProductId(), "sale");
    EXPECT_EQ(T(button->_priceText), "$3.99");
    StepUntil([&] { return iap->IsInitialised(); }, 10);
    EXPECT_EQ(T(button->_priceText), "$3.49") << "the store's price once it has started";

    int purchased = 0;
    Engine::Subscription s = button->OnPurchased.Subscribe([&] { ++purchased; });
    // Set directly on the button, as Init is not used here; the click has to hand this placement
    // on to the checkout report.
    button->Placement = PLACE::Promo;
    button->GetComponent<Engine::Button>()->onClick.Invoke();
    StepFrames(3);
    EXPECT_EQ(purchased, 1);
    EXPECT_EQ(analytics->purchases.front(), "checkout USD 3.49 sale Promo");
}

TEST_F(ProductWidgetsTest, GoodsListAndCurrencyViews) {
    Start(false);
    Engine::Resources::RegisterPrefab("Test/CurrencyView", [](Engine::GameObject& root) {
        root.AddComponent<Engine::Text>();
        root.AddComponent<IAPProductCurrencyView>()->countText = root.AddComponent<UniversalText>();
    });
    auto* list = Engine::GameObject::Create("Goods")->AddComponent<IAPProductGoodsList>();
    list->CurrencyViewTemplate = Engine::Resources::Load<Engine::Prefab>("Test/CurrencyView");
    list->Init("sale");
    // The second Init must replace the views of the first: sale has three currencies, so 3
    // children are expected and not 6. The shorter product two must likewise leave 2.
    list->Init("sale");
    ASSERT_EQ(list->transform()->childCount(), 3);
    EXPECT_EQ(list->transform()->GetChild(0)->gameObject()->GetComponent<UniversalText>()->text(), "100");
    list->Init("two");
    EXPECT_EQ(list->transform()->childCount(), 2);
    list->Init("nothing");
    EXPECT_TRUE(logs.Has(Engine::LogType::Error, "IAPProductGoodsList : productConfig is null!"));

    auto* view = Engine::GameObject::Create("View")->AddComponent<IAPProductCurrencyView>();
    view->Init("two", 1);
    EXPECT_TRUE(view->gameObject()->activeSelf());
    // The index counts from 0, so two currencies allow 0 and 1, and 2 hides the view.
    view->Init("two", 2);
    EXPECT_FALSE(view->gameObject()->activeSelf()) << "index 2 of two currencies";
    Engine::Resources::Unregister("Test/CurrencyView");
}

TEST_F(ProductWidgetsTest, TheSpinnerFollowsEveryPurchase) {
    Start();
    Engine::GameObject* spinner = Engine::GameObject::Create("Spinner");
    // As a scene builds it: the field is set before the component wakes.
    Engine::GameObject* host = Engine::GameObject::Create("SpinnerHost");
    host->SetActive(false);
    host->AddComponent<IAPSpinner>()->SpinnerHideObject = spinner;
    host->SetActive(true);
    EXPECT_FALSE(spinner->activeSelf());

    // The delay of 2 keeps the purchase open long enough to see the spinner before the success
    // hides it.
    StorePurchasing::ScriptPurchase(StorePurchasing::PurchaseAnswer::Succeed(2));
    iap->BuyProduct("sale", PLACE::Shop);
    EXPECT_TRUE(spinner->activeSelf());
    StepFrames(3);
    EXPECT_FALSE(spinner->activeSelf()) << "hidden on success";
    // The unknown product is refused within the call, so no frame is stepped before the check.
    iap->BuyProduct("ghost", PLACE::Shop);
    EXPECT_FALSE(spinner->activeSelf()) << "hidden on failure";
    network.reachable = false;
    iap->BuyProduct("sale", PLACE::Shop);
    EXPECT_FALSE(spinner->activeSelf()) << "stopped by the network check: never shown";
}

TEST_F(ProductWidgetsTest, DescriptionAndActiveBeforeBuyFollowTheirButton) {
    Start();
    IAPProductButton* button = MakeButton();
    Engine::GameObject* go = Engine::GameObject::Create("Desc");
    go->AddComponent<Engine::Text>();
    auto* description = go->AddComponent<IAPProductDescriptionText>();
    description->iapButton = button;
    description->textTag = "desc";
    auto* active = Engine::GameObject::Create("BeforeBuy")->AddComponent<IAPProductActiveBeforeBuy>();
    active->iapButton = button;
    // This first Step runs before the button has a product, which is the state the description
    // widget warns about.
    Step();
    EXPECT_TRUE(logs.Has(Engine::LogType::Warning, "IAPProductDescriptionText ot configured correct!"));
    button->Init("sub_m", PLACE::Shop);
    EXPECT_EQ(description->text(), "Only $7.99 a month");
    EXPECT_TRUE(active->gameObject()->activeSelf());

    button->Init("sale", PLACE::Shop);
    iap->BuyProduct("sale", PLACE::Shop);
    StepFrames(3);
    // The repeated Init makes the widgets that follow the button look again, now that the purchase
    // of sale is on record.
    button->Init("sale", PLACE::Shop);
    EXPECT_FALSE(active->gameObject()->activeSelf()) << "hidden once the product was bought";
}

TEST_F(ProductWidgetsTest, TheSubscriptionSelectorDescribesTheCheckedOffer) {
    Start(false);
    IAPProductButton* week = MakeButton("sub_w");
    IAPProductButton* month = MakeButton("sub_m");
    Engine::GameObject* marks[] = {Engine::GameObject::Create("MarkW"), Engine::GameObject::Create("MarkM")};
    Engine::GameObject* go = Engine::GameObject::Create("Checker");
    auto* checker = go->AddComponent<SubscriptionChecker>();
    // Buttons and marks belong together by index: 0 is the week and 1 the month. The default of 1
    // therefore describes sub_m and lights the second mark after the first Step.
    checker->_buttonsIap = {week, month};
    checker->_buttonsActiveGraphic = {marks[0], marks[1]};
    checker->_defaultChecked = 1;
    checker->_checkedDescription = Text("Description", go);
    Step();
    EXPECT_EQ(checker->_checkedDescription->text(), "$7.99 per month") << "0 trial days";
    EXPECT_FALSE(marks[0]->activeSelf());
    EXPECT_TRUE(marks[1]->activeSelf());
    // Check works at once: no frame is stepped before the description and the marks are compared.
    checker->Check(0);
    EXPECT_EQ(checker->_checkedDescription->text(), "3 days free, then $2.99 per week");
    EXPECT_TRUE(marks[0]->activeSelf());
    EXPECT_FALSE(marks[1]->activeSelf());

    StepUntil([&] { return iap->IsInitialised(); }, 10);
    // Drops the events of the start, so that the list holds only what the purchase of the checked
    // offer raises.
    events.clear();
    checker->Purchase();
    EXPECT_EQ(events, (Strings{"PurchaseStarted", "PurchaseFailed"})) << "the store does not sell sub_w here";
}

TEST_F(ProductWidgetsTest, TheRestoreButtonIsHiddenOnThisPlatform) {
    Start();
    Engine::GameObject* go = Engine::GameObject::Create("Restore");
    go->AddComponent<Engine::Button>();
    go->AddComponent<IAPRestorePurchasesButton>();
    // The button is still visible when created; it hides itself by the end of its first frame.
    Step();
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace
}  // namespace IapTest
