/*
 * Builds events, products and transactions through chained calls and compares the JSON text of
 * their dictionaries, so that key names, key order and nesting are checked in one string. Parts
 * flow from a product into an event or a transaction, which then shows them as nested objects.
 * Where an argument check fails, the tests look at two things: the log captured by the fixture and
 * the part that must stay out of the result. The last two tests cover the conversion of prices to
 * whole minor units and the parsing of the XML configuration.
 */
#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"
#include "eventsdk/ConfigurationTRD.h"
#include "eventsdk/GameEventTRD.h"
#include "eventsdk/Json.h"
#include "eventsdk/ProductTRD.h"
#include "eventsdk/TransactionTRD.h"

using namespace TavrickDL;
using Engine::LogType;

namespace {

// A failed serialization turns into a text that equals no expected JSON, so the comparison reports
// it instead of reading an empty optional.
std::string Text(const MapPtr& m) { return Json::Serialize(Value(m)).value_or("<failed>"); }

class BuildersTest : public Engine::EngineTest {};

TEST_F(BuildersTest, AddParamReplacesInPlaceAndTheDictionaryIsACopy) {
    GameEventTRD e("level");
    // The second "a" overwrites 1 with 3 but keeps the first place, which is why "a" still stands
    // before "b" below.
    e.AddParam("a", 1).AddParam("b", "two").AddParam("a", 3);
    auto before = e.AsDictionary();
    // Added after the dictionary was taken: the earlier one must not gain "c", while a newly taken
    // one must.
    e.AddParam("c", true);
    EXPECT_EQ(Text(before), R"({"eventName":"level","eventParams":{"a":3,"b":"two"}})");
    EXPECT_EQ(Text(e.AsDictionary()), R"({"eventName":"level","eventParams":{"a":3,"b":"two","c":true}})");
    EXPECT_TRUE(e.parameters.GetParam("missing").IsNull());
    // A date is stored as text, with the milliseconds padded to three digits: 89 becomes ".089".
    e.AddParam("when", Engine::DateTime::FromParts(2025, 3, 4, 5, 6, 7, 89));
    EXPECT_EQ(*e.parameters.GetParam("when").As<std::string>(), "2025-03-04 05:06:07.089");
}

TEST_F(BuildersTest, ProductsListItemsInOrderAndShowLaterChanges) {
    ProductTRD p;
    GameEventTRD e("buy");
    // The product is attached while it is still empty. The items added afterwards must appear in
    // the event, so the parameter has to follow the product rather than hold its content of this
    // moment.
    e.AddParam("product", p);
    // An item without a placement keeps the key and writes null, so both items have the same four
    // keys.
    p.AddItem("sword", "weapon", std::string("shop"), 1).AddItem("shield", "armor", std::nullopt, 2);
    // 5000000000 does not fit in 32 bits, so the amount has to stay 64 bits wide all the way to
    // the text.
    p.AddVirtualCurrency("coins", "soft", 5000000000LL).SetRealCurrency("USD", 99);
    EXPECT_EQ(Text(p.AsDictionary()),
              R"({"items":[{"item":{"itemName":"sword","itemType":"weapon","pr_placement":"shop","itemAmount":1}},)"
              R"({"item":{"itemName":"shield","itemType":"armor","pr_placement":null,"itemAmount":2}}],)"
              R"("virtualCurrencies":[{"virtualCurrency":{"virtualCurrencyName":"coins","virtualCurrencyType":"soft",)"
              R"("virtualCurrencyAmount":5000000000}}],"realCurrency":{"realCurrencyType":"USD","realCurrencyAmount":99}})");
    EXPECT_EQ(Text(e.AsDictionary()), R"({"eventName":"buy","eventParams":{"product":)" + Text(p.AsDictionary()) + "}}");
}

TEST_F(BuildersTest, TransactionCarriesItsPartsInOrder) {
    ProductTRD received, spent;
    received.AddItem("noads", "item", std::string("shop"), 1);
    // Amounts are stored in whole minor units, so the price is converted first: 0.99 dollars
    // becomes 99.
    spent.SetRealCurrency("USD", ProductTRD::ConvertCurrency("USD", 0.99f));
    TransactionTRD t("noads", "PURCHASE", received, spent);
    t.SetServer("GOOGLE").SetReceipt("r").SetReceiptSignature("sig").SetProductId("noads");
    EXPECT_TRUE(t.IsValid());
    EXPECT_EQ(t.Name(), "transaction");
    // Sections without content are left out: the received product writes no "realCurrency" and the
    // spent one no "items". The four optional fields follow the products in the order of the calls
    // above.
    EXPECT_EQ(Text(t.parameters.AsDictionary()),
              R"({"transactionName":"noads","transactionType":"PURCHASE","productsReceived":{"items":[{"item":)"
              R"({"itemName":"noads","itemType":"item","pr_placement":"shop","itemAmount":1}}]},)"
              R"("productsSpent":{"realCurrency":{"realCurrencyType":"USD","realCurrencyAmount":99}},)"
              R"("transactionServer":"GOOGLE","transactionReceipt":"r","transactionReceiptSignature":"sig","productID":"noads"})");
}

TEST_F(BuildersTest, FailedArgumentChecksLogTheErrorAndLeaveTheResultEmpty) {
    ProductTRD p;
    struct Case {
        std::function<bool()> run;  // true when the result stayed empty / invalid
        const char* message;
    };
    // The cases share one product by reference. Each refused call must leave it unchanged,
    // otherwise a later case would find "items" or "realCurrency" from an earlier one.
    const std::vector<Case> cases = {
        {[] { return !GameEventTRD("").IsValid(); }, "Name cannot be null or empty"},
        {[&] { return !p.AddItem("", "t", std::nullopt, 1).AsDictionary()->Contains("items"); }, "Name cannot be null or empty"},
        {[&] { return !p.AddItem("n", "", std::nullopt, 1).AsDictionary()->Contains("items"); }, "Type cannot be null or empty"},
        {[&] { return !p.SetRealCurrency("", 1).AsDictionary()->Contains("realCurrency"); }, "Type cannot be null or empty"},
        {[&] { return !TransactionTRD("", "t", &p, &p).IsValid(); }, "Name cannot be null or empty"},
        {[&] { return !TransactionTRD("n", "", &p, &p).IsValid(); }, "Type cannot be null or empty"},
        {[&] { return !TransactionTRD("n", "t", nullptr, &p).IsValid(); }, "Products received cannot be null"},
        {[&] { return !TransactionTRD("n", "t", &p, nullptr).IsValid(); }, "Products spent cannot be null"},
        {[&] { return !TransactionTRD("n", "t", &p, &p).SetServer("").parameters.AsDictionary()->Contains("transactionServer"); },
         "server cannot be null or empty"},
        {[&] { return !TransactionTRD("n", "t", &p, &p).SetProductId("").parameters.AsDictionary()->Contains("productID"); },
         "productId cannot be null or empty"},
    };
    for (const auto& c : cases) {
        // Several cases expect the same message, so a line left by the previous case would hide a
        // check that no longer logs. The lambdas run after this point for the same reason.
        logs.Clear();
        EXPECT_TRUE(c.run()) << c.message;
        EXPECT_TRUE(logs.Has(LogType::Error, std::string("[TKSDK] [ERROR] ") + c.message)) << logs.Dump();
    }
}

TEST_F(BuildersTest, CurrencyConversionUsesTheIso4217MinorUnits) {
    EXPECT_EQ(ProductTRD::ConvertCurrency("USD", 0.99f), 99);
    EXPECT_EQ(ProductTRD::ConvertCurrency("USD", 0.99), 99);
    EXPECT_EQ(ProductTRD::ConvertCurrency("JPY", 120.0f), 120);
    // The factor depends on the currency: three decimal digits make 1.5 into 1500, while the yen
    // above has none and stays 120.
    EXPECT_EQ(ProductTRD::ConvertCurrency("KWD", 1.5f), 1500);
    // Neither 1.13f nor 1.13 has an exact binary form, and both lie slightly below 1.13. Simply
    // cutting off the product with 100 could give 112, so the conversion must absorb that error
    // and still cut 1.9999 down to 1 below.
    EXPECT_EQ(ProductTRD::ConvertCurrency("USD", 1.13f), 113);
    EXPECT_EQ(ProductTRD::ConvertCurrency("USD", 1.13), 113);
    EXPECT_EQ(ProductTRD::ConvertCurrency("USD", 0.019999), 1);  // truncated toward zero
    EXPECT_EQ(ProductTRD::ConvertCurrency("EUR", -2.5), -250);
    EXPECT_EQ(ProductTRD::ConvertCurrency("XAU", 3.0), 3);  // "N.A." minor units count as 0
    // This has to come before the unknown code and the huge amount, which both log warnings.
    EXPECT_TRUE(logs.Entries().empty()) << logs.Dump();
    EXPECT_EQ(ProductTRD::ConvertCurrency("QQQ", 5.0), 0);
    EXPECT_TRUE(logs.Has(LogType::Warning, "Failed to find currency for: QQQ"));
    // 1e12 dollars would be 1e14 cents. The result is 0 with a warning, not a wrapped number.
    EXPECT_EQ(ProductTRD::ConvertCurrency("USD", 1e12), 0);
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "out of range"));
}

TEST_F(BuildersTest, ConfigurationReadsItsXmlFormAndRefusesOthers) {
    // The text has no hashSecret element: an absent element does not make the parse fail.
    auto c = ConfigurationTRD::FromXml(
        "<configuration><environmentKeyDev>X_dev</environmentKeyDev><environmentKey>1</environmentKey>"
        "<collectUrl>c.test/q.php</collectUrl><useApplicationVersion>false</useApplicationVersion></configuration>");
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->environmentKeyDev, "X_dev");
    EXPECT_EQ(c->environmentKey, 1);
    EXPECT_EQ(c->collectUrl, "c.test/q.php");
    EXPECT_FALSE(c->useApplicationVersion);
    EXPECT_EQ(c->hashSecret, "");
    // Refused in turn: no document at all, another root element, a number field that holds no
    // number, and a root that is not closed.
    for (const char* bad : {"", "<other/>", "<configuration><environmentKey>x</environmentKey></configuration>", "<configuration>"})
        EXPECT_FALSE(ConfigurationTRD::FromXml(bad).has_value()) << bad;
}

}  // namespace
