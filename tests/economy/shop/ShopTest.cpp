// The shop screen: categories built one after another (missing templates, templates without a
// category, a category that never finishes), elements spaced in time, the promotion and
// exchange parts, the product element over its widget contracts, purchases reported.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/currency/exchange/CurrencyExchangerService.h"
#include "economy/shop/IShopCategory.h"
#include "economy/shop/IShopElement.h"
#include "economy/shop/Shop.h"
#include "economy/shop/ShopCategoryIaps.h"
#include "economy/shop/ShopCategoryPromo.h"
#include "economy/shop/ShopElement.h"
#include "economy/shop/ShopExchangeElement.h"
#include "economy/shop/ShopService.h"
#include "economy/shop/ShopTemplates.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/contracts/IIapManager.h"
#include "framework/contracts/ILocalisationManager.h"
#include "framework/contracts/IPromoView.h"
#include "tests/economy/bonus/BonusFixture.h"
#include "ui/widgets/IconLoader.h"
#include "ui/widgets/UniversalText.h"
#include "tests/framework/IapManagerStub.h"
#include "tests/framework/ServiceFakes.h"

using namespace Tavrick::Shop;
using Engine::LogType;

namespace {

/// A purchase manager that raises `PurchaseSuccess` when told.
class FakeIap : public ServiceFakes::IapManagerStub {
public:
    // The product passed on is a default one, so a listener can count purchases but learns nothing
    // about what was bought.
    void Purchase() { success.Invoke(Tavrick::ProductConfig{}); }
};

/// Promotions with a banner list of their own.
class BannerPromo : public BonusTest::FakePromo {
public:
    std::vector<Tavrick::PromoConfig> banners;
    // The pointers lead into the banners vector. They hold only while it is left unchanged, so a
    // test fills it before a category asks for the list.
    std::vector<const Tavrick::PromoConfig*> GetAllPromoShopBanners() override {
        std::vector<const Tavrick::PromoConfig*> list;
        for (const auto& b : banners) list.push_back(&b);
        return list;
    }
};

/// Every element fill, as "<product> <seconds since the test's start>".
std::vector<std::pair<std::string, double>> g_filled;

class RecordingElement : public Engine::Behaviour, public IShopElement {
public:
    void Init(const ShopElementConfig& config) override {
        // The time is the engine's own clock. A test that needs elapsed time notes its start and
        // subtracts it.
        g_filled.emplace_back(config.ProductID, Engine::Time::realtimeSinceStartup);
    }
};

/// A category that never says it has finished.
class StuckCategory : public Engine::Behaviour, public IShopCategory {
public:
    void InitCategory(const ShopCategoryConfig&) override {}
    // It never turns true, so only the shop's own time limit can let the next category begin.
    bool IsLoaded() const override { return false; }
};

class RecordingBanner : public Engine::Behaviour, public Tavrick::IPromoView {
public:
    // Keeps the id of the promotion it was filled with, which tells the test which banner was
    // built.
    void Init(const Tavrick::PromoConfig& config) override { promoId = config.PromoID; }
    std::string promoId;
};

// A component that is also the given widget contract, so it can be put into the fields of a
// product element. Each Init adds its arguments as one text, so comparing the list checks the
// number of calls as well as their values.
template <class Contract>
class RecordingWidget : public Engine::Behaviour, public Contract {
public:
    std::vector<std::string> calls;
};
class FakeButton : public RecordingWidget<Tavrick::IAP::IIAPProductButton> {
public:
    void Init(const std::string& id, Tavrick::PLACE place) override {
        calls.push_back(id + " " + Tavrick::EnumToString(place));
    }
};
class FakeGoods : public RecordingWidget<Tavrick::IAP::IIAPProductGoodsList> {
public:
    void Init(const std::string& id) override { calls.push_back(id); }
};
class FakeSingle : public RecordingWidget<Tavrick::IAP::IIAPProductCurrencyView> {
public:
    void Init(const std::string& id, int index) override { calls.push_back(id + " " + std::to_string(index)); }
};

// The icon address stays empty. Without a second argument the element records its fill; an empty
// prefab address asks for the default template.
ShopElementConfig Element(const std::string& id, const std::string& prefab = "Test/Element") {
    return {id, "", prefab};
}

class ShopTest : public BonusTest::BonusFixture {
protected:
    void SetUp() override {
        BonusFixture::SetUp();
        // The list is global and would otherwise still hold the fills of the test before.
        g_filled.clear();
        // Bound before a shop or a category exists; a category that finds no purchase manager
        // stays empty.
        Tavrick::ServiceLocator::Bind<Tavrick::IAP::IIapManager>(&iap);
        Tavrick::ServiceLocator::Bind<Tavrick::Localisation::ILocalisationManager>(&texts);
        RegisterShopTemplates();
        Engine::Addressables::RegisterPrefab("Test/Element", [](Engine::GameObject& r) { r.AddComponent<RecordingElement>(); });
        Engine::Addressables::RegisterPrefab("Test/Plain", [](Engine::GameObject&) {});
        Engine::Addressables::RegisterPrefab("Test/Stuck", [](Engine::GameObject& r) { r.AddComponent<StuckCategory>(); });
        Engine::Addressables::RegisterPrefab("Test/Banner", [](Engine::GameObject& r) { r.AddComponent<RecordingBanner>(); });
    }
    void TearDown() override {
        // The address registry is shared between tests, so what SetUp registered is taken out
        // again. An address added there belongs in this list too.
        for (const char* a : {"Test/Element", "Test/Plain", "Test/Stuck", "Test/Banner"}) Engine::Addressables::Unregister(a);
        BonusFixture::TearDown();
    }

