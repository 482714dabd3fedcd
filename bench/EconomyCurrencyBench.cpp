// bench-libs: economy
// Counter and reward-fly figures: the heap allocations of one frame of a counting counter and
// of a 32-icon reward fly once its icons exist (none expected). A wallet change with the game's
// own services is timed in GameBench.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "economy/currency/counters/CurrencyCounter.h"
#include "economy/currency/fly/CurrencyFly.h"
#include "economy/currency/wallet/CurrencyService.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/saves/ISaveService.h"
#include "framework/services/Service.h"
#include "framework/services/ServiceLocator.h"

#include "bench/AllocationCounter.h"
#include "bench/CountingAnalytics.h"

namespace {

using namespace Engine;
using Tavrick::CURRENCY;
using Tavrick::PLACE;
using Tavrick::REASON;
using Tavrick::Analytics::AnalyticsParameters;
using OptionalCurrency = Tavrick::Analytics::IAnalyticsManager::OptionalCurrency;

/// A save service with a write already pending: every request merges into it.
class PendingSaves : public Tavrick::Service, public Tavrick::Saves::ISaveService {
public:
    bool pending = false;
    long requests = 0;
    void RegisterAndLoad(const std::string&, Tavrick::Saves::SaveRecord) override {}
    void Save(bool) override {
        ++requests;
        pending = true;
    }
    Engine::Task<void> DeleteSaveData() override { co_return; }
    std::optional<Engine::Json::Value> LoadSave(const std::string&) override { return std::nullopt; }
    void Register(Tavrick::Saves::ISaveable*) override {}
    std::string LoadKeyAsJson(Tavrick::Saves::ISaveable*, const std::string&) override { return ""; }
    std::string SaveKeyToJson(const Tavrick::Saves::SaveRecord&) override { return ""; }
    void Finish() { ServiceLoadingComplete(); }
};

TavrickBench::CountingAnalytics g_analytics;

/// A fresh engine with the wallet of the game's configuration loaded.
Tavrick::Currency::CurrencyService* StartWallet() {
    Engine::Reset();
    Debug::SetConsoleEnabled(false);
    Resources::UnloadAll();
    Tavrick::ServiceLocator::ResetForTests();
    auto* saves = GameObject::Create("SaveService")->AddComponent<PendingSaves>();
    saves->MarkAsLoadedByLoader();
    saves->Finish();
    saves->Save(false);
    Tavrick::ServiceLocator::Bind<Tavrick::Saves::ISaveService>(saves);
    Tavrick::ServiceLocator::Bind<Tavrick::Analytics::IAnalyticsManager>(&g_analytics);
    auto* wallet = GameObject::Create("CurrencyService")->AddComponent<Tavrick::Currency::CurrencyService>();
    wallet->MarkAsLoadedByLoader();
    Tavrick::ServiceLocator::ResolveServicesInComponent(wallet, true);
    Tavrick::ServiceLocator::Bind<Tavrick::Currency::ICurrencyManager>(wallet);
    wallet->Load();
    return wallet;
}

Tavrick::Currency::CurrencyCounter* MakeCounter(const char* name, Transform* parent = nullptr) {
    BuildScope build;
    GameObject* go = GameObject::Create<RectTransform>(name, parent);
    auto* counter = go->AddComponent<Tavrick::Currency::CurrencyCounter>();
    counter->currencyCountText = go->AddComponent<Text>();
    counter->animator = go->AddComponent<Animator>();
    return counter;
}

void BM_CounterCountingFrame(benchmark::State& state) {
    StartWallet();
    // As on a screen: the counter sits in a row that lays out its children.
    GameObject* hud = GameObject::Create<RectTransform>("Hud");
    hud->AddComponent<Canvas>();
    hud->AddComponent<HorizontalLayoutGroup>();
    auto* counter = MakeCounter("Counter", hud->transform());
    Engine::Step(1.0f / 60);
    long allocations = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (counter->PendingCount() == 0 && frames % 600 == 0) {
            // A new count of 100 000 coins over ten seconds.
            auto waiting = counter->CreateWaiting("bench", true);
            Tavrick::ServiceLocator::Get<Tavrick::Currency::ICurrencyManager>()->AddCurrency(
                CURRENCY::Coins, 100000, REASON::Ads, "", PLACE::Loading);
            waiting->StartTriggerCallback(10.0f);
            Engine::Step(1.0f / 60);  // the tween starts
        }
        state.ResumeTiming();
        long before = Tavrick::Bench::Allocations();
        Engine::Step(1.0f / 60);
        allocations += Tavrick::Bench::Allocations() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    Engine::Reset();
}
BENCHMARK(BM_CounterCountingFrame)->Unit(benchmark::kMicrosecond);

void BM_RewardFly32Frame(benchmark::State& state) {
    StartWallet();
    Addressables::RegisterPrefab("Currency/Coins", [](GameObject&) {});
    auto holder = std::make_unique<Prefab>("Holder", [](GameObject&) {});
    Tavrick::Currency::CurrencyFly* fly;
    Transform* container;
    {
        BuildScope build;
        GameObject* go = GameObject::Create("CurrencyFly");
        fly = go->AddComponent<Tavrick::Currency::CurrencyFly>();
        fly->_currencyFlyPrefab = holder.get();
        container = GameObject::Create("Container", go->transform())->transform();
        fly->_currencyFlyContainer = container;
        fly->_rewardFlyEndPoint = GameObject::Create("End", go->transform())->transform();
    }
    Engine::Step(1.0f / 60);
    bool away = false;
    auto awaySub = fly->RewardFlyAwayEvent().Subscribe([&away] { away = true; });
    auto endSub = fly->RewardFlyEndEvent().Subscribe([&away] { away = false; });
    long allocations = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (container->childCount() == 0) {
            // A 20-second flight: every icon is out after about 1.3 s, then the swarm gathers,
            // waits and flies for most of the time.
            fly->FlyReward(Tavrick::Currency::CurrencyReward("Coins", 100), {0, 0, 0}, {1, 1, 1}, {0, 5, 0}, 20.0f);
            while (!away) Engine::Step(1.0f / 60);
        }
        state.ResumeTiming();
        long before = Tavrick::Bench::Allocations();
        Engine::Step(1.0f / 60);
        long made = Tavrick::Bench::Allocations() - before;
        // Frames of the swarm alone: not those that make or release its instances.
        if (away && container->childCount() == Tavrick::Currency::CurrencyFly::MAX_REWARD_ICONS) {
            allocations += made;
            ++frames;
        }
    }
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    state.counters["swarm_frames"] = static_cast<double>(frames);
    Engine::Reset();
    Addressables::Unregister("Currency/Coins");
}
BENCHMARK(BM_RewardFly32Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
