// The wallet's save member "Currencies" as any JSON value: the load never crashes, no balance is
// below 0, and what the wallet writes back loads into a wallet that writes the same again.

#include "fuzz/common/FuzzSections.h"
#include "fuzz/common/FuzzSupport.h"
#include "fuzz/common/WalletFuzzWorld.h"

using Tavrick::Currency::CurrencyService;

TAVRICK_FUZZ_SECTION(currencies) {
    std::optional<Engine::Json::Value> member = Engine::Json::Parse(TavrickFuzz::Text(data, size));
    if (!member) return;
    std::string first, second, error;
    std::vector<int> balances;
    {
        TavrickFuzz::WalletWorld world;
        world.saves->document = Engine::Json::Value{{"Currencies", *member}};
        CurrencyService* wallet = world.Load<CurrencyService>("CurrencyService");
        for (int balance : wallet->Balances()) FUZZ_CHECK(balance >= 0, Engine::Json::Dump(*member));
        std::optional<std::string> written = TavrickFuzz::WrittenMember(*wallet, &error);
        FUZZ_CHECK(written, "the member cannot be written: " + error);
        first = *written;
        balances = wallet->Balances();
    }
    TavrickFuzz::WalletWorld world;
    std::optional<Engine::Json::Value> reread = Engine::Json::Parse(first);
    FUZZ_CHECK(reread, "the written member does not parse:\n" + first);
    world.saves->document = Engine::Json::Value{{"Currencies", *reread}};
    CurrencyService* wallet = world.Load<CurrencyService>("CurrencyService");
    FUZZ_CHECK(wallet->Balances() == balances, "balances changed on the way:\n" + first);
    std::optional<std::string> again = TavrickFuzz::WrittenMember(*wallet, &error);
    FUZZ_CHECK(again && *again == first, "the member is not stable:\n" + first + "\n" + again.value_or(error));
}