    // Starts the shop service with the given categories and returns a shop that has been enabled
    // but may not have finished building. Callers step the engine until IsBuilt or until the
    // effect they wait for.
    Shop* MakeShop(std::vector<ShopCategoryConfig> categories) {
        auto config = std::make_unique<ShopServiceConfig>();
        config->ShopCategories = std::move(categories);
        Start<ShopService>("ShopService", std::move(config));
        Engine::GameObject* go = Engine::GameObject::Create<Engine::RectTransform>("Shop");
        // The object is kept inactive while the component is added, so that Container is already
        // set when enabling the shop starts the build.
        go->SetActive(false);
        auto* shop = go->AddComponent<Shop>();
        shop->Container = Engine::GameObject::Create<Engine::RectTransform>("Container", go->transform())->transform();
        go->SetActive(true);
        return shop;
    }
    // Drops the times and keeps the order in which the elements were filled.
    static std::vector<std::string> FilledIds() {
        std::vector<std::string> ids;
        for (const auto& [id, at] : g_filled) ids.push_back(id);
        return ids;
    }

    FakeIap iap;
    ServiceFakes::KeyTexts texts;
};

TEST_F(ShopTest, TheShippedCategoryTemplateFillsItsElementsInOrder) {
    // Loads take three frames here, so the order of fills is checked with loads that do not finish
    // at once. The same 0.05 appears in the logged offset.
    Engine::Addressables::SetCompletionFrames(3);  // 0.05 s at 60 frames a second
    auto* shop = MakeShop({{"Coins", kShopCategoryIapsTemplate, {Element("a"), Element("b"), Element("c")}}});
    ASSERT_TRUE(StepUntil([&] { return shop->IsBuilt(); }, 120));
    EXPECT_EQ(FilledIds(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(logs.HasSubstring(LogType::Log, "Shop category offset spawn Element(Clone) 0.05"));
}

TEST_F(ShopTest, DelayShowSpacesElementsFromTheCategoryStart) {
    Engine::Addressables::SetCompletionFrames(3);
    Engine::GameObject* go = Engine::GameObject::Create<Engine::RectTransform>("Category");
    auto* category = go->AddComponent<ShopCategoryIaps>();
    category->ContentContainer = go->transform();
    // The delay is longer than the 0.05 seconds a load takes, so loading fits inside the wait.
    category->delayShow = 0.2f;
    // Noted right before InitCategory, because the expected times count from the start of the
    // category.
    const double started = Engine::Time::realtimeSinceStartup;
    category->InitCategory({"Coins", "", {Element("a"), Element("b"), Element("c")}});
    ASSERT_TRUE(StepUntil([&] { return category->IsLoaded(); }, 120));
    ASSERT_EQ(g_filled.size(), 3u);
    // The fills fall at 0.2, 0.4 and 0.6 seconds. If the load time were added to each delay, the
    // first would come at 0.25 and miss the tolerance of 0.034, which is about two frames.
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(g_filled[i].second - started, 0.2 * (i + 1), 0.034) << i;
}

TEST_F(ShopTest, AnEmptyElementAddressBuildsTheDefaultTemplateAndNoPurchaseManagerLeavesTheCategoryEmpty) {
    Engine::GameObject* go = Engine::GameObject::Create<Engine::RectTransform>("Category");
    auto* category = go->AddComponent<ShopCategoryIaps>();
    category->ContentContainer = go->transform();
    // The first element has an empty address and gets the default template. The second names an
    // address that is not registered: it leaves a warning and no child, and the category still
    // finishes, hence one child below.
    category->InitCategory({"Coins", "", {Element("coins_small", ""), Element("lost", "Test/Missing")}});
    ASSERT_TRUE(StepUntil([&] { return category->IsLoaded(); }, 60));
    ASSERT_EQ(go->transform()->childCount(), 1);
    EXPECT_NE(go->transform()->GetChild(0)->gameObject()->GetComponent<ShopElement>(), nullptr);
    EXPECT_TRUE(logs.Has(LogType::Warning, "ShopCategoryIaps elementPrefab Test/Missing is null"));

    // Without a purchase manager the category counts as loaded at once, so a shop waiting for it
    // is not held up.
    Tavrick::ServiceLocator::Unbind<Tavrick::IAP::IIapManager>();
    Engine::GameObject* empty = Engine::GameObject::Create<Engine::RectTransform>("Empty");
    auto* none = empty->AddComponent<ShopCategoryIaps>();
    none->ContentContainer = empty->transform();
    none->InitCategory({"Coins", "", {Element("a")}});
    EXPECT_TRUE(none->IsLoaded());
    // A few frames pass before the children are counted, so that an element built late would still
    // be noticed.
    StepFrames(5);
    EXPECT_EQ(empty->transform()->childCount(), 0);
}

TEST_F(ShopTest, CategoriesBuildInOrderPastMissingPlainHiddenAndStuckOnes) {
    // No promotion manager: the promotion category hides itself and finishes.
    MakeShop({{"", "Test/Plain", {}},
              {"", "Test/Missing", {}},
              {"", kShopCategoryPromoTemplate, {}},
              {"", "Test/Stuck", {}},
              {"", kShopCategoryIapsTemplate, {Element("last")}}});
    // Ten frames bring the shop to the stuck category, as the two warnings from the entries before
    // it show.
    StepFrames(10);
    EXPECT_TRUE(logs.Has(LogType::Warning, "Shop category Test/Missing can't be loaded"));
    EXPECT_TRUE(logs.Has(LogType::Warning, "ShopCategoryPromo PromoManager not founded"));
    EXPECT_TRUE(g_filled.empty()) << "the stuck category holds the next one back";
    // Ten frames and 9.5 seconds come to about 9.7 seconds at 60 frames a second, still under the
    // limit of 10, so nothing may be filled yet. The wait that follows carries the clock over it.
    StepSeconds(9.5);
    EXPECT_TRUE(g_filled.empty());
    ASSERT_TRUE(StepUntil([] { return !g_filled.empty(); }, 120));
    EXPECT_TRUE(logs.Has(LogType::Warning, "Shop category Test/Stuck did not finish in 10 s"));
    EXPECT_EQ(FilledIds(), std::vector<std::string>{"last"});
}

TEST_F(ShopTest, PromotionCategoryShowsEachBannerOrHidesWithoutAny) {
    BannerPromo promo;
    Tavrick::ServiceLocator::Bind<Tavrick::IPromoManager>(&promo);
    // The category's own object serves as the container, so the banners become its direct
    // children.
    auto make = [] {
        Engine::GameObject* go = Engine::GameObject::Create<Engine::RectTransform>("Promo");
        auto* category = go->AddComponent<ShopCategoryPromo>();
        category->ContentContainer = go->transform();
        return category;
    };
    ShopCategoryPromo* hidden = make();
    // The banner list is empty, so the category finishes and hides within this call, before the
    // engine takes a step.
    hidden->InitCategory({"saleTitle", "", {}});
    EXPECT_TRUE(hidden->IsLoaded());
    EXPECT_FALSE(hidden->gameObject()->activeSelf());
    EXPECT_TRUE(logs.Has(LogType::Log, "ShopCategoryPromo promoList empty - hide category"));

    Tavrick::PromoConfig sale, lost;
    sale.PromoID = "sale";
    sale.ShopPromoBanner = "Test/Banner";
    lost.PromoID = "lost";
    lost.ShopPromoBanner = "Test/Gone";
    // The banner with the unregistered address comes first, so the test also shows that a failed
    // load does not stop the one after it. Only the sale banner becomes a child.
    promo.banners = {lost, sale};
    ShopCategoryPromo* shown = make();
    shown->InitCategory({"saleTitle", "", {}});
    ASSERT_TRUE(StepUntil([&] { return shown->IsLoaded(); }, 60));
    EXPECT_TRUE(logs.Has(LogType::Warning, "ShopCategoryPromo bannerPrefab Test/Gone is null"));
    ASSERT_EQ(shown->ContentContainer->childCount(), 1);
    EXPECT_EQ(shown->ContentContainer->GetChild(0)->gameObject()->GetComponent<RecordingBanner>()->promoId, "sale");
    EXPECT_TRUE(shown->gameObject()->activeSelf());
}

TEST_F(ShopTest, OnePurchaseRaisesTheScreenEventOnceWhileEnabled) {
    // No categories are needed: the shop passes the manager's purchase event on whatever it has
    // built.
    Shop* shop = MakeShop({});
    int raised = 0;
    auto sub = shop->ProductPurchasesEngineEvent.Subscribe([&] { ++raised; });
    iap.Purchase();
    EXPECT_EQ(raised, 1);
    // While disabled the shop passes nothing on, so the second purchase leaves the count at 1.
    shop->gameObject()->SetActive(false);
    iap.Purchase();
    EXPECT_EQ(raised, 1);
}

TEST_F(ShopTest, AReenabledShopReleasesWhatItBuiltAndBuildsAgain) {
    Shop* shop = MakeShop({{"", "Test/Plain", {}}, {"", "Test/Plain", {}}});
    ASSERT_TRUE(StepUntil([&] { return shop->IsBuilt(); }, 30));
    EXPECT_EQ(shop->Container->childCount(), 2);
    shop->gameObject()->SetActive(false);
    // Enabling starts a second build. The count of 2 below, rather than 4, shows that the first
    // two objects were released.
    shop->gameObject()->SetActive(true);
    ASSERT_TRUE(StepUntil([&] { return shop->IsBuilt(); }, 30));
    EXPECT_EQ(shop->Container->childCount(), 2);
}

TEST_F(ShopTest, TheProductElementInitialisesEachWidgetAndItsIcon) {
    Engine::Addressables::RegisterPrefab("Icons/Pack", [](Engine::GameObject&) {});
    Engine::GameObject* go = Engine::GameObject::Create<Engine::RectTransform>("Element");
    auto* element = go->AddComponent<ShopElement>();
    auto widget = [&](const char* name) {
        Engine::GameObject* w = Engine::GameObject::Create(name, go->transform());
        // The widgets start inactive, so one found active after Init must have been switched on by
        // the element.
        w->SetActive(false);
        return w;
    };
    auto* button = widget("Button")->AddComponent<FakeButton>();
    auto* goods = widget("Goods")->AddComponent<FakeGoods>();
    auto* single = widget("Single")->AddComponent<FakeSingle>();
    element->ProductButton = button;
    element->ProductGoodsList = goods;
    element->ProductGoodsSingle = single;
    auto* icon = Engine::GameObject::Create("Icon", go->transform())->AddComponent<Tavrick::UI::IconLoader>();
    element->_iconLoader = icon;

    // An empty product id leaves the widgets uncalled and inactive, and only the icon is asked
    // for.
    element->Init({"", "Icons/Pack", ""});
    EXPECT_TRUE(button->calls.empty()) << "no product: only the icon";
    EXPECT_FALSE(button->gameObject()->activeSelf());
    element->Init({"coins_small", "Icons/Pack", ""});
    // The lists hold a single entry each, because the first Init added none. The single goods view
    // is given index 0 along with the id.
    EXPECT_EQ(button->calls, std::vector<std::string>{"coins_small Shop"});
    EXPECT_EQ(goods->calls, std::vector<std::string>{"coins_small"});
    EXPECT_EQ(single->calls, std::vector<std::string>{"coins_small 0"});
    EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_TRUE(single->gameObject()->activeSelf());
    StepFrames(2);
    // Init has run twice with the same icon address, and still only one icon stands under the
    // loader.
    EXPECT_EQ(icon->transform()->childCount(), 1);
    // This address is registered by the test itself and is not in the list of TearDown, so it is
    // removed here.
    Engine::Addressables::Unregister("Icons/Pack");
}

TEST_F(ShopTest, TheExchangeElementShowsTheRateAndItsTitle) {
    auto rates = std::make_unique<Tavrick::Currency::CurrencyExchangerServiceConfig>();
    // One Noads is worth 1000 Coins and 2 Vip. The template has a single target text, so only the
    // first target is shown and the Vip amount finds no place.
    rates->Currency = {{"noads_value", {"Noads", 1}, {{"Coins", 1000}, {"Vip", 2}}}};
    Start<Tavrick::Currency::CurrencyExchangerService>("CurrencyExchangerService", std::move(rates));
    Engine::GameObject* go = Engine::Instantiate(*Engine::Resources::Load<Engine::Prefab>(kShopExchangeElementTemplate));
    auto* element = go->GetComponent<ShopExchangeElement>();
    element->Init({"noads_value", "", ""});
    EXPECT_EQ(element->_fromCurrencyText->text(), "1");
    ASSERT_EQ(element->_toCurrencyTexts.size(), 1u) << "the shipped template shows one";
    EXPECT_EQ(element->_toCurrencyTexts[0]->text(), "1000");
    // The fake texts answer with the key in angle brackets, which shows that the key is
    // ProductTitle_ followed by the rate's id.
    EXPECT_EQ(element->_titleText->text(), "<ProductTitle_noads_value>");

    // A text no rate could produce, so any write by the next Init would be seen. The title does
    // not depend on the rate and changes even for an unknown id.
    element->_fromCurrencyText->SetText("kept");
    element->Init({"unknown", "", ""});
    EXPECT_EQ(element->_fromCurrencyText->text(), "kept") << "a missing rate keeps the texts";
    EXPECT_EQ(element->_titleText->text(), "<ProductTitle_unknown>");
}

}  // namespace
