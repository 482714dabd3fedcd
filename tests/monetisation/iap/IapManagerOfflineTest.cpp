/*
 * Drives the offline purchase manager against a scripted store and checks what reaches the wallet,
 * the items, the popups, the analytics and the save. A test queues the store's answers with the
 * Script calls, starts the manager through the fixture, buys, and steps frames or seconds until
 * the answers are due. The store keeps unfinished purchases on disk and the manager keeps its save
 * in `disk`, so a Restart meets both again. The order the tests insist on is grant, forced save,
 * then Complete to the store.
 */
#include "monetisation/iap/IapManagerOffline.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/io/File.h"
#include "framework/startup/EngineServicesInitializer.h"
#include "framework/startup/Loader.h"
#include "platform/EngineCloudServices.h"
#include "tests/framework/StartupFixture.h"
#include "tests/monetisation/iap/IapFixture.h"

namespace IapTest {
namespace {

using Engine::LogType;
using Addition = AdsTest::FakeWallet::Addition;
using Init = StorePurchasing::InitAnswer;
using Purchase = StorePurchasing::PurchaseAnswer;

class IapManagerOfflineTest : public IapFixture {};

// ---- before the store answers ---------------------------------------------------------------

struct EarlyCase {
    const char* name;
    Init answer;
    // In the order raised, over the start, the early purchase and the 20 frames after it. The
    // replay raises PurchaseStarted a second time, which is why that event stands twice in the
    // first case.
    Strings events;
    Strings popups;
    size_t coinAdditions;
};

TEST_F(IapManagerOfflineTest, APurchaseBeforeTheStoreAnswersIsReplayedOrFailedOnceThenForgotten) {
    // A delay of 5 falls well inside the 20 frames stepped below, while -1 keeps the store silent
    // for good.
    const Init later = Init::Success(5);
    const Init fails = Init::Failure(Platform::InitializationFailureReason::NoProductsAvailable, 5);
    const Init never = Init::Success(-1);
    const EarlyCase cases[] = {
        {"answers later", later, {"PurchaseStarted", "Initialized", "PurchaseStarted", "PurchaseSuccess coins"},
         {"PurchaseSuccess purchasedTitle purchasedDesc"}, 1},
        {"fails", fails, {"PurchaseStarted", "PurchaseFailed"}, {"PurchaseFailed purchaseFailedTitle purchaseFailedDesc"}, 0},
        {"never answers", never, {"PurchaseStarted"}, {}, 0},
    };
    for (const EarlyCase& c : cases) {
        SCOPED_TRACE(c.name);
        wallet.Reset();
        popups.shown.clear();
        events.clear();
        StorePurchasing::ScriptInitialization(c.answer);
        if (iap) Restart(false);
        else Start(false);
        // Start-up and saving go on whatever the store does.
        EXPECT_TRUE(iap->IsLoaded());
        iap->BuyProduct("coins", PLACE::Shop);
        EXPECT_TRUE(logs.Has(LogType::Warning, "IAPManager: BuyProduct: IAPManager not initialized."));
        StepFrames(20);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(popups.shown, c.popups);
        ASSERT_EQ(wallet.additions.size(), c.coinAdditions);
        if (c.coinAdditions) {
            EXPECT_EQ(wallet.additions[0], (Addition{CURRENCY::Coins, 100, REASON::Iap, "coins", PLACE::Shop}));
        }
        // A later store start replays nothing more.
        events.clear();
        // A failed store is tried again after a minute, so 61 seconds take the failing case
        // through another start. A purchase still remembered would raise PurchaseStarted there.
        StepSeconds(61);
        EXPECT_TRUE(std::find(events.begin(), events.end(), "PurchaseStarted") == events.end());
        EXPECT_EQ(wallet.additions.size(), c.coinAdditions);
    }
}

TEST_F(IapManagerOfflineTest, AFailedStoreIsTriedAgainEveryMinuteAndRefusesPurchasesMeanwhile) {
    // The two scripted failures are used up in order, one per start of the store. The third start
    // finds no script left and succeeds.
    StorePurchasing::ScriptInitialization(Init::Failure(Platform::InitializationFailureReason::AppNotKnown, 1, "billing off"));
    StorePurchasing::ScriptInitialization(Init::Failure(Platform::InitializationFailureReason::PurchasingUnavailable, 1));
    Start(false);
    StepFrames(3);
    // A message from the store takes the place of the reason in the log line; the second failure
    // carries none, so its line names PurchasingUnavailable.
    EXPECT_TRUE(logs.Has(LogType::Error, "IAPManager: Initializion failed! message: billing off"));
    EXPECT_EQ(iap->GetStoreState(), IapManagerOffline::StoreState::Failed);

    // No frame is stepped before the checks: with the store in Failed, the purchase starts, fails
    // and opens the popup within the call.
    iap->BuyProduct("coins", PLACE::Shop);
    EXPECT_EQ(events, (Strings{"PurchaseStarted", "PurchaseFailed"}));
    EXPECT_EQ(popups.shown, (Strings{"PurchaseFailed purchaseFailedTitle purchaseFailedDesc"}));

    // Brackets the retry at 60 seconds: after 59 the store has had one call, and 2 seconds later
    // the second attempt has failed as well. The next 61 seconds bring the third.
    StepSeconds(59);
    EXPECT_EQ(StorePurchasing::Calls().size(), 1u);
    StepSeconds(2);
    EXPECT_TRUE(logs.Has(LogType::Error, "IAPManager: Initializion failed! Reason: PurchasingUnavailable"));
    StepSeconds(61);
    EXPECT_TRUE(iap->IsInitialised());
    EXPECT_EQ(StorePurchasing::Calls().size(), 3u);
    Buy("coins");
    EXPECT_EQ(events.back(), "PurchaseSuccess coins");
}

TEST_F(IapManagerOfflineTest, TheWaitForTheCloudServicesEndsWithTheirInitializer) {
    Platform::EngineCloudServices::ScriptNextStart(true, -1);  // never answers
    Engine::GameObject* go = Engine::GameObject::Create("EngineServicesInitializer");
    auto* initializer = go->AddComponent<Tavrick::EngineServicesInitializer>();
    initializer->MarkAsLoadedByLoader();
    initializer->_timeout = 10.0f;
    Tavrick::ServiceLocator::Bind<Tavrick::EngineServicesInitializer>(initializer);
    initializer->Load();
    Start(false);
    EXPECT_FALSE(iap->IsLoaded());
    // 9 seconds lie below the initializer's timeout of 10, and 9 + 2 = 11 beyond it. The store is
    // then started although the services never answered.
    StepSeconds(9);
    EXPECT_TRUE(StorePurchasing::Calls().empty()) << "still waiting for the cloud services";
    StepSeconds(2);
    EXPECT_TRUE(iap->IsLoaded());
    EXPECT_TRUE(StepUntil([&] { return iap->IsInitialised(); }, 10));
    EXPECT_TRUE(logs.Has(LogType::Warning, "IAPManager: EngineServices are not initialized, the store is started without them"));
}

// ---- grants ---------------------------------------------------------------------------------

struct GrantCase {
    const char* product;
    int purchases;
    std::vector<Addition> additions;
    Strings itemChanges;
};

TEST_F(IapManagerOfflineTest, GrantRules) {
    const GrantCase cases[] = {
        {"coins", 2, {{CURRENCY::Coins, 100, REASON::Iap, "coins", PLACE::Shop}, {CURRENCY::Coins, 100, REASON::Iap, "coins", PLACE::Shop}}, {}},
        // Items of a subscription come with the first purchase only; each item step is its own change.
        {"sub_items", 2, {}, {"Boosters/magnet 1", "Boosters/magnet 2", "Boosters/magnet 3"}},
        {"sub_coins", 2, {{CURRENCY::Coins, 50, REASON::Iap, "sub_coins", PLACE::Shop}, {CURRENCY::Coins, 50, REASON::Iap, "sub_coins", PLACE::Shop}}, {}},
        {"empty", 1, {}, {}},
        // An unknown item is skipped, the rest granted.
        {"odd_items", 1, {}, {"Chest/common 1"}},
    };
    for (const GrantCase& c : cases) {
        SCOPED_TRACE(c.product);
        // An empty save lets the check for exactly one id in AnytimePurchased hold in each case,
        // whatever was bought in the case before.
        disk.clear();
        if (iap) Restart();
        else Start();
        wallet.Reset();
        items.Reset();
        for (int i = 0; i < c.purchases; ++i) Buy(c.product);
        EXPECT_EQ(wallet.additions, c.additions);
        EXPECT_EQ(items.changes, c.itemChanges);
        // Two purchases of the same product leave its id in the list once, and a product that
        // grants nothing is listed too.
        EXPECT_EQ(iap->SaveVO().AnytimePurchased, Strings{c.product});
        EXPECT_EQ(std::count(events.begin(), events.end(), "PurchaseSuccess " + std::string(c.product)), c.purchases);
    }
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "unknown item Nope/ghost of product odd_items skipped"));
}

