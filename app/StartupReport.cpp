/*
 * Prints what start-up and the services did, as plain lines on standard output.
 * InstallStartupReport listens for scene loads: the start scene connects the version gate and the
 * loader's chunk events, and the game scene runs PrintGameSceneReport, which calls the smaller
 * reports in turn. The Print functions outside that chain stand alone and read the services' state
 * at the moment they are called. Services are looked up afresh through ServiceLocator, and a
 * missing one leads to a skipped line or a fallback text. NothingLeftToDo uses the same lookups to
 * tell whether the run still has work.
 */
#include "app/StartupReport.h"

#include <cstdio>
#include <string>
#include <vector>

#include "analytics/service/AnalyticsService.h"
#include "analytics/service/AnalyticsServicePlatform.h"
#include "app/Registration.h"
#include "content/localisation/PoEditorLocalizeService.h"
#include "economy/bonus/HourlyBonusManager.h"
#include "economy/bonus/ProgressRewardsManager.h"
#include "economy/bonus/TrophyRoadRewardsManager.h"
#include "economy/bonus/VipManager.h"
#include "economy/skins/SkinsManager.h"
#include "economy/shop/ShopService.h"
#include "economy/skins/SkinsShopService.h"
#include "economy/chestroom/ChestRoomService.h"
#include "economy/currency/refill/CurrencyRefillService.h"
#include "economy/currency/wallet/CurrencyService.h"
#include "economy/items/ItemsService.h"
#include "economy/metaroom/GameMetaRoomService.h"
#include "economy/timing/LocalDates.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/contracts/IUserInfoService.h"
#include "framework/saves/LocalSavedStorage.h"
#include "framework/saves/SaveService.h"
#include "framework/services/Service.h"
#include "framework/services/ServiceLocator.h"
#include "framework/startup/Loader.h"
#include "game/levels/progression/LevelsReport.h"
#include "game/levels/upgrades/UpgradesReport.h"
#include "monetisation/ads/AdsService.h"
#include "monetisation/iap/IapManagerOffline.h"
#include "monetisation/offer/OfferService.h"
#include "monetisation/promo/PromoManagerLocal.h"
#include "platform/FirebaseRemoteConfig.h"
#include "support/logs/DebugLogHandler.h"
#include "support/logs/DevDebugLogHandler.h"
#include "support/version/AuditClientVersionService.h"

