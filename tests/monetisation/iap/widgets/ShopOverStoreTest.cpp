// The economy's shop screen over the purchases service and the store stand-in: its product
// elements hold the registered widget templates through their contracts, fill them from the
// catalogue, and one purchase through a shop button reaches the screen's event once.

#include <gtest/gtest.h>

#include "economy/shop/Shop.h"
#include "economy/shop/ShopElement.h"
#include "economy/shop/ShopService.h"
#include "economy/shop/ShopTemplates.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "monetisation/iap/widgets/IAPProductButton.h"
#include "monetisation/iap/widgets/IAPProductGoodsList.h"
#include "monetisation/iap/widgets/ProductWidgetTemplates.h"
#include "tests/monetisation/iap/IapFixture.h"
#include "ui/widgets/UniversalText.h"

namespace IapTest {
namespace {

using namespace Tavrick::Shop;

// Joins the shop service to the purchases manager of the base fixture. The order inside SetUp
// matters: services are bound before ResolveInjectedFields asks for them.
class ShopOverStoreTest : public IapFixture {
protected:
    void SetUp() override {
        IapFixture::SetUp();
        Tavrick::ServiceLocator::Bind<Tavrick::Currency::ICurrencyManager>(&wallet);
        // Both sets of templates are registered before the test instantiates the screen, which is
        // loaded from Resources by kShopScreenTemplate.
        Tavrick::IAP::RegisterProductWidgetTemplates();
        RegisterShopTemplates();
        WriteConfigAsset("ShopService", R"({"ShopCategories": [{"Name": "Shop", "PrefabResourceName": "ShopCategory/Iaps",
            "Elements": [{"ProductID": "coins", "IconResourceName": "", "PrefabResourceName": ""},
                         {"ProductID": "sub_coins", "IconResourceName": "", "PrefabResourceName": ""}]}]})");
        Start();
        // Bound after Start() and before the shop service below resolves its injected fields.
        Tavrick::ServiceLocator::Bind<Tavrick::IAP::IIapManager>(iap);
        auto* service = Engine::GameObject::Create("ShopService")->AddComponent<ShopService>();
        // These four calls bring the service up by hand and in order: mark, bind, resolve the
        // dependencies, then Load on top of them.
        service->MarkAsLoadedByLoader();
        service->BindDeclaredService();
        service->ResolveInjectedFields(true);
        service->Load();
    }
};

TEST_F(ShopOverStoreTest, ProductElementsFillTheRegisteredWidgetsAndAPurchaseReachesTheScreenOnce) {
    Engine::GameObject* screen = Engine::Instantiate(*Engine::Resources::Load<Engine::Prefab>(kShopScreenTemplate));
    auto* shop = screen->GetComponent<Shop>();
    int purchases = 0;
    auto sub = shop->ProductPurchasesEngineEvent.Subscribe([&] { ++purchases; });
    ASSERT_TRUE(StepUntil([&] { return shop->IsBuilt(); }, 120));

    std::vector<ShopElement*> elements = shop->Container->gameObject()->GetComponentsInChildren<ShopElement>(true);
    // Two elements, one for coins and one for sub_coins; the assertion stops the test before
    // elements[0] is read from an empty list.
    ASSERT_EQ(elements.size(), 2u);
    // The element holds the contract type, so the cast gives null when some other implementation
    // sits behind it.
    auto* button = dynamic_cast<Tavrick::IAP::IAPProductButton*>(elements[0]->ProductButton.Get());
    ASSERT_NE(button, nullptr) << "the registered buy button, held through its contract";
    EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_EQ(button->ProductId(), "coins");
    EXPECT_EQ(button->Placement, PLACE::Shop);
    EXPECT_EQ(button->_priceText->text(), "$1.99");
    auto* goods = dynamic_cast<Tavrick::IAP::IAPProductGoodsList*>(elements[0]->ProductGoodsList.Get());
    ASSERT_NE(goods, nullptr);
    EXPECT_EQ(goods->transform()->childCount(), 1) << "one currency in the product";

    button->OnButtonClick();
    ASSERT_TRUE(StepUntil([&] { return purchases > 0; }, 60));
    // The wait above ends at the first event, so five more frames run to let a second one show
    // itself; without them a duplicate arriving later would go uncounted.
    StepFrames(5);
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(events.back(), "PurchaseSuccess coins");
}

}  // namespace
}  // namespace IapTest
