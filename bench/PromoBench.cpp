// bench-libs: monetisation
// Promotion figures: the eligibility test of a timed promotion with every rule set (banner
// buttons and countdowns ask it once a second each), a placement check over 50 promotions with
// no popup opened, and one frame of a banner slideshow at rest with 7 slots (allocations).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "economy/currency/wallet/CurrencyService.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/ServiceLocator.h"
#include "monetisation/promo/PromoManagerLocal.h"
#include "monetisation/promo/ui/BannerContainer.h"
#include "monetisation/promo/ui/BannersSlideshow.h"
#include "ui/lists/NestedScrollRects.h"

#include "bench/AllocationCounter.h"
#include "bench/CountingAnalytics.h"

namespace {

using Tavrick::PLACE;
using Tavrick::PromoConfig;
using Tavrick::Promo::PromoManagerLocal;
using Tavrick::Promo::PromoManagerLocalConfig;

// Times three parts of the promotion code: one eligibility test, one placement check and one
// resting slideshow frame. All three go through `StartScheduler`, which builds the wallet and the
// promotion manager by hand on a fixed clock, so results do not depend on the day of the run.
// `EveryRule` supplies configurations for the first two, with limits chosen to fit that clock.
// This counter lives at file scope because the locator receives its address in every run.
TavrickBench::CountingAnalytics g_analytics;

PromoConfig EveryRule(const std::string& id) {
    PromoConfig c;
    c.PromoID = id;
    c.PopupID = "SalePopup";
    c.Priority = 3;
    c.Placements = {"Loading", "Shop", "Promo"};
    c.MinSecAfterStartSession = 0;
    // The clock stands ten days after install when the measuring starts, so 1 and 400 leave room
    // on both sides.
    c.MinDaysAfterInstall = 1;
    c.MaxDaysAfterInstall = 400;
    c.MaxCompleteCount = 5;
    // The window crosses the year end: its start is later in the calendar than its end. The
    // measured day, 28/12, falls in the part before New Year.
    c.StartDate = "20/12";
    c.EndDate = "10/01";
    // All seven days are listed, so the weekday list is there to be searched but excludes no day.
    c.Weekdays = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    c.ActivePeriod = 60 * 24 * 30;
    c.ShowInterval = 24;
    // `StartScheduler` adds a promotion with this id to every list and completes it.
    c.АfterCompletePromo = "starter";
    c.AfterEndedPomo = "";
    c.MinCurrency = {{"Coins", 0}};
    c.MaxCurrency = {{"Noads", 0}};
    c.CustomPromoBehavior = "";
    // No configuration in these benchmarks has this id.
    c.DontShowAfterPromo = {"other"};
    return c;
}

/// A fresh engine with the wallet and a scheduler over `promos`, ten days after install.
PromoManagerLocal* StartScheduler(std::vector<PromoConfig> promos) {
    // The benchmark library may call a benchmark function several times while it settles on an
    // iteration count, so everything is rebuilt from nothing on each call.
    Engine::Reset();
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Resources::UnloadAll();
    Tavrick::ServiceLocator::ResetForTests();
    Tavrick::ServiceLocator::Bind<Tavrick::Analytics::IAnalyticsManager>(&g_analytics);
    // Fixed before either service loads, so both start on 18/12 and the later ten-day advance is
    // exact.
    Engine::Clock::SetFixed(Engine::DateTime::FromParts(2026, 12, 18, 12, 0, 0, 0, Engine::DateTimeKind::Utc));
    auto* wallet = Engine::GameObject::Create("CurrencyService")->AddComponent<Tavrick::Currency::CurrencyService>();
    // These four steps stand in for the loader: mark, inject, bind, load. The wallet goes through
    // them first, so it is already bound when the manager's own dependencies are resolved.
    wallet->MarkAsLoadedByLoader();
    Tavrick::ServiceLocator::ResolveServicesInComponent(wallet, true);
    Tavrick::ServiceLocator::BindServicesFromComponent(wallet);
    wallet->Load();
    auto config = std::make_unique<PromoManagerLocalConfig>();
    PromoConfig starter;
    starter.PromoID = "starter";
    config->PromoConfigs = std::move(promos);
    // Appended after the move, so the caller's promotions come first and the lookup of "starter"
    // below has an entry to find.
    config->PromoConfigs.push_back(starter);
    Engine::Resources::Register("ServiceConfigs/PromoManagerLocal", std::move(config));
    auto* promo = Engine::GameObject::Create("PromoManagerLocal")->AddComponent<PromoManagerLocal>();
    promo->MarkAsLoadedByLoader();
    Tavrick::ServiceLocator::ResolveServicesInComponent(promo, true);
    Tavrick::ServiceLocator::BindServicesFromComponent(promo);
    promo->Load();
    // Completed before the clock moves on, so the completion is dated ten days before the measured
    // moment.
    promo->CompletePromo(*promo->GetPromoConfigByID("starter"));
    Engine::Clock::Advance(Engine::TimeSpan::FromDays(10));  // 28/12: inside the year-end window
    return promo;
}

void BM_IsPromoCanBeShowedTimedEveryRule(benchmark::State& state) {
    PromoManagerLocal* promo = StartScheduler({EveryRule("sale")});
    // The pointer comes from the manager's own configuration, not from the temporary passed in
    // above.
    const PromoConfig* sale = promo->GetPromoConfigByID("sale");
    promo->ShowPromo(*sale);  // started: its period runs
    bool ok = false;
    for (auto _ : state) {
        ok = promo->IsPromoCanBeShowed(*sale);
        benchmark::DoNotOptimize(ok);
    }
    // The last answer of the loop. A 0 means that some rule refused the promotion, and the time
    // may then cover only part of the rules.
    state.counters["eligible"] = ok;
    Engine::Reset();
}
BENCHMARK(BM_IsPromoCanBeShowedTimedEveryRule)->Unit(benchmark::kNanosecond);

void BM_CheckPromoPlacement50(benchmark::State& state) {
    std::vector<PromoConfig> promos;
    for (int i = 0; i < 50; ++i) {
        PromoConfig c = EveryRule("p" + std::to_string(i));
        // Priorities run 0 to 6 and repeat, so the sort meets many ties: priority 0 falls to eight
        // promotions (0, 7, ... 49) and each other value to seven.
        c.Priority = i % 7;
        promos.push_back(c);
    }
    // No popup service: the check queues, sorts and shows without opening a popup.
    PromoManagerLocal* promo = StartScheduler(promos);
    for (auto _ : state) promo->CheckPromoPlacement(PLACE::Shop);
    state.counters["promotions"] = 50;
    // p6 is the first promotion in the list with the top priority, 6. The value says whether it
    // may still be shown after the loop's checks.
    state.counters["shown_first"] = promo->IsPromoCanBeShowed(*promo->GetPromoConfigByID("p6"));
    Engine::Reset();
}
BENCHMARK(BM_CheckPromoPlacement50)->Unit(benchmark::kMicrosecond);

void BM_SlideshowFrameAtRest7Slots(benchmark::State& state) {
    std::vector<PromoConfig> promos;
    for (int i = 0; i < 5; ++i) {
        // Only the id and the banner are set; the five entries are b0 to b4.
        PromoConfig c;
        c.PromoID = "b" + std::to_string(i);
        c.MainPromoBanner = "Bench/Banner";
        promos.push_back(c);
    }
    StartScheduler(promos);
    // An empty builder is enough here: the banner has to exist under the key that the
    // configurations name, not to draw anything.
    Engine::Addressables::RegisterPrefab("Bench/Banner", [](Engine::GameObject&) {});
    Engine::GameObject* root = Engine::GameObject::Create<Engine::RectTransform>("Slideshow");
    static_cast<Engine::RectTransform*>(root->transform())->SetSizeDelta({400, 50});
    Engine::GameObject* strip = Engine::GameObject::Create<Engine::RectTransform>("Strip", root->transform());
    Engine::GameObject* templ = Engine::GameObject::Create<Engine::RectTransform>("Template", root->transform());
    static_cast<Engine::RectTransform*>(templ->transform())->SetSizeDelta({100, 50});
    templ->AddComponent<Tavrick::Promo::BannerContainer>();
    // The template is a pattern for the slots, so it is switched off and does not take part in the
    // frame itself.
    templ->SetActive(false);
    auto* scroll = Engine::GameObject::Create<Engine::RectTransform>("Scroll", root->transform())
                       ->AddComponent<Tavrick::UI::ScrollRectNested>();
    auto* slides = root->AddComponent<Tavrick::Promo::BannersSlideshow>();
    // The references are filled in before the first engine step below, while the slideshow has not
    // yet run a frame.
    slides->_contentContainer = static_cast<Engine::RectTransform*>(strip->transform());
    slides->_originalBanner = static_cast<Engine::RectTransform*>(templ->transform());
    slides->_scrollRect = scroll;
    slides->_automaticSlideshowTime = 0;  // at rest
    // Untimed frames for the slideshow to set itself up, so that this work stays out of the
    // allocation count.
    for (int i = 0; i < 5; ++i) Engine::Step(1.0f / 60);
    long frames = 0;
    long allocations = 0;
    for (auto _ : state) {
        // Read around each step, so allocations made by the benchmark library between passes are
        // not counted.
        const long before = Tavrick::Bench::Allocations();
        Engine::Step(1.0f / 60);
        allocations += Tavrick::Bench::Allocations() - before;
        ++frames;
    }
    state.counters["slots"] = slides->ContainersCount();
    // The check avoids a division by zero if the loop made no pass.
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    Engine::Addressables::Unregister("Bench/Banner");
    Engine::Reset();
}
BENCHMARK(BM_SlideshowFrameAtRest7Slots)->Unit(benchmark::kMicrosecond);

}  // namespace
