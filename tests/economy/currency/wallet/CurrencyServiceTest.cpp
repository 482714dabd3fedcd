// The wallet: load from the save (by position and by name), one change in full, the refusals,
// observers, icons and texts, and the saved member written back.

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "tests/economy/currency/CurrencyFixture.h"

using namespace CurrencyTest;
using Engine::LogType;

namespace {

class CurrencyServiceTest : public WalletFixture {};

std::string SavedText(CurrencyService* wallet) { return Engine::Json::Dump(wallet->Save()); }

struct LoadCase {
    const char* name;
    std::optional<std::string> member;
    std::vector<int> balances;
    const char* logLine;  // information line, or the start of an error line when `error`
    bool error;
    const char* written;  // the member written back
};

TEST_F(CurrencyServiceTest, LoadTable) {
    const std::vector<LoadCase> cases = {
        {"no member", std::nullopt, {0, 100, 0}, "CurrencyService currencyValues is not saved. recreating", false,
         R"({"currency_values":[0,100,0],"currency_names":["Level","Coins","Vip"]})"},
        {"two values over three entries", R"({"currency_values":[5,7]})", {5, 7, 0},
         "CurrencyService currencyValues loaded from save", false,
         R"({"currency_values":[5,7,0],"currency_names":["Level","Coins","Vip"]})"},
        {"four values over three entries", R"({"currency_values":[5,7,9,11]})", {5, 7, 9},
         "CurrencyService currencyValues loaded from save", false,
         R"({"currency_values":[5,7,9],"currency_names":["Level","Coins","Vip"]})"},
        {"names in another order", R"({"currency_values":[9,5,7],"currency_names":["vip","LEVEL","Coins"]})",
         {5, 7, 9}, "CurrencyService currencyValues loaded from save", false,
         R"({"currency_values":[5,7,9],"currency_names":["Level","Coins","Vip"]})"},
        {"a name no longer configured", R"({"currency_values":[5,3,7],"currency_names":["Level","Gems","Coins"]})",
         {5, 7, 0}, "CurrencyService currencyValues loaded from save", false,
         R"({"currency_values":[5,7,0,3],"currency_names":["Level","Coins","Vip","Gems"]})"},
        {"names that do not match the values", R"({"currency_values":[5,7],"currency_names":["Coins"]})", {5, 7, 0},
         "CurrencyService: saved \"currency_names\" do not match the values", true,
         R"({"currency_values":[5,7,0],"currency_names":["Level","Coins","Vip"]})"},
        {"a fraction", R"({"currency_values":[1,12.5,2]})", {1, 100, 2},
         "CurrencyService: saved balance 1 () is not a whole number, default kept", true,
         R"({"currency_values":[1,100,2],"currency_names":["Level","Coins","Vip"]})"},
        {"a text", R"({"currency_values":[1,"12",2]})", {1, 100, 2},
         "CurrencyService: saved balance 1 () is not a number, default kept", true,
         R"({"currency_values":[1,100,2],"currency_names":["Level","Coins","Vip"]})"},
        {"far too large", R"({"currency_values":[1,1e300,2]})", {1, 100, 2},
         "CurrencyService: saved balance 1 () is above the 32-bit maximum, default kept", true,
         R"({"currency_values":[1,100,2],"currency_names":["Level","Coins","Vip"]})"},
        {"below zero", R"({"currency_values":[-4,7]})", {0, 7, 0},
         "CurrencyService: saved balance 0 () is below 0, default kept", true,
         R"({"currency_values":[0,7,0],"currency_names":["Level","Coins","Vip"]})"},
        {"not an object", R"([5,7])", {0, 100, 0}, "CurrencyService: saved member has no list", true,
         R"({"currency_values":[0,100,0],"currency_names":["Level","Coins","Vip"]})"},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetSavedMember(c.member);
        logs.Clear();
        CurrencyService* wallet = MakeWallet();
        EXPECT_EQ(wallet->Balances(), c.balances);
        EXPECT_EQ(wallet->LoadedFromSave(), c.member.has_value());
        if (c.error) EXPECT_TRUE(logs.HasSubstring(LogType::Error, c.logLine)) << logs.Dump();
        else EXPECT_TRUE(logs.Has(LogType::Log, c.logLine)) << logs.Dump();
        EXPECT_EQ(SavedText(wallet), c.written);
    }
}

TEST_F(CurrencyServiceTest, LoadRegistersAndReportsEveryBalance) {
    SetSavedMember(R"({"currency_values":[3,40,1]})");
    logs.Clear();
    WriteConfigAsset("CurrencyService", kThreeCurrencies);
    auto* wallet = Engine::GameObject::Create("CurrencyService")->AddComponent<CurrencyService>();
    wallet->MarkAsLoadedByLoader();
    Tavrick::ServiceLocator::ResolveServicesInComponent(wallet, true);
    wallet->Load();
    EXPECT_TRUE(wallet->IsLoaded());
    EXPECT_TRUE(logs.Has(LogType::Log, "CurrencyService Load"));
    ASSERT_EQ(saves->saveables.size(), 1u);
    EXPECT_EQ(saves->saveables[0].Get(), static_cast<Tavrick::Saves::ISaveable*>(wallet));
    EXPECT_EQ(analytics.events, (Strings{"balance Level 3", "balance Coins 40", "balance Vip 1"}));
}

TEST_F(CurrencyServiceTest, AReorderedConfigurationKeepsEveryBalanceWithItsCurrency) {
    CurrencyService* wallet = MakeWallet();
    wallet->AddCurrency(CURRENCY::Level, 4, REASON::LevelComplete, "", PLACE::Loading);
    wallet->AddCurrency(CURRENCY::Vip, 1, REASON::Iap, "", PLACE::Loading);
    saves->WriteDocument();
    // The remote overlay puts Coins first and drops Vip.
    remote->values["wallet"] = R"({"CurrencyTypes": [{"UniqueID": "Coins", "DefaultValue": 100},
        {"UniqueID": "Level"}]})";
    wallet = MakeWallet();
    EXPECT_EQ(wallet->GetCurrency(CURRENCY::Coins), 100);
    EXPECT_EQ(wallet->GetCurrency(CURRENCY::Level), 4);
    EXPECT_EQ(SavedText(wallet), R"({"currency_values":[100,4,1],"currency_names":["Coins","Level","Vip"]})");
    // Vip comes back with the next configuration that names it.
    saves->WriteDocument();
    remote->values.clear();
    wallet = MakeWallet();
    EXPECT_EQ(wallet->Balances(), (std::vector<int>{4, 100, 1}));
}