namespace Tavrick::App {

namespace {

// Holds the chunk subscription beyond the scene callback that creates it. The static is built on
// the first call and lives until the process ends; a later subscription is assigned over the
// earlier one.
Engine::Subscription& ChunkSubscription() {
    static Engine::Subscription subscription;
    return subscription;
}
Engine::Subscription& SceneSubscription() {
    static Engine::Subscription subscription;
    return subscription;
}
Engine::Subscription& VersionGateSubscription() {
    static Engine::Subscription subscription;
    return subscription;
}

// The version check's verdict, once it has decided.
void WatchVersionGate(Loader* loader) {
    auto* gate = loader->gameObject()->GetComponentInChildren<Support::AuditClientVersionService>(true);
    if (!gate) return;
    Engine::Ref<Support::AuditClientVersionService> ref = gate;
    // The callback holds a Ref instead of the bare pointer and resolves it when the event fires.
    // If that gives null, no verdict is printed.
    VersionGateSubscription() = gate->CheckedEvent.Subscribe([ref] {
        const Support::AuditClientVersionService* g = ref.Get();
        if (!g) return;
        std::string verdict = Support::VersionGateResultName(g->Result());
        // Of the possible results, HardUpdate alone gets the extra words, because it explains why
        // no further start-up lines may follow.
        if (g->Result() == Support::VersionGateResult::HardUpdate) verdict += ", start-up held";
        std::printf("version gate: app %s, minimum %s, released %s: %s\n", g->AppVersion().c_str(),
                    g->MinimumVersion().c_str(), g->ReleasedVersion().c_str(), verdict.c_str());
    });
}

/// "items: <n> declared in <g> groups, <k> held (first start | restored)".
void PrintItemsReport() {
    // A dynamic_cast of a null pointer gives null, so the one test below covers both a missing
    // service and another implementation of the interface. The counts are read from the concrete
    // class.
    auto* items = dynamic_cast<Items::ItemsService*>(ServiceLocator::Get<Items::IItemsService>(true));
    if (!items || !items->IsLoaded()) return;
    std::printf("items: %zu declared in %zu groups, %lld held (%s)\n", items->DeclaredItemCount(), items->GroupCount(),
                items->HeldCount(), items->WasFirstStart() ? "first start" : "restored");
}

/// The timed and progress rewards: refill rows, hourly bonuses, progress rewards, the trophy
/// road and the VIP status.
void PrintBonusReport() {
    using Economy::LocalDates;
    if (auto* refill = ServiceLocator::Get<Currency::CurrencyRefillService>(true); refill && refill->IsLoaded()) {
        auto* wallet = ServiceLocator::Get<Currency::ICurrencyManager>(true);
        const auto& rows = refill->Config()->ReffiledCurrencies;
        if (rows.empty()) std::printf("refill: none configured\n");
        for (const auto& row : rows) {
            // A balance of -1 stands for a missing wallet, which keeps the refill row in the
            // report.
            const int balance = wallet ? wallet->GetCurrency(row.Currency()) : -1;
            // Both conditions are needed for a countdown: the currency can be refilled and its
            // timer has ticks left. Any other combination prints "full". With a balance of 3, a
            // maximum of 5 and a running timer, the line reads "3/5, next step in" and the
            // countdown.
            const bool running = refill->CanBeRefilled(row.Currency()) && refill->GetTimerForRefill(row.Currency()).ticks > 0;
            const std::string state =
                running ? "next step in " + LocalDates::FormatCountdown(refill->GetTimerForRefill(row.Currency())) : "full";
            std::printf("refill: %s %d/%d, %s\n", row._currency.c_str(), balance, row.RefillCurrencyMax, state.c_str());
        }
    }
    // Prints one line for each bonus code. The timer is read just for a bonus that isn't ready,
    // and a bonus without a currency id prints an empty name after its value.
    if (auto* hourly = ServiceLocator::Get<Bonus::HourlyBonusManager>(true); hourly && hourly->IsLoaded()) {
        for (const std::string& code : hourly->Codes()) {
            const std::string state =
                hourly->IsBonusReady(code) ? "ready" : "in " + LocalDates::FormatCountdown(hourly->GetTimer(code));
            std::printf("hourly bonus %s: %s (%d %s)\n", code.c_str(), state.c_str(), hourly->GetBonusCurrencyValue(code),
                        hourly->GetBonusCurrencyID(code).value_or("").c_str());
        }
    }
    if (auto* progress = ServiceLocator::Get<Bonus::ProgressRewardsManager>(true); progress && progress->IsLoaded())
        std::printf("progress rewards: last step %d\n", progress->LastTakeStep());
    if (auto* road = ServiceLocator::Get<Bonus::TrophyRoadRewardsManager>(true); road && road->IsLoaded()) {
        const std::string roadId = road->GetCurrentRoadId();
        // The reached count comes from the manager and the total from the size of the current
        // road's reward list, so 4 reached steps on a road of 20 print as "4 of 20".
        std::printf("trophy road: %s, %d of %zu steps reached\n", roadId.c_str(), road->ReachedStepCount(),
                    road->GetRoadRewards().size());
    }
    if (auto* vip = ServiceLocator::Get<Bonus::VipManager>(true); vip && vip->IsLoaded())
        std::printf("vip: %s\n", vip->IsUserVip() ? "yes" : "no");
}

/// "themes: group 0 <name>, group 1 <name>"; a group without an active theme shows "none".
void PrintSkinsReport() {
    auto* skins = ServiceLocator::Get<Skins::SkinsManager>(true);
    if (!skins || !skins->IsLoaded()) return;
    // Both branches yield a std::string, so the lambda returns a copy. The c_str() pointers taken
    // from those copies below last until the end of the printf statement; they can't be stored for
    // later use.
    auto name = [](int group) {
        const Skins::Config::Theme* theme = Skins::SkinsManager::GetActiveSkin(group);
        return theme ? theme->name : std::string("none");
    };
    std::printf("themes: group 0 %s, group 1 %s\n", name(0).c_str(), name(1).c_str());
    // The two shop lines depend on their own services, but they come after the early return above:
    // without a loaded SkinsManager neither is printed.
    if (auto* shop = ServiceLocator::Get<Skins::SkinsShopService>(true); shop && shop->IsLoaded())
        std::printf("skins shop: %zu entries\n", shop->Skins().size());
    if (auto* shop = ServiceLocator::Get<Shop::ShopService>(true); shop && shop->IsLoaded())
        std::printf("shop: %zu categories\n", shop->ShopCategories().size());
}

/// "chest room: <k>/<n> keys, open | closed".
void PrintChestRoomReport() {
    auto* room = dynamic_cast<ChestRoom::ChestRoomService*>(ServiceLocator::Get<ChestRoom::IChestRoomService>(true));
    if (!room || !room->IsLoaded()) return;
    // "open" is the answer of CanOpenChestNow, not a comparison of the two key counts made here,
    // so change the opening rule in the service.
    std::printf("chest room: %d/%d keys, %s\n", room->CurrentCollectedKeys(), room->MinKeysToOpen(),
                room->CanOpenChestNow() ? "open" : "closed");
}

/// "meta room: room <id>, <p>/<n> products owned, gifts left yes | no"; reads without
/// touching the gift choice.
void PrintMetaRoomReport() {
    auto* rooms =
        dynamic_cast<Services::GameMetaRoomService*>(ServiceLocator::Get<Services::IGameMetaRoomService>(true));
    if (!rooms || !rooms->IsLoaded()) return;
    Game::MetaRoom::Data::RoomData* room = rooms->GetCurrentRoom();
    // A loaded service can still have no current room. That case gets its own line, because the
    // report below reads the room's id.
    if (!room) {
        std::printf("meta room: no room configured\n");
        return;
    }
    std::printf("meta room: room %d, %d/%d products owned, gifts left %s\n", room->Id(), rooms->OwnedCount(),
                rooms->ProductCount(), rooms->IsHaveAnyPromo() ? "yes" : "no");
}

// Runs inside the scene-loaded callback, so it is a snapshot: services may still be loading, and
// the smaller reports skip those that are. Without a loader the time prints as 0.00 and the lists
// of services are left out.
void PrintGameSceneReport(Loader* loader) {
    std::printf("start-up: game scene loaded at %.2f s\n", loader ? loader->GetCurrentLoadingTime() : 0.0f);
    if (loader) {
        std::string loaded, waiting;
        for (Service* service : loader->gameObject()->GetComponentsInChildren<Service>(true)) {
            // The reference picks the list that this service's name joins, so each list places its
            // own commas. If A and C are loaded and B isn't, the lists become "A, C" and "B".
            std::string& list = service->IsLoaded() ? loaded : waiting;
            if (!list.empty()) list += ", ";
            list += service->gameObject()->name;
        }
        std::printf("start-up: services loaded: %s\n", loaded.empty() ? "none" : loaded.c_str());
        // Printed just when something is waiting, whereas the line above appears even with no
        // loaded service and then says "none".
        if (!waiting.empty()) std::printf("start-up: services still loading: %s\n", waiting.c_str());
    }
    if (auto* wallet =
            dynamic_cast<Currency::CurrencyService*>(ServiceLocator::Get<Currency::ICurrencyManager>(true))) {
        std::string balances;
        std::vector<Currency::ICurrencyManager::OptionalCurrency> currencies = wallet->GetAllCurrencyType();
        // Types and balances are two lists matched by index. Stopping at the shorter one keeps
        // both reads in range: 3 types with 2 balances print 2 entries. A type without a value
        // prints as "?".
        for (size_t i = 0; i < currencies.size() && i < wallet->Balances().size(); ++i) {
            if (!balances.empty()) balances += ", ";
            balances += (currencies[i] ? EnumToString(*currencies[i]) : "?") + " " + std::to_string(wallet->Balances()[i]);
        }
        std::printf("wallet: %s (%s)\n", balances.empty() ? "no currencies" : balances.c_str(),
                    wallet->LoadedFromSave() ? "from save" : "new player");
    }
    if (IUserInfoService* user = ServiceLocator::Get<IUserInfoService>(true)) {
        std::printf("user: session count %d, playing days %d, first launch %s, installed %s\n",
                    user->SessionCount(), user->PlayingDaysCount(), user->IsFirstLaunch() ? "yes" : "no",
                    user->InstallDate().ToString().c_str());
    }
    if (auto* texts = dynamic_cast<Localisation::PoEditorLocalizeService*>(
            ServiceLocator::Get<Localisation::ILocalisationManager>(true))) {
        std::string refresh = texts->IsRefreshing() ? ", web refresh under way" : "";
        // A reason for the refresh being off replaces the "under way" text, so the line shows one
        // of the two even if both apply.
        if (!texts->RefreshOffReason().empty()) refresh = ", web refresh off (" + texts->RefreshOffReason() + ")";
        std::string mix;
        using Source = Localisation::PoEditorLocalizeService::TableSource;
        // The split into two counts is added just for the Cache and Refreshed sources, where
        // built-in texts can fill gaps. With 480 cached texts and 20 fallbacks it reads " (480
        // cached, 20 built in)"; for other sources it stays empty.
        if (texts->Source() == Source::Cache || texts->Source() == Source::Refreshed)
            mix = " (" + std::to_string(texts->SourceTextCount()) +
                  (texts->Source() == Source::Cache ? " cached, " : " refreshed, ") +
                  std::to_string(texts->BuiltInFallbackCount()) + " built in)";
        std::printf("localisation: language %s, %d texts, table %s%s%s\n", texts->CurrentLanguageCode().c_str(),
                    texts->TextCount(), Localisation::TableSourceName(texts->Source()), mix.c_str(), refresh.c_str());
    }
    PrintItemsReport();
    PrintBonusReport();
    PrintSkinsReport();
    if (auto* ads = dynamic_cast<Ads::AdsService*>(ServiceLocator::Get<Ads::IAdsManager>(true))) {
        const std::string& outcome = ads->AppOpenAtStartOutcome();
        // An empty outcome means the app-open step hasn't ended yet. This report doesn't wait for
        // it.
        std::printf("start-up: app-open at start: %s\n", outcome.empty() ? "still running" : outcome.c_str());
    }
    PrintChestRoomReport();
    PrintMetaRoomReport();
    std::printf("%s\n", Game::Levels::LevelsReportLine().c_str());
    // Each line goes through "%s" and isn't used as the format itself, so a percent sign in its
    // text prints as it is.
    for (const std::string& line : Game::Levels::UpgradesReportLines()) std::printf("%s\n", line.c_str());
    std::printf("save file: %s\n", Saves::LocalSavedStorage::SaveFilePath().c_str());
}

}  // namespace

void InstallStartupReport() {
    SceneSubscription() =
        Engine::SceneManager::sceneLoaded().Subscribe([](Engine::Scene scene, Engine::LoadSceneMode) {
            Loader* loader = ServiceLocator::Get<Loader>(true);
            // Build index 0 is the start scene and 1 the game scene; other scenes print nothing.
            // The chunk and version hooks need a loader, whereas the game scene's report also
            // accepts null.
            if (scene.buildIndex() == 0 && loader) {
                WatchVersionGate(loader);
                // The lambda keeps the bare loader pointer. The event belongs to that same loader,
                // so the callback is raised by the object it points to.
                ChunkSubscription() = loader->ChunkLoadedEvent.Subscribe([loader](int loaded, int markers) {
                    std::printf("start-up: chunk %d loaded at %.2f s (%d markers)\n", loaded,
                                loader->GetCurrentLoadingTime(), markers);
                });
            } else if (scene.buildIndex() == 1) {
                PrintGameSceneReport(loader);
            }
        });
}

void PrintAnalyticsReport() {
    auto* analytics =
        dynamic_cast<Analytics::AnalyticsService*>(ServiceLocator::Get<Analytics::IAnalyticsManager>(true));
    if (analytics) {
        // Outlets are held as references that may no longer resolve; those are passed over, and
        // the rest get a line each.
        for (const auto& ref : analytics->Platforms())
            if (const Analytics::AnalyticsServicePlatform* outlet = ref.Get())
                std::printf("analytics: %s received %d events, sent %d, dropped %d\n",
                            outlet->gameObject()->name.c_str(), outlet->ReceivedCount(), outlet->SentCount(),
                            outlet->DroppedCount());
    }
    // Stands outside the analytics check, so the source of the remote configuration is printed
    // even without an analytics service.
    std::printf("remote config: %s\n", Platform::RemoteConfigSourceName(Platform::FirebaseRemoteConfig::Source()));
}

void PrintLogsReport() {
    std::string memory = "in-memory log off";
    // Without a DebugLogHandler the text set above stands, and the log counts as off.
    if (auto* log = dynamic_cast<Debuging::DebugLogHandler*>(ServiceLocator::Get<Debuging::IDebugLogHandler>(true)))
        memory = std::to_string(log->LinesKept()) + " lines kept in memory (" +
                 std::to_string(log->DeletedLinesCounter()) + " dropped)";
    std::string file = "development log off (release build)";
    // A release build doesn't look for the handler. In a development build three cases are told
    // apart: no handler, a handler that is writing, with its file name, and a handler that isn't,
    // which is reported as a file error.
    if (Engine::Application::isDevelopmentBuild()) {
        auto* dev = dynamic_cast<Support::DevDebugLogHandler*>(ServiceLocator::Get<Support::IDevDebugLogHandler>(true));
        if (!dev)
            file = "development log off (no handler)";
        else if (dev->IsWriting())
            file = "development log on (" + dev->_currentLogFileName + ")";
        else
            file = "development log off (file error)";
    }
    std::printf("logs: %s, %s\n", memory.c_str(), file.c_str());
}

void PrintAdsReport() {
    auto* ads = dynamic_cast<Ads::AdsService*>(ServiceLocator::Get<Ads::IAdsManager>(true));
    if (!ads) {
        std::printf("ads: no network (no ads service)\n");
        return;
    }
    // The service can exist without an adapter. It then gives its own reason, and the return keeps
    // the adapter calls below from running on null.
    Ads::IAdsPlatform* adapter = ads->Adapter();
    if (!adapter) {
        std::printf("ads: no network (%s)\n", ads->NoNetworkReason().c_str());
        return;
    }
    auto yes = [](bool value) { return value ? "yes" : "no"; };
    std::string initialised = "not initialised";
    // A negative time marks an adapter that hasn't been initialised; 0 is a valid time. snprintf
    // cuts the text to the buffer, and a time of 3.214 gives "initialised at 3.21 s".
    if (ads->AdapterInitialisedAt() >= 0) {
        char text[48];
        std::snprintf(text, sizeof text, "initialised at %.2f s", ads->AdapterInitialisedAt());
        initialised = text;
    }
    std::printf("ads: network %s, %s; ready: rewarded %s, interstitial %s, app-open %s, banner %s; shown: %d rewarded, "
                "%d interstitial, %d app-open; no-ads %s\n",
                adapter->PlatformName().c_str(), initialised.c_str(), yes(adapter->IsRewardedReady()),
                yes(adapter->IsInterstitialReady()), yes(adapter->IsAppOpenAdAvailable()),
                yes(adapter->IsBannerReady()), ads->RewardedShownCount(), ads->InterstitialShownCount(),
                ads->AppOpenShownCount(), ads->IsAdDisabled() ? "on" : "off");
}

void PrintPurchasesReport() {
    auto* iap = dynamic_cast<IAP::IapManagerOffline*>(ServiceLocator::Get<IAP::IIapManager>(true));
    if (!iap) {
        std::printf("purchases: store unavailable (no purchases service)\n");
        return;
    }
    using State = IAP::IapManagerOffline::StoreState;
    // Product counts are read in the Initialised state alone. Failed prints the reason and the
    // wait until the next try, and any other state counts as no answer yet. The first count covers
    // all products and the second the subscriptions among them.
    if (iap->GetStoreState() == State::Initialised) {
        std::printf("purchases: store initialised at %.2f s, %d products (%d subscriptions), %zu bought before\n",
                    iap->InitialisedAt(), iap->StoreProductCount(false), iap->StoreProductCount(true),
                    iap->SaveVO().AnytimePurchased.size());
    } else if (iap->GetStoreState() == State::Failed) {
        std::printf("purchases: store unavailable (%s), next try in %.0f s\n", iap->StoreFailureReason().c_str(),
                    iap->NextTryIn());
    } else {
        std::printf("purchases: store unavailable (no answer yet)\n");
    }
}

void PrintPromoReport() {
    if (auto* promo = dynamic_cast<Promo::PromoManagerLocal*>(ServiceLocator::Get<IPromoManager>(true))) {
        std::string shown;
        // Puts a comma before each id but the first, so "a" and "b" become "a, b".
        for (const std::string& id : promo->StartupShown()) shown += (shown.empty() ? "" : ", ") + id;
        // Without a configuration the limit prints as 0, the same as a configured 0.
        const int limit = promo->Config() ? promo->Config()->MaxPromoShowCount : 0;
        // The order of the two tests matters: "not checked yet" is decided before the empty list,
        // so "none" means that the check ran and showed nothing.
        std::printf("promotions: %d configured; start-up placement %s: %s (%d eligible, limit %d)\n",
                    promo->ConfiguredCount(), EnumToString(promo->StartupPlacement()).c_str(),
                    !promo->StartupChecked() ? "not checked yet" : shown.empty() ? "none" : shown.c_str(),
                    promo->StartupEligible(), limit);
    } else {
        std::printf("promotions: no scheduler\n");
    }
    auto* offers = dynamic_cast<Offer::OfferService*>(ServiceLocator::Get<Offer::IOfferService>(true));
    // Offers get their line even without the promotions scheduler. A missing offer service prints
    // platform "none" and available "no".
    std::printf("offers: platform %s, available %s\n", offers ? offers->PlatformName().c_str() : "none",
                offers && offers->IsOfferAvailable() ? "yes" : "no");
}

// Works as a row of vetoes: each check can answer false, and true is left once all have passed.
// The loader comes first because its service check is used further down.
bool NothingLeftToDo() {
    Loader* loader = ServiceLocator::Get<Loader>(true);
    if (!loader || !loader->IsLoadingComplete()) return false;
    if (Engine::SceneManager::GetActiveScene().buildIndex() != 1) return false;
    // Filled in for the call's sake; just the yes or no answer is used here.
    std::string notLoaded;
    if (!loader->CheckAllServicesLoaded(notLoaded)) return false;
    // An advertisement on screen is work: it ends by itself.
    if (auto* ads = ServiceLocator::Get<Ads::IAdsManager>(true); ads && ads->IsAdsShowedNow()) return false;
    auto* saves = dynamic_cast<Saves::SaveService*>(ServiceLocator::Get<Saves::ISaveService>(true));
    // Without a SaveService there is no save to wait for, so the answer is true.
    return !saves || !saves->HasPendingSave();
}

}  // namespace Tavrick::App