TEST_F(IapManagerOfflineTest, APurchaseWithoutACatalogueEntryStaysPendingWithTheStore) {
    // Written before the start, as if an earlier run had left T8 unfinished. The store delivers it
    // again to a manager whose catalogue lacks the product.
    ASSERT_TRUE(Engine::File::WriteAtomic(StorePurchasing::PendingPath(),
        R"({"nextTransaction": 9, "pending": [{"productId": "retired", "transactionID": "T8", "receipt": "r"}]})"));
    Start();
    StepFrames(2);
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "no catalogue entry for product id retired"));
    EXPECT_TRUE(wallet.additions.empty());
    // Completing T8 would take it off the store's list with nothing granted, so it has to remain
    // there and must not be recorded as purchased.
    ASSERT_EQ(StorePurchasing::PendingOnDisk().size(), 1u);
    EXPECT_EQ(StorePurchasing::PendingOnDisk()[0].transactionID, "T8");
    EXPECT_TRUE(iap->SaveVO().AnytimePurchased.empty());
}

TEST_F(IapManagerOfflineTest, AKillBetweenGrantAndCompletionGrantsOnceAfterTheRestart) {
    Start();
    // The store loses the next Complete, so T1 stays on its list as it would if the app died right
    // after the grant.
    StorePurchasing::ScriptLoseNextCompletion();
    Buy("coins");
    ASSERT_EQ(wallet.additions.size(), 1u);
    // The grant and its transaction were forced to disk before the store heard "complete".
    EXPECT_GE(saves->forcedSaves, 1);
    EXPECT_NE(disk["IAPManager"].find("coins:T1"), std::string::npos) << disk["IAPManager"];
    ASSERT_EQ(StorePurchasing::PendingOnDisk().size(), 1u);

    Restart();
    StepFrames(3);
    // The wallet is not emptied over the restart, so a second grant would make this 2. The known
    // transaction is still completed, which takes it off the store's list.
    EXPECT_EQ(wallet.additions.size(), 1u) << "the transaction delivered again is not granted twice";
    EXPECT_TRUE(StorePurchasing::PendingOnDisk().empty());
    EXPECT_EQ(StorePurchasing::Calls().back(), "Complete T1");
}