TEST_F(CurrencyServiceTest, OneChangeInFull) {
    SetSavedMember(R"({"currency_values":[0,5,0]})");
    CurrencyService* wallet = MakeWallet();
    Strings log;
    Engine::SubscriptionSet subs;
    subs += wallet->BalanceChanged().Subscribe([&](OptionalCurrency c, int v) {
        log.push_back("changed " + Name(c) + " " + std::to_string(v));
    });
    subs += wallet->BalanceIncreased().Subscribe([&](OptionalCurrency c, int added, int before) {
        log.push_back("increased " + Name(c) + " " + std::to_string(added) + " " + std::to_string(before));
    });
    wallet->AddBalanceChangeObserver(CURRENCY::Coins, [&](int v) {
        log.push_back("coins observer 1: " + std::to_string(v));
        // Another change from inside: the stored balance is already there, the inner change
        // runs to its end in place.
        log.push_back("coins read " + std::to_string(wallet->GetCurrency(CURRENCY::Coins)));
        wallet->AddCurrency(CURRENCY::Vip, 1, REASON::Vip, "inner", PLACE::Loading);
    });
    wallet->AddBalanceChangeObserver(CURRENCY::Coins, [&](int v) { log.push_back("coins observer 2: " + std::to_string(v)); });
    wallet->AddBalanceChangeObserver(CURRENCY::Vip, [&](int v) { log.push_back("vip observer: " + std::to_string(v)); });

    wallet->AddCurrency(CURRENCY::Coins, 10, REASON::LevelComplete, "level_3", PLACE::Loading);
    EXPECT_EQ(log, (Strings{"changed Coins 15", "coins observer 1: 15", "coins read 15", "changed Vip 1",
                            "vip observer: 1", "increased Vip 1 0", "coins observer 2: 15", "increased Coins 10 5"}));
    EXPECT_EQ(analytics.events, (Strings{"add Vip 1 inner Vip Loading 1",
                                         "add Coins 10 level_3 LevelComplete Loading 15"}));
    EXPECT_EQ(saves->saveRequests, 2);  // one per change
    EXPECT_TRUE(logs.Has(LogType::Log, "CurrencyService: SetBalanceValue Coins = 15"));
}

