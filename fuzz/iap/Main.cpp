// The purchase catalogue's remote overlay, then every price, per-period price and discount of
// the overlaid catalogue over store records made from it; the "IAPManager" save member; one
// fuzzed store record's texts; and the store stand-in's pending file. No crash or hang, a
// refused overlay leaves the catalogue as it was, and what was read writes back and reads the same.

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/io/File.h"
#include "fuzz/common/FuzzSections.h"
#include "fuzz/common/FuzzSupport.h"
#include "fuzz/common/WalletFuzzWorld.h"
#include "monetisation/iap/IapManagerOffline.h"
#include "monetisation/iap/widgets/IAPProductButton.h"
#include "platform/StorePurchasing.h"

using Tavrick::ProductConfig;
using Tavrick::IAP::IAPProductButton;
using Tavrick::IAP::IapManagerOffline;
using Tavrick::IAP::IapManagerOfflineConfig;
using Platform::StorePurchasing;

namespace {

std::string ShippedJson() {
    static const std::string json = [] {
        Engine::Resources::UnloadAll();
        auto* shipped = Engine::Resources::TryLoad<IapManagerOfflineConfig>("ServiceConfigs/IapManagerOffline");
        return shipped ? shipped->ToJsonValue().dump() : std::string();
    }();
    return json;
}

// Every text a product shows; none may throw or hang.
void ReadEveryText(IapManagerOffline& iap) {
    for (const ProductConfig& product : iap.Config()->productConfigs) {
        (void)iap.GetProductPrice(product.productId);
        (void)iap.GetSubscriptionPriceOff(product.productId);
        (void)iap.FindProduct(product.productId);
        if (const ProductConfig* old = iap.GetProductConfig(product.productIdOldPrice)) {
            std::optional<int> percent = IAPProductButton::DiscountPercent(product.priceManualUSD, old->priceManualUSD);
            FUZZ_CHECK(!percent || *percent % 5 == 0, product.productId);
        }
    }
}

void StartStore(IapManagerOffline& iap) {
    for (int i = 0; i < 3 && !iap.IsInitialised(); ++i) Engine::Step(0.02f);
}

}  // namespace

TAVRICK_FUZZ_SECTION(overlay) {
    const std::string input(TavrickFuzz::Text(data, size));
    const std::string shipped = ShippedJson();
    FUZZ_CHECK(!shipped.empty(), "the shipped catalogue loads");
    IapManagerOfflineConfig expected;
    FUZZ_CHECK(expected.FromJsonOverwrite(shipped), shipped);
    IapManagerOfflineConfig overlaid;
    (void)overlaid.FromJsonOverwrite(shipped);
    const bool accepted = overlaid.FromJsonOverwrite(input);
    const std::string want = (accepted ? overlaid : expected).ToJsonValue().dump();

    TavrickFuzz::WalletWorld world;
    world.remote->values["iap_config"] = input;
    IapManagerOffline* iap = world.Load<IapManagerOffline>("IapManagerOffline");
    FUZZ_CHECK(iap->Config() && iap->Config()->ToJsonValue().dump() == want, input);
    ReadEveryText(*iap);
    // The store sells what the overlay lists, priced from its manual prices.
    std::vector<StorePurchasing::StoreProduct> sold;
    for (const ProductConfig& p : iap->Config()->productConfigs) {
        StorePurchasing::StoreProduct product;
        product.id = p.productId;
        product.type = p.productType;
        product.localizedPriceString = "x";
        product.localizedPrice = p.priceManualUSD;
        product.subscription = Platform::SubscriptionStatus::Active;
        sold.push_back(std::move(product));
    }
    StorePurchasing::SetCatalogue(std::move(sold));
    StartStore(*iap);
    ReadEveryText(*iap);
    Engine::Reset();
}

TAVRICK_FUZZ_SECTION(member) {
    const std::string input(TavrickFuzz::Text(data, size));
    Tavrick::IAP::IapManagerSaveVO save;
    if (!Engine::Json::FromJsonOverwrite(input, save)) return;
    const std::string written = Engine::Json::ToJson(save);
    Tavrick::IAP::IapManagerSaveVO again;
    FUZZ_CHECK(Engine::Json::FromJsonOverwrite(written, again), written);
    FUZZ_CHECK(Engine::Json::ToJson(again) == written, written);
}

// {"text": ..., "iso": ..., "price": ..., "manual": ..., "period": ..., "old": ...}
TAVRICK_FUZZ_SECTION(store) {
    std::optional<Engine::Json::Value> record = Engine::Json::Parse(TavrickFuzz::Text(data, size));
    if (!record || !record->is_object()) return;
    auto text = [&](const char* key) {
        auto it = record->find(key);
        return it != record->end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    auto number = [&](const char* key) {
        auto it = record->find(key);
        return it != record->end() && it->is_number() ? it->get<double>() : 0.0;
    };
    const int period = static_cast<int>(number("period"));
    const std::string catalogue = Engine::Json::Value{
        {"productConfigs",
         {{{"productId", "p"}, {"productType", 2}, {"priceManualUSD", static_cast<float>(number("manual"))},
           {"subscriptionPeriod", period}, {"productIdOldPrice", "o"}},
          {{"productId", "o"}, {"productType", 0}, {"priceManualUSD", static_cast<float>(number("old"))}}}}}
                                      .dump();
    TavrickFuzz::WalletWorld world;
    // The shipped asset's remote key replaces its whole list with these two entries.
    world.remote->values["iap_config"] = catalogue;
    IapManagerOffline* iap = world.Load<IapManagerOffline>("IapManagerOffline");
    StorePurchasing::StoreProduct product;
    product.id = "p";
    product.type = Platform::ProductType::Subscription;
    product.localizedPriceString = text("text");
    product.isoCurrencyCode = text("iso");
    product.localizedPrice = number("price");
    StorePurchasing::SetCatalogue({product});
    StartStore(*iap);
    ReadEveryText(*iap);
    Engine::Reset();
}

TAVRICK_FUZZ_SECTION(pending) {
    TavrickFuzz::WalletWorld world;
    TavrickFuzz::WriteFile(StorePurchasing::PendingPath(), TavrickFuzz::Text(data, size));
    IapManagerOffline* iap = world.Load<IapManagerOffline>("IapManagerOffline");
    StartStore(*iap);
    // Whatever the file held, the store starts and what it keeps reads back.
    FUZZ_CHECK(iap->IsInitialised(), "the store starts");
    (void)StorePurchasing::PendingOnDisk();
    Engine::Reset();
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TavrickFuzz::Quiet();
    Engine::Application::SetPersistentDataPath(TavrickFuzz::ScratchDir());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TavrickFuzz::RunSection(data, size);
    return 0;
}
