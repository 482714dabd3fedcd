// Exchange offers through the wallet, their refusals and remote overlay; the display rates.

#include <gtest/gtest.h>

#include "economy/currency/exchange/CurrencyExchangerService.h"
#include "economy/currency/exchange/ExchangeService.h"
#include "tests/economy/currency/CurrencyFixture.h"

using namespace CurrencyTest;
using Engine::LogType;
using Tavrick::Services::ExchangeData;
using Tavrick::Services::ExchangeService;

namespace {

// The price is per unit of product, so vip costs 10 * 3 = 30 coins. The disabled twin stands
// before the enabled one and costs 1, so a lookup that ignores _enabled would show up in the
// totals. The enabled twin spells its currencies in lower case, and they must still match.
// RemoteVarID is the key under which the overlay test places its remote text.
const char* kOffers = R"({"RemoteVarID": "offers", "_exchangeProvider": [
    {"_id": "vip", "_enabled": true, "_price": 10, "_priceTypeId": "Coins", "_productCount": 3, "_productTypeId": "Vip"},
    {"_id": "twin", "_enabled": false, "_price": 1, "_priceTypeId": "Coins", "_productCount": 1, "_productTypeId": "Vip"},
    {"_id": "twin", "_enabled": true, "_price": 10, "_priceTypeId": "coins", "_productCount": 3, "_productTypeId": "vip"},
    {"_id": "free", "_enabled": true, "_price": 0, "_priceTypeId": "Coins", "_productCount": 3, "_productTypeId": "Vip"},
    {"_id": "empty", "_enabled": true, "_price": 10, "_priceTypeId": "Coins", "_productCount": 0, "_productTypeId": "Vip"},
    {"_id": "nowhere", "_enabled": true, "_price": 10, "_priceTypeId": "Coins", "_productCount": 1, "_productTypeId": "Gems"},
    {"_id": "unconfigured", "_enabled": true, "_price": 10, "_priceTypeId": "Coins", "_productCount": 1, "_productTypeId": "Noads"}]})";

class ExchangeServiceTest : public WalletFixture {
protected:
    // Order matters: the saved balance must be in place before the wallet is made, and the config
    // asset before Load reads it. Each call replaces the wallet member, so a wallet pointer kept
    // from an earlier call does not belong to the new exchange.
    ExchangeService* MakeExchange(int coins) {
        SetSavedMember(R"({"currency_values":[0,)" + std::to_string(coins) + R"(,0]})");
        wallet = MakeWallet();
        WriteConfigAsset("ExchangeService", kOffers);
        auto* exchange = Engine::GameObject::Create("ExchangeService")->AddComponent<ExchangeService>();
        exchange->MarkAsLoadedByLoader();
        Tavrick::ServiceLocator::ResolveServicesInComponent(exchange, true);
        exchange->Load();
        // Cleared last, so that a test sees the events and log lines of its own exchange and none
        // from the setup.
        analytics.events.clear();
        logs.Clear();
        return exchange;
    }
    CurrencyService* wallet = nullptr;
};

struct ExchangeCase {
    const char* name;
    int coins;
    const char* id;
    // Replaces the credited amount and leaves the price alone: vip with 5 still costs 30 coins and
    // adds 5 Vip. An empty optional credits the offer's product count, while 0 is refused and does
    // not fall back to that count.
    std::optional<int> creditValue;
    bool result;
    int coinsAfter;
    int vipAfter;
    // In order, the spend before the credit. Each line ends with the balance after it, as 35 - 30
    // = 5 for the twin. An empty list demands that a refusal records nothing.
    Strings analytics;
    const char* logLine;  // "" when none; else a prefix of an information or error line
};

TEST_F(ExchangeServiceTest, ExchangeTable) {
    const std::vector<ExchangeCase> cases = {
        {"one coin short", 29, "vip", std::nullopt, false, 29, 0, {},
         "ExchangerService: not enough balance to exchange - Coins to Vip"},
        {"exactly the price", 30, "vip", std::nullopt, true, 0, 3,
         {"remove Coins 30 Coins Buy Shop 0", "add Vip 3 Vip Buy Loading 3"}, ""},
        {"a credit value", 30, "vip", 5, true, 0, 5,
         {"remove Coins 30 Coins Buy Shop 0", "add Vip 5 Vip Buy Loading 5"}, ""},
        {"the enabled twin", 35, "twin", std::nullopt, true, 5, 3,
         {"remove Coins 30 coins Buy Shop 5", "add Vip 3 vip Buy Loading 3"}, ""},
        {"no such offer", 100, "nope", std::nullopt, false, 100, 0, {},
         "ExchangerService: exchange data not exist or Disabled: nope"},
        {"price 0", 100, "free", std::nullopt, false, 100, 0, {},
         "ExchangerService: exchange refused, price 0 and product count 3 must be above 0: free"},
        {"product count 0", 100, "empty", std::nullopt, false, 100, 0, {},
         "ExchangerService: exchange refused, price 10 and product count 0 must be above 0: empty"},
        {"a credit value of 0", 100, "vip", 0, false, 100, 0, {},
         "ExchangerService: exchange refused, credit value 0 is not above 0: vip"},
        {"a product that names no currency", 100, "nowhere", std::nullopt, false, 100, 0, {},
         "ExchangerService: exchange refused, the product names no currency: nowhere"},
        {"a product the wallet lacks", 100, "unconfigured", std::nullopt, false, 100, 0, {},
         "ExchangerService: exchange refused, the wallet has no Noads"},
    };
    for (const ExchangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExchangeService* exchange = MakeExchange(c.coins);
        EXPECT_EQ(exchange->Exchange(c.id, PLACE::Shop, PLACE::Loading, REASON::Buy, c.creditValue), c.result);
        EXPECT_EQ(wallet->GetCurrency(CURRENCY::Coins), c.coinsAfter);
        EXPECT_EQ(wallet->GetCurrency(CURRENCY::Vip), c.vipAfter);
        EXPECT_EQ(analytics.events, c.analytics);
        if (*c.logLine) {
            EXPECT_TRUE(logs.HasSubstring(LogType::Log, c.logLine) || logs.HasSubstring(LogType::Error, c.logLine))
                << logs.Dump();
        }
        // Destroyed at once, so the next case does not start with two exchange services alive.
        Engine::DestroyImmediate(exchange->gameObject());
    }
}

