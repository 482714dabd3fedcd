// The currency half's registration and assets: icon templates at both kinds of address for every
// currency the wallet shows, sprites behind the icons asset, and the shipped configurations.

#include <gtest/gtest.h>

#include "economy/currency/CurrencyRegistration.h"
#include "economy/currency/counters/CurrencyIconsManager.h"
#include "economy/currency/exchange/CurrencyExchangerService.h"
#include "economy/currency/exchange/ExchangerConfig.h"
#include "economy/currency/wallet/CurrencyServiceConfig.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Resources.h"
#include "engine/ui/Sprite.h"
#include "framework/config/ConstantsConvert.h"
#include "tests/framework/ServiceFixture.h"

namespace {

using Tavrick::CURRENCY;

class CurrencyRegistrationTest : public ServiceFixture {};

TEST_F(CurrencyRegistrationTest, EveryShownCurrencyHasItsIconsAndSprites) {
    // Registration comes first, because the icon addresses checked below are looked up among what
    // it registers.
    Tavrick::Economy::RegisterCurrency();
    auto* wallet = Engine::Resources::Load<Tavrick::Currency::CurrencyServiceConfig>("ServiceConfigs/CurrencyService");
    ASSERT_NE(wallet, nullptr);
    EXPECT_FALSE(wallet->RemoteVarID.empty());
    EXPECT_TRUE(wallet->AutoSaveOnChangeBalance);
    // Fatal, because the next check indexes the first entry.
    ASSERT_EQ(wallet->CurrencyTypes.size(), 5u);
    EXPECT_EQ(wallet->CurrencyTypes[0].UniqueID, "Level");  // the save service compares it
    auto* icons = Tavrick::Managers::CurrencyIcons::CurrencyIconsManager::Instance();
    ASSERT_NE(icons, nullptr);
    for (const auto& entry : wallet->CurrencyTypes) {
        SCOPED_TRACE(entry.UniqueID);
        std::optional<CURRENCY> currency = Tavrick::ConstantsConvert::StringToCurrency(entry.UniqueID);
        // Checked before icons are considered, so even an entry without an icon must have an ID
        // that converts to a currency.
        ASSERT_TRUE(currency);
        if (entry.NoIcon) continue;
        // Coins, for example, needs both Currency/Coins and CurrencyBig/Coins, each known to the
        // addressables and loadable as a prefab from the resources.
        for (const std::string prefix : {"Currency/", "CurrencyBig/"}) {
            EXPECT_TRUE(Engine::Addressables::IsRegistered(prefix + entry.UniqueID));
            EXPECT_NE(Engine::Resources::TryLoad<Engine::Prefab>(prefix + entry.UniqueID), nullptr);
        }
        // The small and the big sprite are looked up separately, so an entry with only one of them
        // fails here.
        EXPECT_NE(icons->GetCurrencySprite(*currency, false), nullptr);
        EXPECT_NE(icons->GetCurrencySprite(*currency, true), nullptr);
    }
}

TEST_F(CurrencyRegistrationTest, TheShippedExchangeOfferAndRateAreSound) {
    auto* offers = Engine::Resources::Load<Tavrick::Services::ExchangerConfig>("ServiceConfigs/ExchangeService");
    ASSERT_NE(offers, nullptr);
    // The hook is run by hand before the offers are read, so the checks see the list as it stands
    // afterwards.
    offers->OnAfterDeserialize();
    ASSERT_EQ(offers->ExchangeProvider().size(), 1u);
    const auto& offer = offers->ExchangeProvider()[0];
    EXPECT_TRUE(offer.Enabled());
    // A price of 0 would give the product away, and a product count of 0 would take the price for
    // nothing.
    EXPECT_GT(offer.Price(), 0);
    EXPECT_GT(offer.ProductCount(), 0);
    // Both currencies are optional values. An offer whose price or product has no currency fails
    // here.
    EXPECT_TRUE(offer.PriceCurrency());
    EXPECT_TRUE(offer.ProductCurrency());
    EXPECT_FALSE(offers->RemoteVarID.empty());
    auto* rates = Engine::Resources::Load<Tavrick::Currency::CurrencyExchangerServiceConfig>(
        "ServiceConfigs/CurrencyExchangerService");
    ASSERT_NE(rates, nullptr);
    // Fatal for the same reason as the offer count above: the next line reads the first rate.
    ASSERT_EQ(rates->Currency.size(), 1u);
    EXPECT_FALSE(rates->Currency[0].ToCurrency.empty());
    EXPECT_FALSE(rates->RemoteVarID.empty());
}

}  // namespace
