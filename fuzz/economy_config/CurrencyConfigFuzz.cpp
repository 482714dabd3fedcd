// The wallet's and the exchange's configurations as remote overlays, then the code that uses
// them: the wallet's load over a save and its operations, the exchange offers, the display rates.
// No crash, no balance below 0, the wallet's member written back reads identically.

#include <climits>

#include "economy/currency/exchange/CurrencyExchangerService.h"
#include "economy/currency/exchange/ExchangeService.h"
#include "fuzz/common/FuzzSections.h"
#include "fuzz/common/FuzzSupport.h"
#include "fuzz/common/WalletFuzzWorld.h"

using Tavrick::CURRENCY;
using Tavrick::PLACE;
using Tavrick::REASON;
using Tavrick::Currency::CurrencyService;

namespace {

// Values pair with names by position: Level 3, Coins 250, Noads 0, Vip 1, MetaRoomElement 0, Gems
// 9.
const char* kSave = R"({"Currencies": {"currency_values": [3, 250, 0, 1, 0, 9],
    "currency_names": ["Level", "Coins", "Noads", "Vip", "MetaRoomElement", "Gems"]}})";

void CheckBalances(CurrencyService& wallet, std::string_view input) {
    for (int balance : wallet.Balances()) FUZZ_CHECK(balance >= 0, input);
}

}  // namespace

TAVRICK_FUZZ_SECTION(currency_config) {
    const std::string input(TavrickFuzz::Text(data, size));
    TavrickFuzz::WalletWorld world;
    // The overlay and the save must be in place before the load, which is when the wallet takes
    // them in.
    world.remote->values["currency_service_config"] = input;
    world.saves->document = Engine::Json::Parse(kSave);
    CurrencyService* wallet = world.Load<CurrencyService>("CurrencyService");
    CheckBalances(*wallet, input);
    for (Tavrick::Currency::ICurrencyManager::OptionalCurrency currency : wallet->GetAllCurrencyType()) {
        wallet->AddCurrency(currency, 7, REASON::Cheat, "fuzz", PLACE::Loading);
        // Aims past the int range: a balance of 7 plus 2147483647 no longer fits, so the add is
        // exercised at its upper limit.
        wallet->AddCurrency(currency, INT_MAX, REASON::Cheat, "fuzz", PLACE::Loading);
        (void)wallet->RemoveCurrency(currency, 5, REASON::Buy, "fuzz", PLACE::Shop);
        wallet->SetCurrencyBalance(currency, 2, REASON::Cheat, "", PLACE::Loading);
        (void)wallet->GetCurrencyIconAddress(currency, true);
        (void)wallet->GetCurrencyBonusPrefix(currency);
        CheckBalances(*wallet, input);
    }
    std::string error;
    std::optional<std::string> written = TavrickFuzz::WrittenMember(*wallet, &error);
    FUZZ_CHECK(written, "the member cannot be written: " + error);
    // The next start reads what this one wrote.
    std::optional<Engine::Json::Value> member = Engine::Json::Parse(*written);
    FUZZ_CHECK(member, *written);
    // A copy, because the wallet it comes from is destroyed before the comparison.
    std::vector<int> balances = wallet->Balances();
    // The save service holds a reference to each registered saveable; these are dropped before the
    // wallet's object goes.
    world.saves->saveables.clear();
    Engine::DestroyImmediate(wallet->gameObject());
    // LoadSave looks a member up by its id, so the written text goes back under the key used in
    // the first save.
    world.saves->document = Engine::Json::Value{{"Currencies", *member}};
    CurrencyService* next = world.Load<CurrencyService>("CurrencyService2");
    // The remote overlay is unchanged, so a different balance would point to the writing or
    // reading of the save.
    FUZZ_CHECK(next->Balances() == balances, *written);
    std::optional<std::string> again = TavrickFuzz::WrittenMember(*next, &error);
    // Compared as text, so member order and formatting must also survive the second write.
    FUZZ_CHECK(again && *again == *written, *written);
}

TAVRICK_FUZZ_SECTION(exchange_config) {
    const std::string input(TavrickFuzz::Text(data, size));
    TavrickFuzz::WalletWorld world;
    world.remote->values["exchange_service_config"] = input;
    world.saves->document = Engine::Json::Parse(kSave);
    // The wallet goes first, so that it is bound when the exchange's dependencies are resolved.
    CurrencyService* wallet = world.Load<CurrencyService>("CurrencyService");
    auto* exchange = world.Load<Tavrick::Services::ExchangeService>("ExchangeService");
    const auto* config = exchange->Config();
    if (!config) return;
    // Ids copied first: the offers are read through the configuration while exchanging.
    std::vector<std::string> ids;
    for (const auto& offer : config->ExchangeProvider()) ids.push_back(offer.Id());
    for (const std::string& id : ids) {
        // Exchanges are tried whatever CanExchange answers, so offers that cannot be paid for run
        // as well; the offer it hands back is not used.
        const Tavrick::Services::ExchangeData* offer = nullptr;
        (void)exchange->CanExchange(id, offer);
        (void)exchange->Exchange(id, PLACE::Shop, PLACE::Shop, REASON::Buy);
        (void)exchange->Exchange(id, PLACE::Shop, PLACE::Shop, REASON::Buy, 4);
        // Checked after each offer, before a later exchange could lift a negative balance back
        // above 0.
        CheckBalances(*wallet, input);
    }
}

TAVRICK_FUZZ_SECTION(exchange_rates) {
    const std::string input(TavrickFuzz::Text(data, size));
    TavrickFuzz::WalletWorld world;
    world.remote->values["currency_exchanger_service_config"] = input;
    auto* rates = world.Load<Tavrick::Currency::CurrencyExchangerService>("CurrencyExchangerService");
    // The fixed name below is looked up even when there is no configuration or the overlay left
    // that row out.
    if (const auto* config = rates->Config())
        for (const auto& rate : config->Currency) (void)rates->GetExchangeRate(rate.Name);
    (void)rates->GetExchangeRate("noads_value");
}
