// bench-libs: economy
// Rooms figures: a coin change with the store open over 27 products (the affordability update
// and every cell's refresh); one room-view frame with 40 decor elements, the cat walking and
// the bubble placed, no pointer release (allocations per frame counted); a chest opening in
// the chest-room service (the draw, the reward choice and the stored keys), and the same from
// the tap on the chest-room screen to the start of the reward fly, with no-op analytics.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/CountingAnalytics.h"
#include "economy/chestroom/ChestRoomTemplates.h"
#include "economy/chestroom/ChestRoomUI.h"
#include "economy/chestroom/ChestSlot.h"
#include "economy/chestroom/ChestRoomModel.h"
#include "economy/chestroom/ChestRoomService.h"
#include "economy/items/LootDropTable.h"
#include "economy/metaroom/GameMetaRoomService.h"
#include "economy/metaroom/room/MetaGame.h"
#include "economy/metaroom/room/RoomLayout.h"
#include "economy/metaroom/store/MetaRoomStoreUI.h"
#include "economy/metaroom/store/StoreTemplates.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "framework/services/ServiceLocator.h"
#include "ui/helpers/UiPrefabs.h"
#include "tests/e2e/DataFolder.h"
#include "tests/economy/items/ItemsFakes.h"

namespace {

using namespace Tavrick::Game::MetaRoom::Data;
using Tavrick::CURRENCY;

// Gives a benchmark a clean start: objects and service bindings left by the one before are
// dropped. Registered resources are not unloaded here, so the benchmarks that register templates
// call UnloadAll themselves when they end.
void Quiet() {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Reset();
    Tavrick::ServiceLocator::ResetForTests();
}

// Builds the store once from a single room, then times only the reaction to a changed balance. The
// service and the store cells share the same room products, which is how the affordability update
// reaches the open store.
void StoreCoinChange(benchmark::State& state) {
    Quiet();
    ItemsTest::FakeWallet wallet;
    ItemsTest::FakeSaves saves;
    auto config = std::make_unique<Tavrick::Services::GameMetaRoomConfig>();
    RoomData room;
    for (int i = 0; i < 27; ++i) {
        RoomElementProductModel p;
        p._elementId = "p" + std::to_string(i);
        // Prices run 10, 20, 30 and so on up to 270, so a balance in the middle of that range
        // splits the products into affordable and not.
        p._coinsPrice = 10 * (i + 1);
        room._elementProducts.push_back(p);
    }
    config->roomsList = {room};
    Engine::Resources::Register("ServiceConfigs/GameMetaRoomService", std::move(config));
    auto* service = Engine::GameObject::Create("Rooms")->AddComponent<Tavrick::Services::GameMetaRoomService>();
    service->MarkAsLoadedByLoader();
    service->_saveManager = &saves;
    service->_currencyManager = &wallet;
    service->Load();
    Tavrick::Game::MetaRoom::UI::RegisterStoreTemplates();
    auto* store = Engine::Instantiate<Tavrick::Game::MetaRoom::UI::MetaRoomStoreUI>(
        *Engine::Resources::Load<Engine::Prefab>(Tavrick::Game::MetaRoom::UI::kStoreTemplate));
    store->BuildRoomProducts(*service->GetCurrentRoom(), false);
    int balance = 0;
    for (auto _ : state) {
        // Alternates the balance between 135 and 140, starting at 135. Only one price lies in that
        // step: product p13 costs 10 * 14 = 140, which 135 misses and 140 meets exactly. The
        // thirteen cheaper products stay within reach and the dearer ones out of it, so an
        // iteration flips one product.
        balance = balance == 135 ? 140 : 135;
        // The balance is written straight into the fake's map, so the update is asked for by hand
        // on the next line.
        wallet.balances[CURRENCY::Coins] = balance;
        service->UpdateAllProductsCanBuy();
        benchmark::DoNotOptimize(service->HasItemsToBuy());
    }
    // Reported so that a run shows how many cells the open store really held while it was timed.
    state.counters["cells"] = static_cast<double>(store->Renderers().size());
    Engine::Reset();
    Engine::Resources::UnloadAll();
}
BENCHMARK(StoreCoinChange);

void RoomViewFrame(benchmark::State& state) {
    Quiet();
    Tavrick::Game::MetaRoom::RoomLayout layout;
    for (int i = 0; i < 40; ++i) {
        Tavrick::Game::MetaRoom::RoomLayoutElement e;
        e.id = "e" + std::to_string(i);
        // Lays the elements on a grid of 8 columns and 5 rows: e9 lands at x = 9 % 8 = 1 and z = 9
        // / 8 = 1.
        e.position = {static_cast<float>(i % 8), 0, static_cast<float>(i / 8)};
        layout.elements.push_back(e);
    }
    for (int i = 0; i < 4; ++i) {
        Tavrick::Game::MetaRoom::RoomLayoutWaypoint w;
        w.name = "w" + std::to_string(i);
        w.level = i < 2 ? 0 : 1;
        w.position = {static_cast<float>(i), i < 2 ? 0.0f : 0.6f, 0};
        // Links the waypoints in a ring, next and previous modulo 4: w0 neighbours w1 and w3. As
        // w0 and w1 are on level 0 and w2 and w3 on level 1, the links w1-w2 and w3-w0 change
        // level.
        w.neighbours = {"w" + std::to_string((i + 1) % 4), "w" + std::to_string((i + 3) % 4)};
        layout.waypoints.push_back(w);
    }
    layout.bubbleProducts = {"e0", "e1"};
    // The builder captures the layout by reference, so the layout must be complete before
    // Instantiate runs it and must outlive the prefab.
    Engine::Prefab prefab("Room", [&layout](Engine::GameObject& root) {
        Tavrick::Game::MetaRoom::RoomLayout::Build(root, layout);
    });
    auto* game = Engine::Instantiate<Tavrick::Game::MetaRoom::MetaGame>(prefab);
    // Sized once and never grown: the order list below holds pointers into this vector, and a
    // reallocation would leave them dangling.
    std::vector<RoomElementProductModel> products(40);
    std::vector<RoomElementProductModel*> order;
    for (int i = 0; i < 40; ++i) {
        // Ids match the layout's e0 to e39, so each product pairs with one decor element.
        products[i]._elementId = "e" + std::to_string(i);
        products[i].SetPurchased(true);
        order.push_back(&products[i]);
    }
    Engine::Step(1.0f / 60.0f);
    game->InitRoom(order);
    // Lets the room settle for ten frames first, so what it allocates while setting up stays out
    // of the count.
    Engine::StepFrames(10, 1.0f / 60.0f);
    long allocations = 0, frames = 0;
    for (auto _ : state) {
        const long before = Tavrick::Bench::Allocations();
        Engine::Step(1.0f / 60.0f);
        // The counter is read right before and after the step, so only allocations made by the
        // frame itself are added.
        allocations += Tavrick::Bench::Allocations() - before;
        ++frames;
    }
    // Guards the division for a run that made no iterations.
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    // Ends the room while the products it was given by pointer still exist.
    Engine::Reset();
}
BENCHMARK(RoomViewFrame);

void ChestOpening(benchmark::State& state) {
    Quiet();
    const TavrickE2E::DataFolder data("bench-rooms");
    Engine::Application::SetPersistentDataPath(data.path().string());
    ItemsTest::FakeWallet wallet;
    Engine::GameObject* go = Engine::GameObject::Create("ChestRoomService");
    auto* model = go->AddComponent<Tavrick::ChestRoom::ChestRoomModel>();
    (void)model->LoadSettings("ChestRoom/ChestRoomSettings");
    go->AddComponent<Tavrick::Items::LootDropTable>();
    auto* service = go->AddComponent<Tavrick::ChestRoom::ChestRoomService>();
    service->MarkAsLoadedByLoader();
    service->_currencyManager = &wallet;
    // The model, with its settings read, and the drop table are already on the object when the
    // service loads.
    service->Load();
    for (auto _ : state) {
        state.PauseTiming();
        // Keys run out as chests are opened. With the clock stopped, they are reset and collected
        // again up to the model's minimum, so the timed call has enough keys to open with: for a
        // minimum of 3, three are collected.
        if (!service->CanOpenChestNow()) {
            service->ResetKeys();
            for (int i = 0; i < model->MinKeysToOpen(); ++i) service->CollectKey(false);
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(service->OpenChest());
    }
    Engine::Reset();
}
BENCHMARK(ChestOpening);

/// The fake wallet with one small icon template for every currency.
class IconWallet : public ItemsTest::FakeWallet {
public:
    // Not owned: the benchmark keeps the prefab in a unique_ptr and must hold it for as long as
    // the wallet may be asked for it.
    Engine::Prefab* icon = nullptr;
    Engine::Prefab* GetCurrencyIconPrefab(OptionalCurrency, bool) override { return icon; }
};

void ChestTap(benchmark::State& state) {
    Quiet();
    const TavrickE2E::DataFolder data("bench-rooms");
    Engine::Application::SetPersistentDataPath(data.path().string());
    IconWallet wallet;
    auto icon = Tavrick::UI::MakeUiPrefab("Icon", [](Engine::GameObject& root) { root.AddComponent<Engine::Image>(); });
    wallet.icon = icon.get();
    TavrickBench::CountingAnalytics analytics;
    // The wallet goes both into the locator, for code that looks it up there, and into the
    // service's own field below.
    Tavrick::ServiceLocator::Bind<Tavrick::Currency::ICurrencyManager>(&wallet);
    Tavrick::ServiceLocator::Bind<Tavrick::Analytics::IAnalyticsManager>(&analytics);
    Engine::GameObject* go = Engine::GameObject::Create("ChestRoomService");
    auto* model = go->AddComponent<Tavrick::ChestRoom::ChestRoomModel>();
    (void)model->LoadSettings("ChestRoom/ChestRoomSettings");
    go->AddComponent<Tavrick::Items::LootDropTable>();
    auto* service = go->AddComponent<Tavrick::ChestRoom::ChestRoomService>();
    service->MarkAsLoadedByLoader();
    service->_currencyManager = &wallet;
    Tavrick::ServiceLocator::Bind<Tavrick::ChestRoom::IChestRoomService>(service);
    service->Load();
    Tavrick::ChestRoom::RegisterChestRoomTemplates(6, 3);
    auto* prefab = Engine::Resources::Load<Engine::Prefab>(Tavrick::ChestRoom::kChestRoomScreenTemplate);
    Tavrick::ChestRoom::ChestRoomUI* screen = nullptr;
    size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new screen is needed on the first pass, when the keys are used up, or when each slot
        // has been tapped. The null test comes first because the last one dereferences the screen.
        if (!screen || !service->CanOpenChestNow() || next >= screen->Slots().size()) {
            // Destroyed at once instead of at the frame's end, so the old screen is gone before
            // its successor is made.
            if (screen) Engine::DestroyImmediate(screen->gameObject());
            service->ResetKeys();
            for (int i = 0; i < model->MinKeysToOpen(); ++i) service->CollectKey(false);
            screen = Engine::Instantiate<Tavrick::ChestRoom::ChestRoomUI>(*prefab);
            // Runs one frame, untimed, so the new screen has had its first update before it is
            // tapped.
            Engine::Step(1.0f / 60.0f);
            next = 0;
        }
        Engine::PointerEventData click;
        // The post-increment moves on to the next slot, so no slot is tapped twice on the same
        // screen. Only the hit object is filled in; it is what tells one tap from another.
        click.pointerCurrentRaycast.gameObject = screen->Slots()[next++]->gameObject();
        state.ResumeTiming();
        screen->OnPointerClick(click);
    }
    Engine::Reset();
    Engine::Resources::UnloadAll();
}
BENCHMARK(ChestTap);

}  // namespace