TEST_F(IapManagerOfflineTest, AGrantTheSaveCannotWriteYetStaysPendingWithTheStoreUntilItCan) {
    // A loader with a service still loading: the save service writes nothing yet.
    Tavrick::Loader::ResetForTests();
    Engine::GameObject* loaderObject = Engine::GameObject::Create("Loader");
    // Inactive while it is built, so that the loader wakes with its child service already in
    // place.
    loaderObject->SetActive(false);
    auto* slow = Engine::GameObject::Create("Slow", loaderObject->transform())->AddComponent<StartupTest::TestService>();
    slow->loadAtOnce = false;
    loaderObject->AddComponent<Tavrick::Loader>();
    loaderObject->SetActive(true);
    Start();
    Buy("coins");
    EXPECT_EQ(wallet.additions.size(), 1u);
    ASSERT_EQ(StorePurchasing::PendingOnDisk().size(), 1u) << "not complete while the grant is not on disk";
    StepFrames(3);
    EXPECT_EQ(StorePurchasing::PendingOnDisk().size(), 1u);
    // Earlier forced saves may already be counted, so the check below compares with this number
    // and not with a fixed one.
    const int forced = saves->forcedSaves;
    slow->Finish();
    StepFrames(2);
    EXPECT_TRUE(StorePurchasing::PendingOnDisk().empty());
    EXPECT_EQ(StorePurchasing::Calls().back(), "Complete T1");
    EXPECT_EQ(saves->forcedSaves, forced + 1) << "the grant was forced to disk again before the store heard of it";
    EXPECT_EQ(wallet.additions.size(), 1u);
    Tavrick::Loader::ResetForTests();
}