TEST_F(ExchangeServiceTest, CanExchangeHandsOutTheOfferAndComparesTheTotal) {
    ExchangeService* exchange = MakeExchange(29);
    const ExchangeData* data = nullptr;
    // The answer is false, as 29 is under 30, yet the offer is still handed out, so a caller can
    // read the price it could not pay.
    EXPECT_FALSE(exchange->CanExchange("vip", data));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetTotalPrice(), 30);
    EXPECT_EQ(data->PriceCurrency(), CURRENCY::Coins);
    EXPECT_EQ(data->ProductCurrency(), CURRENCY::Vip);
    // 29 + 1 = 30: a balance equal to the total is enough.
    wallet->AddCurrency(CURRENCY::Coins, 1, REASON::Cheat, "", PLACE::Loading);
    EXPECT_TRUE(exchange->CanExchange("vip", data));
    // data still points at vip from the call before, so the null below proves that an unknown id
    // resets it.
    EXPECT_FALSE(exchange->CanExchange("nope", data));
    EXPECT_EQ(data, nullptr);
    // 10 is the enabled twin's price; the disabled one, listed first, has 1.
    EXPECT_EQ(exchange->GetExchangeData("twin")->Price(), 10);
}

TEST_F(ExchangeServiceTest, ARemoteOverlayChangesThePriceCurrency) {
    // Must be set before MakeExchange, whose Load applies it. The remote vip offer changes both
    // currencies: 2 * 3 = 6 Level now buys 3 Coins.
    remote->values["offers"] = R"({"_exchangeProvider": [{"_id": "vip", "_price": 2, "_priceTypeId": "Level",
        "_productCount": 3, "_productTypeId": "Coins"}]})";
    ExchangeService* exchange = MakeExchange(0);
    const ExchangeData* data = exchange->GetExchangeData("vip");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->PriceCurrency(), CURRENCY::Level);
    wallet->SetCurrencyBalance(CURRENCY::Level, 6, REASON::Cheat, "", PLACE::Loading);
    EXPECT_TRUE(exchange->Exchange("vip", PLACE::Shop, PLACE::Shop, REASON::Buy));
    EXPECT_EQ(wallet->GetCurrency(CURRENCY::Level), 0);
    EXPECT_EQ(wallet->GetCurrency(CURRENCY::Coins), 3);
}

TEST_F(ExchangeServiceTest, DisplayRatesByName) {
    using Tavrick::Currency::CurrencyExchangerService;
    // Not loaded yet, so the first lookup has no config: it must log an error and return null.
    auto* rates = Engine::GameObject::Create("Rates")->AddComponent<CurrencyExchangerService>();
    logs.Clear();
    EXPECT_EQ(rates->GetExchangeRate("noads"), nullptr);
    EXPECT_TRUE(logs.Has(LogType::Error, "CurrencyExchangerServiceConfig is null"));
    // Two rows share a name and the first one wins, which the value of 1 below shows. The second
    // has no ToCurrency, and loading must accept that.
    WriteConfigAsset("CurrencyExchangerService", R"({"Currency": [
        {"Name": "noads", "FromCurrency": {"UniqueID": "Noads", "Value": 1}, "ToCurrency": [{"UniqueID": "Coins", "Value": 900}]},
        {"Name": "noads", "FromCurrency": {"UniqueID": "Noads", "Value": 2}}]})");
    rates->MarkAsLoadedByLoader();
    Tavrick::ServiceLocator::ResolveServicesInComponent(rates, true);
    rates->Load();
    const auto* rate = rates->GetExchangeRate("noads");
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->FromCurrency.Value, 1);
    ASSERT_EQ(rate->ToCurrency.size(), 1u);
    EXPECT_EQ(rate->ToCurrency[0].Value, 900);
    EXPECT_EQ(rates->GetExchangeRate("vip"), nullptr);
    EXPECT_TRUE(logs.Has(LogType::Error, "CurrencyExchangerServiceConfig not find currency 'vip'"));
}

}  // namespace
