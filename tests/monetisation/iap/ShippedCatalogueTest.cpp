// The shipped catalogue reads into its record, and every text its products show has a
// translation in every language of the built-in table.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/Json.h"
#include "framework/config/EnumNames.h"
#include "monetisation/iap/IapManagerOfflineConfig.h"

namespace {

// The shipped files themselves, wherever the test runs from and whatever root another test set.
std::string ReadAsset(const std::string& path) {
    // A file that cannot be opened gives an empty text here and no error; the parse checks in the
    // test are what catch it.
    std::ifstream in(std::string(TAVRICK_SOURCE_DIR) + "/assets/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ShippedCatalogueTest, EveryProductTextIsTranslated) {
    Tavrick::IAP::IapManagerOfflineConfig config;
    ASSERT_TRUE(Engine::Json::FromJsonOverwrite(ReadAsset("ServiceConfigs/IapManagerOffline.json"), config));
    ASSERT_GE(config.productConfigs.size(), 5u);

    // With exceptions off, broken JSON gives a discarded value, which fails the is_object check
    // instead of throwing.
    const nlohmann::json table = nlohmann::json::parse(ReadAsset("PoEditor/Translations.json"), nullptr, false);
    ASSERT_TRUE(table.is_object());
    std::set<std::string> keys{"purchasedTitle", "purchasedDesc", "purchaseFailedTitle", "purchaseFailedDesc",
                               "more", "subscriptionShort", "subscriptionShortFree"};
    std::set<std::string> ids;
    bool noads = false, subscription = false, items = false;
    for (const Tavrick::ProductConfig& product : config.productConfigs) {
        EXPECT_TRUE(ids.insert(product.productId).second) << "twice in the catalogue: " << product.productId;
        keys.insert("ProductTitle_" + product.productId);
        if (product.productType == Platform::ProductType::Subscription)
            keys.insert(Tavrick::EnumToString(product.subscriptionPeriod));
        // Only ids already read are known here, so the product whose price is shown as the old one
        // has to stand earlier in the catalogue.
        if (!product.productIdOldPrice.empty()) {
            EXPECT_TRUE(ids.count(product.productIdOldPrice)) << product.productId;
        }
        for (const auto& c : product.currencies) {
            EXPECT_TRUE(c.CurrencyType().has_value()) << c.currencyId;
            noads = noads || c.currencyId == "Noads";
        }
        subscription = subscription || product.productType == Platform::ProductType::Subscription;
        items = items || !product.items.empty();
    }
    // Keeps the loop from passing on a poor catalogue: at least one product must grant Noads, one
    // must be a subscription and one must hold items.
    EXPECT_TRUE(noads && subscription && items);
    // These six period names are checked whether or not a shipped product uses them.
    for (const char* period : {"Week", "Month", "Month2", "Month3", "Month6", "Year"}) keys.insert(period);

    const auto& terms = table["Terms"];
    for (const std::string& key : keys) {
        auto it = std::find(terms.begin(), terms.end(), key);
        ASSERT_NE(it, terms.end()) << key;
        // Contents holds one list per language in the order of Terms, so the position of a key in
        // Terms finds its text in each of them.
        const size_t index = static_cast<size_t>(it - terms.begin());
        for (size_t l = 0; l < table["Languages"].size(); ++l)
            EXPECT_FALSE(table["Contents"][l][index].get<std::string>().empty()) << key;
    }
}

}  // namespace