TEST_F(IapManagerOfflineTest, TheGrantedTransactionsKeptAreBoundedOldestFirstOut) {
    const size_t limit = Tavrick::IAP::IapManagerSaveVO::kMaxGrantedTransactions;
    Tavrick::IAP::IapManagerSaveVO full;
    for (size_t i = 0; i < limit; ++i) full.GrantedTransactions.push_back("old:" + std::to_string(i));
    // A save already at the limit, put in place before the start reads it. The purchase of coins
    // adds one entry, so old:0 drops out, old:1 becomes the first and coins:T1 the last.
    disk["IAPManager"] = Engine::Json::ToJson(full);
    Start();
    Buy("coins");
    const Strings& kept = iap->SaveVO().GrantedTransactions;
    ASSERT_EQ(kept.size(), limit);
    EXPECT_EQ(kept.front(), "old:1");
    EXPECT_EQ(kept.back(), "coins:T1");
}

TEST_F(IapManagerOfflineTest, TwoPurchasesInFlightKeepTheirOwnPlacements) {
    Start();
    // The scripts go to the purchases in order: coins succeeds after 4, noads fails after 2. The
    // answers arrive in reverse, so the failure must carry Promo while the later coins grant still
    // carries Shop.
    StorePurchasing::ScriptPurchase(Purchase::Succeed(4));
    StorePurchasing::ScriptPurchase(Purchase::Fail(Platform::PurchaseFailureReason::PaymentDeclined, 2));
    iap->BuyProduct("coins", PLACE::Shop);
    iap->BuyProduct("noads", PLACE::Promo);
    StepFrames(8);
    EXPECT_EQ(wallet.additions, (std::vector<Addition>{{CURRENCY::Coins, 100, REASON::Iap, "coins", PLACE::Shop}}));
    EXPECT_EQ(analytics->purchases, (Strings{"checkout USD 1.99 coins Shop", "checkout USD 2.99 noads Promo",
                                             "failed USD noads PaymentDeclined Promo",
                                             "success USD 1.99 coins [] rcpt-coins"}));
}

TEST_F(IapManagerOfflineTest, FailuresReportAndOpenTheFailurePopup) {
    StorePurchasing::Catalogue()[5].availableToPurchase = false;
    Start();
    StorePurchasing::ScriptPurchase(Purchase::Fail(Platform::PurchaseFailureReason::UserCancelled));
    Buy("coins");
    Buy("noads", PLACE::Promo);
    Buy("missing");
    // The three failures report differently: a cancelled purchase as canceled without a reason, an
    // unavailable one as failed with its reason, an unknown id by an error line with no analytics.
    // The popup opens for each.
    EXPECT_EQ(analytics->purchases, (Strings{"checkout USD 1.99 coins Shop", "canceled USD coins Shop",
                                             "failed USD noads ProductUnavailable Promo"}));
    EXPECT_TRUE(logs.Has(LogType::Error, "IAPManager: BuyProduct: product with id missing does not exist."));
    EXPECT_EQ(std::count(popups.shown.begin(), popups.shown.end(), "PurchaseFailed purchaseFailedTitle purchaseFailedDesc"), 3);

    network.reachable = false;
    events.clear();
    iap->BuyProduct("coins", PLACE::Shop);
    EXPECT_TRUE(events.empty()) << "no network: no purchase event at all";
}

TEST_F(IapManagerOfflineTest, DeferredPurchasesAreGrantedWhenTheStoreFinishesThem) {
    Start();
    StorePurchasing::ScriptPurchase(Purchase::Deferred(1, 5));
    iap->BuyProduct("coins", PLACE::Shop);
    // A deferral grants nothing yet: the wallet is empty after 3 frames and has the coins by frame
    // 8.
    StepFrames(3);
    EXPECT_TRUE(wallet.additions.empty());
    StepFrames(5);
    EXPECT_EQ(wallet.additions.size(), 1u);
}

// ---- prices ---------------------------------------------------------------------------------