struct RefusalCase {
    const char* name;
    int startCoins;
    std::function<bool(CurrencyService&)> call;  // answers the operation's result (true for void ones)
    bool result;
    int coinsAfter;
    Strings events;
    Strings analytics;
    int saveRequests;
    const char* logLine;  // "" when none is expected; a prefix of a warning or error
};

TEST_F(CurrencyServiceTest, RefusalsTable) {
    auto add = [](OptionalCurrency c, int v) {
        return [c, v](CurrencyService& w) {
            w.AddCurrency(c, v, REASON::Buy, "item", PLACE::Shop);
            return true;
        };
    };
    auto remove = [](OptionalCurrency c, int v) {
        return [c, v](CurrencyService& w) { return w.RemoveCurrency(c, v, REASON::Buy, "item", PLACE::Shop); };
    };
    auto set = [](OptionalCurrency c, int v) {
        return [c, v](CurrencyService& w) {
            w.SetCurrencyBalance(c, v, REASON::Cheat, "", PLACE::Loading);
            return true;
        };
    };
    const std::vector<RefusalCase> cases = {
        {"zero add", 5, add(CURRENCY::Coins, 0), true, 5, {}, {}, 0, "CurrencyService: AddCurrency: value == 0"},
        {"negative add", 5, add(CURRENCY::Coins, -3), true, 5, {}, {}, 0,
         "CurrencyService: AddCurrency: negative value refused: Coins -3"},
        {"negative remove", 5, remove(CURRENCY::Coins, -3), false, 5, {}, {}, 0,
         "CurrencyService: RemoveCurrency: negative value refused: Coins -3"},
        {"negative set", 5, set(CURRENCY::Coins, -1), true, 5, {}, {}, 0,
         "CurrencyService: SetCurrencyBalance: negative value refused: Coins -1"},
        {"absent add", 5, add(std::nullopt, 3), true, 5, {}, {}, 0, "CurrencyService: AddCurrency: currencyType is null"},
        {"absent remove", 5, remove(std::nullopt, 3), false, 5, {}, {}, 0, ""},
        {"unconfigured add", 5, add(CURRENCY::MetaRoomElement, 3), true, 5, {}, {}, 0,
         "CurrencyService: no currency configured with key MetaRoomElement"},
        {"unconfigured remove", 5, remove(CURRENCY::MetaRoomElement, 0), false, 5, {"not enough MetaRoomElement"}, {},
         0, "CurrencyService: no currency configured with key -1"},
        {"remove short", 15, remove(CURRENCY::Coins, 20), false, 15, {"not enough Coins"}, {}, 0, ""},
        {"remove exact", 15, remove(CURRENCY::Coins, 15), true, 0, {"changed Coins 0", "decreased Coins 15 15"},
         {"remove Coins 15 item Buy Shop 0"}, 1, ""},
        {"remove zero", 0, remove(CURRENCY::Coins, 0), true, 0, {"changed Coins 0", "decreased Coins 0 0"},
         {"remove Coins 0 item Buy Shop 0"}, 1, ""},
        {"set to the balance", 5, set(CURRENCY::Coins, 5), true, 5, {}, {}, 0, ""},
        {"set", 5, set(CURRENCY::Coins, 9), true, 9, {"changed Coins 9"}, {}, 1, ""},
        {"saturation", INT_MAX - 5, add(CURRENCY::Coins, 10), true, INT_MAX,
         {"changed Coins 2147483647", "increased Coins 5 2147483642"}, {"add Coins 5 item Buy Shop 2147483647"}, 1,
         "CurrencyService: AddCurrency: Coins saturates at 2147483647 (2147483642 + 10)"},
        {"add at the maximum", INT_MAX, add(CURRENCY::Coins, 1), true, INT_MAX, {}, {}, 0,
         "CurrencyService: AddCurrency: Coins saturates at 2147483647 (2147483647 + 1)"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetSavedMember(R"({"currency_values":[0,)" + std::to_string(c.startCoins) + R"(,0]})");
        CurrencyService* wallet = MakeWallet();
        Strings events;
        Engine::SubscriptionSet subs;
        subs += wallet->BalanceChanged().Subscribe(
            [&](OptionalCurrency cur, int v) { events.push_back("changed " + Name(cur) + " " + std::to_string(v)); });
        subs += wallet->BalanceIncreased().Subscribe([&](OptionalCurrency cur, int a, int b) {
            events.push_back("increased " + Name(cur) + " " + std::to_string(a) + " " + std::to_string(b));
        });
        subs += wallet->BalanceDecreased().Subscribe([&](OptionalCurrency cur, int a, int b) {
            events.push_back("decreased " + Name(cur) + " " + std::to_string(a) + " " + std::to_string(b));
        });
        subs += wallet->BalanceNotEnough().Subscribe([&](OptionalCurrency cur) { events.push_back("not enough " + Name(cur)); });
        logs.Clear();
        EXPECT_EQ(c.call(*wallet), c.result);
        EXPECT_EQ(wallet->GetCurrency(CURRENCY::Coins), c.coinsAfter);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(analytics.events, c.analytics);
        EXPECT_EQ(saves->saveRequests, c.saveRequests);
        if (*c.logLine) {
            bool found = logs.HasSubstring(LogType::Warning, c.logLine) || logs.HasSubstring(LogType::Error, c.logLine);
            EXPECT_TRUE(found) << logs.Dump();
        } else {
            EXPECT_EQ(logs.CountOfType(LogType::Warning) + logs.CountOfType(LogType::Error), 0) << logs.Dump();
        }
    }
}

TEST_F(CurrencyServiceTest, UnconfiguredReadsLogBothErrors) {
    CurrencyService* wallet = MakeWallet();
    logs.Clear();
    EXPECT_EQ(wallet->GetCurrency(CURRENCY::MetaRoomElement), -1);
    EXPECT_EQ(wallet->GetCurrency(std::nullopt), -1);
    EXPECT_EQ(logs.Entries().size(), 2u);
    EXPECT_TRUE(logs.Has(LogType::Error, "CurrencyService: no currency configured with key MetaRoomElement"));
    EXPECT_TRUE(logs.Has(LogType::Error, "CurrencyService: no currency configured with key -1"));
}

TEST_F(CurrencyServiceTest, ObserversRunInOrderAndTheirEntryGoesWithTheLast) {
    CurrencyService* wallet = MakeWallet();
    Strings log;
    auto first = wallet->AddBalanceChangeObserver(CURRENCY::Coins, [&](int) { log.push_back("first"); });
    Tavrick::Currency::ICurrencyManager::ObserverId second = 0;
    second = wallet->AddBalanceChangeObserver(CURRENCY::Coins, [&](int) {
        log.push_back("second");
        wallet->RemoveBalanceChangeObserver(CURRENCY::Coins, second);  // during the notice
    });
    wallet->AddBalanceChangeObserver(CURRENCY::Coins, [&](int) { log.push_back("third"); });
    wallet->AddCurrency(CURRENCY::Coins, 1, REASON::Cheat, "", PLACE::Loading);
    wallet->AddCurrency(CURRENCY::Coins, 1, REASON::Cheat, "", PLACE::Loading);
    EXPECT_EQ(log, (Strings{"first", "second", "third", "first", "third"}));
    wallet->RemoveBalanceChangeObserver(CURRENCY::Coins, first);
    EXPECT_TRUE(wallet->HasObserverEntry(CURRENCY::Coins));
    wallet->RemoveBalanceChangeObserver(CURRENCY::Coins, 3);
    EXPECT_FALSE(wallet->HasObserverEntry(CURRENCY::Coins));
}

TEST_F(CurrencyServiceTest, DuplicateEntriesUseTheLaterSlotAndKeepTheEarlier) {
    CurrencyService* wallet = MakeWallet(R"({"CurrencyTypes": [{"UniqueID": "coins", "DefaultValue": 1},
        {"UniqueID": "Nope", "DefaultValue": 2}, {"UniqueID": "Coins", "DefaultValue": 3}]})");
    EXPECT_EQ(wallet->GetCurrency(CURRENCY::Coins), 3);
    wallet->AddCurrency(CURRENCY::Coins, 4, REASON::Cheat, "", PLACE::Loading);
    EXPECT_EQ(wallet->Balances(), (std::vector<int>{1, 2, 7}));
    EXPECT_EQ(wallet->GetAllCurrencyType(),
              (std::vector<OptionalCurrency>{CURRENCY::Coins, std::nullopt, CURRENCY::Coins}));
}

