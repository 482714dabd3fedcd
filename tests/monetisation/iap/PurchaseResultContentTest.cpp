/*
 * Shows both purchase popups from their registered prefabs and reads back the texts that
 * PurchaseResultContent fills in from the parameters of Show. The first parameter is the title key
 * and the second the description key; a product config after them leaves both texts as they are.
 */
#include "monetisation/iap/PurchaseResultContent.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "framework/contracts/ProductConfig.h"
#include "tests/framework/ServiceFixture.h"
#include "tests/ui/UiFixture.h"
#include "ui/popups/Popup.h"
#include "ui/widgets/UniversalText.h"

namespace {

using Tavrick::IAP::PurchaseResultContent;

class PurchaseResultContentTest : public ServiceFixture {};

TEST_F(PurchaseResultContentTest, ThePurchasePopupsShowTheTranslationsOfTheKeysTheyReceive) {
    Tavrick::IAP::RegisterPurchasePopups();
    UiTest::FakeLocalisation localisation;
    localisation.table = {{"purchasedTitle", "Thanks!"}, {"purchasedDesc", "Coins added"}};
    for (const char* address : {"Popups/PurchaseSuccess", "Popups/PurchaseFailed"}) {
        SCOPED_TRACE(address);
        const auto* prefab = Engine::Resources::TryLoad<Engine::Prefab>(address);
        ASSERT_NE(prefab, nullptr);
        Engine::GameObject* go = Engine::Instantiate(*prefab);
        auto* popup = go->GetComponent<Tavrick::UI::Popup>();
        ASSERT_NE(popup, nullptr);
        auto* content = dynamic_cast<PurchaseResultContent*>(popup->_content.Get());
        ASSERT_NE(content, nullptr);

        // Without a localisation service the keys show as they are.
        Tavrick::ServiceLocator::Unbind<Tavrick::Localisation::ILocalisationManager>();
        // The unbind before this matters for the second address, where the service bound in the
        // first pass would still translate the keys.
        popup->Show({std::string("purchasedTitle"), std::string("purchasedDesc")});
        EXPECT_EQ(content->TitleText->text(), "purchasedTitle");

        Tavrick::ServiceLocator::Bind<Tavrick::Localisation::ILocalisationManager>(&localisation);
        Tavrick::ProductConfig bought;
        popup->Show({std::string("purchasedTitle"), std::string("purchasedDesc"), bought});
        EXPECT_EQ(content->TitleText->text(), "Thanks!");
        EXPECT_EQ(content->DescriptionText->text(), "Coins added");
        // This title is not in the table, and the fake marks that with "!". The popup showed
        // "Coins added" just before, so the old description has to be cleared, not merely left
        // unset.
        popup->Show({std::string("purchaseFailedTitle")});
        EXPECT_EQ(content->TitleText->text(), "!purchaseFailedTitle");
        EXPECT_EQ(content->DescriptionText->text(), "") << "no description key: nothing shown";
    }
    // The prefab registry is shared, so both entries are taken out again for later tests.
    Engine::Resources::Unregister("Popups/PurchaseSuccess");
    Engine::Resources::Unregister("Popups/PurchaseFailed");
}

}  // namespace