TEST_F(IapManagerOfflineTest, PricesAndPerPeriodPrices) {
    using T = Platform::ProductType;
    // Each price here tries one rule: a text of "0" is ignored, euros show with their code in the
    // per-period text, and noads costs $2.49 against $2.99 in the manager's catalogue.
    StorePurchasing::SetCatalogue({Sold("coins", T::Consumable, "0", 0), Sold("sub_items", T::Subscription, "$29.99", 29.99),
                                   Sold("sub_coins", T::Subscription, "47,99 €", 47.99, "EUR"),
                                   Sold("noads", T::NonConsumable, "$2.49", 2.49)});
    Start(false);
    // Before the store: the catalogue's dollar prices.
    EXPECT_EQ(iap->GetProductPrice("noads"), "$2.99");
    EXPECT_EQ(iap->GetProductPrice("unknown"), "...");
    EXPECT_EQ(iap->GetSubscriptionPriceOff("sub_coins"), "$ 4.00 / Month") << "47.99 a year, manual price";
    StepUntil([&] { return iap->IsInitialised(); }, 10);
    struct Row {
        const char* id;
        std::string price, perPeriod;
    };
    // The per-period text is worked out from the numeric price: 29.99 / 12 = 2.499 gives 2.50, and
    // 47.99 / 12 = 3.999 gives EUR 4.00. The full price keeps the store's own writing. Products
    // that are not subscriptions give an empty text.
    const Row rows[] = {
        {"coins", "$1.99", ""},  // the store's "0" keeps the manual price
        {"sub_items", "$29.99", "$ 2.50 / Week"},
        {"sub_coins", "47,99 €", "EUR 4.00 / Month"},
        {"noads", "$2.49", ""},
        {"empty", "$0.99", ""},  // unknown to the store
        {"nowhere", "...", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        EXPECT_EQ(iap->GetProductPrice(r.id), r.price);
        EXPECT_EQ(iap->GetSubscriptionPriceOff(r.id), r.perPeriod);
    }
}

TEST_F(IapManagerOfflineTest, LookupsByIdAndByMask) {
    Start(false);
    ASSERT_NE(iap->FindProduct("items"), nullptr);
    EXPECT_EQ(iap->FindProduct("items")->productId, "sub_items");
    EXPECT_EQ(iap->FindProduct("zzz"), nullptr);
    EXPECT_TRUE(logs.Has(LogType::Warning, "IapManagerOffline : GetProductConfig : Can't find product by name mask = 'zzz'"));
    // GetProductConfig wants the exact id, case included: Coins does not find coins.
    EXPECT_EQ(iap->GetProductConfig("Coins"), nullptr);
    EXPECT_EQ(iap->GetProductInformation("coins"), nullptr) << "nothing from the store before it started";
}

// ---- subscriptions and restore --------------------------------------------------------------

TEST_F(IapManagerOfflineTest, ASubscriptionChargeIsReportedOncePerInstall) {
    // Entries 1 and 2 are sub_items and sub_coins; their status decides between the trial and the
    // charged event.
    StorePurchasing::Catalogue()[1].subscription = Platform::SubscriptionStatus::FreeTrial;
    StorePurchasing::Catalogue()[2].subscription = Platform::SubscriptionStatus::Active;
    Start();
    Buy("sub_items");
    Buy("sub_coins");
    using Event = std::pair<std::string, std::string>;
    EXPECT_EQ(analytics->custom, (std::vector<Event>{{"tk_subscription_charged", "sub_coins"},
                                                     {"tk_subscription_trial", "sub_items"}}));
    // The restart keeps the save, so the report made before it has to be remembered and the new
    // purchase adds none.
    Restart();
    Buy("sub_coins");
    EXPECT_EQ(std::count(analytics->custom.begin(), analytics->custom.end(), Event{"tk_subscription_charged", "sub_coins"}), 1);
}

TEST_F(IapManagerOfflineTest, RestoreOnThisPlatformOnlyWarns) {
    Start(false);
    iap->RestorePurchases();
    EXPECT_TRUE(logs.Has(LogType::Warning, "IAPManager: RestorePurchases: IAPManager not initialized."));
    StepUntil([&] { return iap->IsInitialised(); }, 10);
    // The same call gives another warning once the store has started: the first is about the
    // missing start, this one about the platform. Neither raises an event.
    iap->RestorePurchases();
    EXPECT_TRUE(logs.Has(LogType::Warning, "IAPManager: RestorePurchases: Device is not iOS, no need to call this method."));
    EXPECT_TRUE(events == Strings{"Initialized"});
}

}  // namespace
}  // namespace IapTest