TEST_F(CurrencyServiceTest, IconAddressesAndPrefixes) {
    CurrencyService* wallet = MakeWallet();
    EXPECT_EQ(wallet->GetCurrencyIconAddress(CURRENCY::Coins, false), "Currency/Coins");
    EXPECT_EQ(wallet->GetCurrencyIconAddress(CURRENCY::Coins, true), "CurrencyBig/Coins");
    EXPECT_EQ(wallet->GetCurrencyIconAddress(CURRENCY::Level, false), "");  // NoIcon
    EXPECT_EQ(wallet->GetCurrencyIconAddress(std::nullopt, false), "");
    EXPECT_EQ(wallet->GetCurrencyBonusPrefix(CURRENCY::Coins), "+");
    EXPECT_EQ(wallet->GetCurrencyBonusPrefix(std::nullopt), std::nullopt);
    EXPECT_EQ(wallet->GetCurrencyBonusPrefix(CURRENCY::Noads), std::nullopt);
    EXPECT_EQ(wallet->GetCurrencyIconPrefab(std::nullopt, false), nullptr);
    Engine::Resources::RegisterPrefab("Currency/Coins", [](Engine::GameObject&) {});
    EXPECT_NE(wallet->GetCurrencyIconPrefab(CURRENCY::Coins, false), nullptr);
    // No template is ever registered for Project.
    wallet = MakeWallet(R"({"CurrencyTypes": [{"UniqueID": "Project"}]})");
    logs.Clear();
    EXPECT_EQ(wallet->GetCurrencyIconPrefab(CURRENCY::Project, true), nullptr);
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning,
                                  "CurrencyService : no icon template at 'CurrencyBig/Project' for Project"));
}

TEST_F(CurrencyServiceTest, WithoutAutoSaveNoChangeAsksForASave) {
    CurrencyService* wallet = MakeWallet(R"({"AutoSaveOnChangeBalance": false, "CurrencyTypes": [{"UniqueID": "Coins"}]})");
    wallet->AddCurrency(CURRENCY::Coins, 3, REASON::Cheat, "", PLACE::Loading);
    EXPECT_EQ(wallet->GetCurrency(CURRENCY::Coins), 3);
    EXPECT_EQ(saves->saveRequests, 0);
}

}  // namespace
