// bench-libs: ui
// UI framework figures: opening and closing a popup from a registered template (the built-in
// resources path, and the addressable path that completes a frame later), and one frame of a
// 30-element fly effect in flight with the heap allocations such a frame makes (none expected).

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/ServiceLocator.h"
#include "ui/UiRegistration.h"
#include "ui/effects/FlyUIElementEffects.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupsManager.h"

#include "bench/AllocationCounter.h"

namespace {

using namespace Engine;

Tavrick::UI::PopupsManager* StartPopups() {
    Engine::Reset();
    Debug::SetConsoleEnabled(false);
    Tavrick::ServiceLocator::ResetForTests();
    Tavrick::UI::RegisterUi();
    auto* manager = GameObject::Create("PopupsManager")->AddComponent<Tavrick::UI::PopupsManager>();
    Engine::Step(1.0f / 60);  // loads
    return manager;
}

void BM_PopupOpenClose(benchmark::State& state) {
    auto* manager = StartPopups();
    for (auto _ : state) {
        Tavrick::UI::Popup* popup = manager->ShowPopup(Tavrick::POPUP::Message, Tavrick::PopupShow::STACK, Tavrick::PopupData{});
        popup->Close();
        Engine::Step(1.0f / 60);  // the closed popup goes at the end of the frame
        benchmark::DoNotOptimize(popup);
    }
    Engine::Reset();
}
BENCHMARK(BM_PopupOpenClose)->Unit(benchmark::kMicrosecond);

void BM_PopupOpenCloseAsync(benchmark::State& state) {
    auto* manager = StartPopups();
    for (auto _ : state) {
        auto task = manager->ShowPopupAsync(Tavrick::POPUP::Message, Tavrick::PopupShow::STACK);
        Engine::Step(1.0f / 60);  // the instance arrives and shows
        manager->CloseCurrentPopup();
        Engine::Step(1.0f / 60);
    }
    Engine::Reset();
}
BENCHMARK(BM_PopupOpenCloseAsync)->Unit(benchmark::kMicrosecond);

void BM_FlyEffect30Frame(benchmark::State& state) {
    Engine::Reset();
    Debug::SetConsoleEnabled(false);
    Screen::width = 1080;
    Screen::height = 1920;
    auto coin = Tavrick::UI::MakeUiPrefab("Coin", [](GameObject&) {});
    GameObject* start = GameObject::Create<RectTransform>("Start");
    GameObject* target = GameObject::Create<RectTransform>("Target");
    target->transform()->SetPosition({900, 1800, 0});
    Tavrick::Effects::FlyUIElements::FlyUIElementLinearEffect* effect;
    {
        BuildScope build;
        GameObject* go = GameObject::Create<RectTransform>("Effect");
        go->AddComponent<Canvas>();
        effect = go->AddComponent<Tavrick::Effects::FlyUIElements::FlyUIElementLinearEffect>();
        auto& p = effect->FlyParameters();
        p.startTarget = start->transform();
        p.flyTarget = target->transform();
        p.flyElementPrefab = coin.get();
        p.duration = 0.8f;
        p.elementInsertTimeMultipler = 0.6f;
    }
    Engine::Step(1.0f / 60);
    // A first flight fills the pool, as a screen's first reward does.
    effect->StartFly(30, false);
    for (int i = 0; i < 120 && effect->IsFlying(); ++i) Engine::Step(1.0f / 60);
    long allocations = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!effect->IsFlying()) {
            effect->StartFly(30, false);
            Engine::Step(1.0f / 60);  // the sequence starts (its first step reads the start values)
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
BENCHMARK(BM_FlyEffect30Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
