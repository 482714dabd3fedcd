// bench-libs: monetisation
// Ads figures: a readiness query over a 30-entry placement table (time and heap allocations), one
// idle frame of the ads service with the live adapter over the simulated network (allocations),
// and a rewarded completion from the adapter's notification to the caller's onSuccess: three
// currencies into the wallet with five observers, reported by the game's analytics service and
// its seven outlets and saved by the game's save service.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "economy/currency/wallet/CurrencyService.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "framework/config/EnumNames.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/saves/ISaveService.h"
#include "framework/services/Service.h"
#include "framework/services/ServiceLocator.h"
#include "monetisation/ads/AdsService.h"
#include "monetisation/ads/adapters/AdsPlatformApplovin.h"
#include "monetisation/ads/adapters/AdsPlatformEvents.h"
#include "platform/MaxSdk.h"

#include "bench/AllocationCounter.h"
#include "bench/CountingAnalytics.h"
#include "bench/GameServices.h"

namespace {

using namespace Engine;
using Tavrick::CURRENCY;
using Tavrick::PLACE;
using Tavrick::REASON;
using Tavrick::Analytics::AnalyticsParameters;
using OptionalCurrency = Tavrick::Analytics::IAnalyticsManager::OptionalCurrency;
using namespace Tavrick::Ads;

/// An adapter that is always ready and answers shows inside the call, so the figures hold the
/// service's own work.
class ReadyPlatform : public AdsPlatformEvents {
public:
    void Init(bool, bool, bool, BANNER_POS, bool) override {}
    bool IsInterstitialReady() override { return true; }
    void ShowInterstitial(PLACE) override { InterstitialShowed().Invoke(); }
    bool IsRewardedReady() override { return true; }
    // Only reports the start. The completion is left to the benchmark, which raises
    // RewardCompleted itself and can so time that part alone.
    void ShowRewarded(PLACE) override { RewardStarted().Invoke(); }
    bool IsBannerReady() override { return true; }
    void ShowBanner(BANNER_TYPE, BANNER_POS, PLACE) override {}
    void HideBanners() override {}
    std::optional<std::map<BANNER_POS, int>> GetBannerOffset() override { return std::nullopt; }
    bool isInitialized() override { return true; }
    bool IsSupportAppOpen() override { return true; }
    // No app-open ad is ever on offer, so only the rewarded and interstitial entries matter for
    // the figures.
    bool IsAppOpenAdAvailable() override { return false; }
    void ShowAppOpen(PLACE) override { AppOpenClosed().Invoke(); }
    void LoadAppOpen() override {}
    std::string PlatformName() override { return "Bench"; }
};

// Bound by address in runs without the wallet. It has static storage, so the pointer in the
// service locator stays valid across all benchmarks.
TavrickBench::CountingAnalytics g_analytics;

/// A fresh engine with the ads service over the adapter at `templatePath`, 30 rewarded and 30
/// interstitial entries (the queried placement last), and the game's wallet when asked.
AdsService* StartAds(const char* templatePath, bool withWallet) {
    // Each benchmark runs in the same process, so engine objects, resources, service bindings and
    // loader state from the one before are cleared first. The order matters for what follows:
    // prefabs and config registered before UnloadAll would not belong to this setup.
    Engine::Reset();
    Debug::SetConsoleEnabled(false);
    Resources::UnloadAll();
    Tavrick::ServiceLocator::ResetForTests();
    Tavrick::Loader::ResetForTests();
    if (withWallet)
        Tavrick::Bench::StartGameAnalyticsAndSaves();
    else
        Tavrick::ServiceLocator::Bind<Tavrick::Analytics::IAnalyticsManager>(&g_analytics);
    // Both prefabs are registered every time; templatePath, entered in the config's Stores below,
    // decides which of them is used.
    Resources::RegisterPrefab("Bench/Ready", [](GameObject& root) { root.AddComponent<ReadyPlatform>(); });
    Resources::RegisterPrefab("Bench/Applovin", [](GameObject& root) {
        auto* a = root.AddComponent<AdsPlatformApplovin>();
        a->SDKKey = "bench-key";
        a->_interstitialUnitID = "inter";
        a->_rewardedUnitID = "rewarded";
        a->_bannerUnitID = "banner";
    });
    Tavrick::Currency::CurrencyService* wallet = nullptr;
    // The wallet is brought up and bound before the ads service resolves its own dependencies, so
    // that service can find it.
    if (withWallet) {
        wallet = GameObject::Create("CurrencyService")->AddComponent<Tavrick::Currency::CurrencyService>();
        // The benchmark does the loader's work by hand, in the same order for the wallet and the
        // ads service: mark as loaded, resolve the services it needs, bind it under its interface,
        // then Load.
        wallet->MarkAsLoadedByLoader();
        Tavrick::ServiceLocator::ResolveServicesInComponent(wallet, true);
        Tavrick::ServiceLocator::Bind<Tavrick::Currency::ICurrencyManager>(wallet);
        wallet->Load();
    }
    // Built here in full and then moved into Resources, after which this pointer is empty and the
    // config must be reached through the service.
    auto config = std::make_unique<AdsServiceConfig>();
    config->_interstitialIntervalAfterRewarded = 0;
    config->_appOpenAfterAnotherAdMinSeconds = 0;
    config->Stores = {{Tavrick::STORE::GooglePlay, templatePath}};
    // Counts the places added so far. The loop stops adding at 29 and skips Shop, which is
    // appended afterwards as number 30. If PLACE had only 20 other values, the lists would hold 21
    // entries; the "entries" counter shows the real length.
    int n = 0;
    for (const auto& member : Tavrick::EnumMembers<PLACE>()) {
        if (member.value == PLACE::Shop || n == 29) continue;
        AdsPlaceRewardedModel rewarded;
        rewarded.Name = std::string(member.name);
        rewarded.Enabled = true;
        config->_adsPlacesRewarded.push_back(rewarded);
        AdsPlaceInterstitialModel interstitial;
        interstitial.Name = std::string(member.name);
        interstitial.Enabled = true;
        config->_adsPlacesInterstitial.push_back(interstitial);
        ++n;
    }
    AdsPlaceRewardedModel shop;
    shop.Name = "Shop";
    shop.Enabled = true;
    // Three currencies, so one completion goes through the wallet three times over rather than
    // once.
    shop.RewardCurrency = {{"Coins", 10}, {"Vip", 1}, {"MetaRoomElement", 1}};
    config->_adsPlacesRewarded.push_back(shop);
    AdsPlaceInterstitialModel shopInterstitial;
    shopInterstitial.Name = "Shop";
    shopInterstitial.Enabled = true;
    config->_adsPlacesInterstitial.push_back(shopInterstitial);
    // Has to be registered before the service's Load below, under the path that belongs to the ads
    // service's config.
    Resources::Register("ServiceConfigs/AdsService", std::move(config));
    auto* ads = GameObject::Create("AdsService")->AddComponent<AdsService>();
    ads->MarkAsLoadedByLoader();
    Tavrick::ServiceLocator::ResolveServicesInComponent(ads, true);
    Tavrick::ServiceLocator::Bind<IAdsManager>(ads);
    ads->Load();
    // Five observers that do nothing, so a change of Coins carries the cost of notifying them but
    // no work of theirs. Without a wallet the condition is false at once and none are added.
    for (int i = 0; i < 5 && wallet; ++i) wallet->AddBalanceChangeObserver(CURRENCY::Coins, [](int) {});
    // One frame runs here so that first-frame work of the new objects falls outside the measured
    // loops.
    Engine::Step(1.0f / 60);
    // The object belongs to the engine, so the pointer is good only until the next Engine::Reset,
    // which each benchmark calls as its last step.
    return ads;
}

void BM_RewardedReadiness30(benchmark::State& state) {
    AdsService* ads = StartAds("Bench/Ready", false);
    (void)ads->IsAnyRewardedReady(PLACE::Shop);  // names converted once
    // Taken after the warm-up query, so allocations of the first call are not spread over the
    // measured ones.
    long before = Tavrick::Bench::Allocations();
    long queries = 0;
    bool ready = false;
    for (auto _ : state) {
        ready = ads->IsAnyRewardedReady(PLACE::Shop);
        // Keeps the compiler from dropping a query whose result is otherwise overwritten in the
        // next round.
        benchmark::DoNotOptimize(ready);
        ++queries;
    }
    state.counters["entries"] = static_cast<double>(ads->Config()->_adsPlacesRewarded.size());
    // An average over the whole loop: 500 allocations in 1000 queries give 0.5. The fallback to 1
    // avoids dividing by zero when no iteration ran.
    state.counters["allocs_per_query"] =
        static_cast<double>(Tavrick::Bench::Allocations() - before) / static_cast<double>(queries ? queries : 1);
    // Shows which answer was timed; a 0 here would mean the figure belongs to a refusal and not to
    // a ready placement.
    state.counters["ready"] = ready;
    Engine::Reset();
}
BENCHMARK(BM_RewardedReadiness30)->Unit(benchmark::kNanosecond);

void BM_InterstitialReadiness30(benchmark::State& state) {
    AdsService* ads = StartAds("Bench/Ready", false);
    (void)ads->IsAnyInterstitialReady(PLACE::Shop);
    // As with the rewarded query, counting starts only after one unmeasured call.
    long before = Tavrick::Bench::Allocations();
    long queries = 0;
    bool ready = false;
    for (auto _ : state) {
        ready = ads->IsAnyInterstitialReady(PLACE::Shop);
        benchmark::DoNotOptimize(ready);
        ++queries;
    }
    state.counters["allocs_per_query"] =
        static_cast<double>(Tavrick::Bench::Allocations() - before) / static_cast<double>(queries ? queries : 1);
    state.counters["ready"] = ready;
    Engine::Reset();
}
BENCHMARK(BM_InterstitialReadiness30)->Unit(benchmark::kNanosecond);

// Uses the live adapter instead of ReadyPlatform. The 300 frames stepped first are 5 s of game
// time, enough for start-up and loading to settle before the count begins.
void BM_IdleFrameServiceAndAdapter(benchmark::State& state) {
    AdsService* ads = StartAds("Bench/Applovin", false);
    // Up, loaded and nothing left to deliver.
    for (int i = 0; i < 300; ++i) Engine::Step(1.0f / 60);
    long allocations = 0, frames = 0;
    for (auto _ : state) {
        // Read anew around each step, so only allocations made inside Engine::Step are added up
        // and not those of the benchmark loop.
        long before = Tavrick::Bench::Allocations();
        Engine::Step(1.0f / 60);
        allocations += Tavrick::Bench::Allocations() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    // Tells whether the adapter really had an ad loaded during the idle frames. A missing adapter
    // gives 0 through the short circuit.
    state.counters["rewarded_ready"] = ads->Adapter() && ads->Adapter()->IsRewardedReady();
    Engine::Reset();
}
BENCHMARK(BM_IdleFrameServiceAndAdapter)->Unit(benchmark::kMicrosecond);

void BM_RewardedCompletion(benchmark::State& state) {
    AdsService* ads = StartAds("Bench/Ready", true);
    // StartAds was given "Bench/Ready", whose prefab carries a ReadyPlatform, so the cast finds
    // it. The concrete type is asked for because the benchmark raises the adapter's events itself.
    auto* adapter = dynamic_cast<ReadyPlatform*>(ads->Adapter());
    long successes = 0;
    for (auto _ : state) {
        // Every completion needs a show of its own first. The show is set up with the clock
        // stopped, so the time covers only what follows the adapter's notification.
        state.PauseTiming();
        // The callback refers to the local counter, which outlives it because the engine is reset
        // before this function returns.
        ads->ShowRewarded(PLACE::Shop, "", [&successes] { ++successes; }, {});
        state.ResumeTiming();
        adapter->RewardCompleted().Invoke();
    }
    // Should equal the number of iterations; a lower value means some completions never reached
    // the caller, and the time would then describe a shorter path.
    state.counters["successes"] = static_cast<double>(successes);
    // Read before the reset, while the wallet is still bound. The Shop reward holds 10 Coins, so
    // the balance confirms that the rewards were really paid in.
    state.counters["coins"] = Tavrick::ServiceLocator::Get<Tavrick::Currency::ICurrencyManager>(true)->GetCurrency(CURRENCY::Coins);
    Engine::Reset();
}
BENCHMARK(BM_RewardedCompletion)->Unit(benchmark::kMicrosecond);

}  // namespace
