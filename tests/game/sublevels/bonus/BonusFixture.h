/*
 * Puts a bonus level between doubles that the test controls, so a coin's way can be stopped at
 * each stage: Collect starts the flight, Land fires its completion event, and the payment then
 * reaches the wallet. SetUp makes the services, truck, overlay and flight; MakeLevel needs the
 * flight and must come before StartRun, which needs the level. Wins and losses are gathered as
 * strings in one list. The locator holds pointers to the fixture's own data and wallet, which
 * outlive each test body and are unbound in TearDown.
 */
#pragma once

// The bonus road's test scene: the real truck, the tap overlay, a wallet that records what it is
// asked, a coin flight that lands when the test says, and one road per layout given.

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/ui/Text.h"
#include "framework/contracts/ICurrencyManager.h"
#include "game/levels/overlay/TapToPlay1.h"
#include "game/levels/truck/FireTruckControllerV2.h"
#include "game/levels/truck/TruckRegistration.h"
#include "game/sublevels/bonus/BonusLevel.h"
#include "game/sublevels/bonus/BonusLevelController.h"
#include "game/sublevels/bonus/BonusRegistration.h"
#include "game/sublevels/bonus/BonusRoadLayout.h"
#include "game/sublevels/bonus/CoinsToCollect.h"
#include "tests/game/levels/LevelDoubles.h"
#include "tests/game/sublevels/SublevelsFixture.h"
#include "ui/effects/FlyUIElementEffects.h"
#include "ui/widgets/UniversalText.h"

namespace BonusTest {

using Tavrick::CURRENCY;
using Tavrick::PLACE;
using Tavrick::REASON;

/// One wallet call as it was made.
struct WalletCall {
    // True for AddCurrency, false for RemoveCurrency, so the amount itself is kept as it was
    // passed, without a sign.
    bool add = true;
    int amount = 0;
    REASON reason = REASON::Iap;
    std::string itemId;
    PLACE place = PLACE::Project;
    // Compares all five fields, so a test that checks whole calls also pins the reason, the item
    // id and the place.
    bool operator==(const WalletCall&) const = default;
};

// Deals in coins alone: adding another currency is ignored, removing one fails, and neither is
// recorded. The balance events can be subscribed to but are never invoked, so code that waits for
// them hears nothing from this wallet.
class RecordingWallet : public Tavrick::Currency::ICurrencyManager {
public:
    // Open to the tests, which set the balance directly without leaving a call in the list.
    int coins = 0;
    std::vector<WalletCall> calls;

    // Sums the payments only. After 12 added and 12 removed it still gives 12 while the balance is
    // 0, which tells a coin that was taken back from one that was never paid.
    int Added() const {
        int n = 0;
        for (const WalletCall& c : calls) n += c.add ? c.amount : 0;
        return n;
    }
    std::vector<WalletCall> Removals() const {
        std::vector<WalletCall> out;
        for (const WalletCall& c : calls)
            if (!c.add) out.push_back(c);
        return out;
    }

    Engine::Event<OptionalCurrency, int>& BalanceChanged() override { return changed_; }
    Engine::Event<OptionalCurrency, int, int>& BalanceIncreased() override { return moved_; }
    Engine::Event<OptionalCurrency, int, int>& BalanceDecreased() override { return moved_; }
    Engine::Event<OptionalCurrency>& BalanceNotEnough() override { return notEnough_; }
    void AddCurrency(OptionalCurrency c, int value, REASON reason, const std::string& itemId, PLACE place) override {
        if (c != CURRENCY::Coins) return;
        calls.push_back({true, value, reason, itemId, place});
        coins += value;
    }
    // The -1 for other currencies keeps them apart from an empty coin balance of 0.
    int GetCurrency(OptionalCurrency c) override { return c == CURRENCY::Coins ? coins : -1; }
    bool RemoveCurrency(OptionalCurrency c, int value, REASON reason, const std::string& itemId, PLACE place) override {
        if (c != CURRENCY::Coins) return false;
        // Recorded before the balance is checked, so a refused removal is seen too: with 5 coins,
        // removing 12 leaves a call in the list, returns false and keeps the 5.
        calls.push_back({false, value, reason, itemId, place});
        if (value > coins) return false;
        coins -= value;
        return true;
    }
    void SetCurrencyBalance(OptionalCurrency, int, REASON, const std::string&, PLACE) override {}
    std::optional<std::string> GetCurrencyBonusPrefix(OptionalCurrency) override { return std::nullopt; }
    std::string GetCurrencyIconAddress(OptionalCurrency, bool) override { return ""; }
    Engine::Prefab* GetCurrencyIconPrefab(OptionalCurrency, bool) override { return nullptr; }
    ObserverId AddBalanceChangeObserver(OptionalCurrency, std::function<void(int)>) override { return 0; }
    void RemoveBalanceChangeObserver(OptionalCurrency, ObserverId) override {}
    Tavrick::Currency::CurrencyCounter* GetCurrentCounter(CURRENCY) override { return nullptr; }
    Tavrick::Currency::CurrencyCounter* GetCurrentCounter(OptionalCurrency) override { return nullptr; }
    void BindCounter(Tavrick::Currency::CurrencyCounter*) override {}
    void UnBindCounter(Tavrick::Currency::CurrencyCounter*) override {}
    std::vector<OptionalCurrency> GetAllCurrencyType() override { return {CURRENCY::Coins}; }

private:
    Engine::Event<OptionalCurrency, int> changed_;
    Engine::Event<OptionalCurrency, int, int> moved_;
    Engine::Event<OptionalCurrency> notEnough_;
};

/// A coin flight that lands when the test calls `Land`.
class ManualFlight : public Engine::Behaviour, public Tavrick::Effects::FlyCoins::IFlyUIElementEffect {
public:
    // Holds the count of each flight that really began; a start that was turned down leaves no
    // entry.
    std::vector<int> started;
    bool flying = false;
    // Clears the flag before the event, so a listener may start the next flight from inside its
    // callback. It does not ask whether anything is flying: a second call fires the event again,
    // which tests use to look for double payment.
    void Land() {
        flying = false;
        complete_.Invoke();
    }
    Engine::Event<int, int>& OnElementFlyCompleteEvent() override { return element_; }
    Engine::Event<>& OnFlyTweenCompleteEvent() override { return complete_; }
    Engine::Event<int, int>& OnFlyElementStartEvent() override { return element_; }
    void StartFly(int count, bool force) override {
        // Without force, a start during a flight is dropped. The coin that asked can still wait
        // for the same completion event, so several coins may be paid by one landing.
        if (flying && !force) return;
        flying = true;
        started.push_back(count);
    }
    ::Game::Effects::FlyCoins::FlyTweenParameters& FlyParameters() override { return parameters_; }
    void ClearPool() override {}
    Engine::GameObject* gameObject_() override { return gameObject(); }

private:
    Engine::Event<int, int> element_;
    Engine::Event<> complete_;
    ::Game::Effects::FlyCoins::FlyTweenParameters parameters_;
};

class BonusGameData : public LevelsTest::OrderOnlyGameData {
public:
    float GetBaseBonusSpeed() const override { return 18; }
};

/// A straight road along +z from the origin: the finish at `length`, a wall across it at
/// `wallAt` (none at 0), and coins of the counts given every 5 m from 10 m on.
inline Tavrick::Sublevels::BonusRoad Road(const std::vector<int>& counts, float length = 60, float wallAt = 0) {
    Tavrick::Sublevels::BonusRoad road;
    road.finish.position = {0, 0, length};
    // The slab is 1 high around y = -0.5, so its top lies at 0. It reaches 30 m past both ends:
    // for a length of 60 it runs from z = -30 to 90, which leaves ground under a truck placed
    // beyond the finish.
    road.ground = {{0, -0.5f, length / 2}, {30, 1, length + 60}, 0};
    // The wall is 1 m thick, so with wallAt 15 its near face stands at z = 14.5.
    if (wallAt > 0) road.barriers.push_back({{0, 1, wallAt}, {20, 2, 1}, 0});
    // Four counts give coins at z = 10, 15, 20 and 25. An eleventh would stand at 60, on the
    // finish of a road of default length.
    for (size_t i = 0; i < counts.size(); ++i)
        road.coins.push_back({{0, 1.3f, 10.0f + 5.0f * static_cast<float>(i)}, counts[i]});
    return road;
}

class BonusFixture : public SublevelsTest::SublevelsFixture {
protected:
    // The frame length in seconds for bonus runs, 50 frames to the second; a limit of 2000 frames
    // is therefore 40 seconds of game time.
    static constexpr float kFixed = 0.02f;

    void SetUp() override {
        SublevelsFixture::SetUp();
        // Fixes the screen so that a touch at x = 400 is in the middle of its width on every
        // machine.
        Engine::Screen::width = 800;
        Engine::Screen::height = 600;
        // Bound before the truck is made, so a lookup during its creation already finds the test's
        // data and wallet.
        Tavrick::ServiceLocator::Bind<Tavrick::IGameData>(&data);
        Tavrick::ServiceLocator::Bind<Tavrick::Currency::ICurrencyManager>(&wallet);
        Tavrick::Game::Levels::RegisterTruck();
        truck = Engine::Instantiate<Tavrick::Game::Levels::FireTruckControllerV2>(
            *Engine::Resources::Load<Engine::Prefab>("Truck/FireTruck"));
        MakeOverlay();
        flight = Engine::GameObject::Create("Flight")->AddComponent<ManualFlight>();
    }
    void TearDown() override {
        // The simulated input is shared between tests. Clearing it here lifts a finger that is
        // still down when a failed ASSERT left the test before its TouchUp.
        sim.Reset();
        SublevelsFixture::TearDown();
    }

    void MakeOverlay() {
        Engine::GameObject* root = Engine::GameObject::Create("TapToPlay");
        // The object stays inactive while it is put together, so its components wake at
        // SetActive(true) below, with their fields already filled.
        root->SetActive(false);
        overlay = root->AddComponent<Tavrick::Helpers::TapToPlay1>();
        overlay->tapToPlayUI = Engine::GameObject::Create("Overlay", root->transform());
        overlay->UpgradePanel = Engine::GameObject::Create("UpgradePanel", root->transform());
        Engine::GameObject* label = Engine::GameObject::Create("Label", root->transform());
        label->AddComponent<Engine::Text>();
        overlay->label = label->AddComponent<Tavrick::UI::UniversalText>();
        root->SetActive(true);
        // Starts hidden, so an overlay seen later was brought up by the level under test.
        overlay->Hide(false);
    }

    /// The level object over the given roads, built as the registered template builds one.
    void MakeLevel(const std::vector<Tavrick::Sublevels::BonusRoad>& roads) {
        Engine::GameObject* root = Engine::GameObject::Create("LevelBonus");
        // Inactive until the roads, the blink object and the delay are in place, as the controller
        // must not wake over a half-built level.
        root->SetActive(false);
        level = root->AddComponent<Tavrick::Sublevels::BonusLevelController>();
        level->StuckDelay = 3;
        Engine::GameObject* blink = Engine::GameObject::Create("RestartBlink", root->transform());
        blink->SetActive(false);
        level->RestartBlinkObj = blink;
        for (size_t i = 0; i < roads.size(); ++i) {
            Engine::GameObject* road = Engine::GameObject::Create("Road_" + std::to_string(i), root->transform());
            road->SetActive(false);
            Tavrick::Sublevels::BuildBonusRoad(*road, roads[i]);
            // The roads are inactive at this point, so without true the search would find no coin
            // and none would get the manual flight.
            for (auto* coin : road->GetComponentsInChildren<Tavrick::Sublevels::CoinsToCollect>(true))
                coin->_flyUiElementEffect = flight;
        }
        root->SetActive(true);
        // Both outcomes go into one list, so comparing the whole list also catches a second report
        // or one of the wrong kind.
        subs += level->OnLevelComplete().Subscribe([this] { events.push_back("complete"); });
        subs += level->OnLevelFailed().Subscribe([this] { events.push_back("failed"); });
        // Gives the new objects one frame to start before a test calls into them.
        Step(kFixed);
    }

    /// FirstRun, a frame, Activate, and frames until the camera is behind the truck.
    void StartRun() {
        level->FirstRun();
        Step(kFixed);
        level->Activate();
        // A failed ASSERT returns from this helper only; the calling test carries on with a truck
        // that takes no input.
        ASSERT_TRUE(StepUntil([&] { return truck->_inputEnabled; }, 2000, kFixed)) << logs.Dump();
    }
    std::vector<Tavrick::Sublevels::CoinsToCollect*> Coins() const {
        // Includes coins that are already collected and so inactive. The order is that of the
        // counts passed to Road, and tests rely on it when they pick coins by index.
        return level->CurrentRoad()->GetComponentsInChildren<Tavrick::Sublevels::CoinsToCollect>(true);
    }
    /// Drives every coin into the truck's layer and lets the flight land after each.
    void CollectAll() {
        for (auto* coin : Coins()) {
            coin->Collect(0);
            // Landing here, inside the loop, gives each coin a flight of its own; otherwise the
            // later ones would join the first.
            flight->Land();
        }
    }

    BonusGameData data;
    RecordingWallet wallet;
    Tavrick::Game::Levels::FireTruckControllerV2* truck = nullptr;
    Tavrick::Helpers::TapToPlay1* overlay = nullptr;
    ManualFlight* flight = nullptr;
    Tavrick::Sublevels::BonusLevelController* level = nullptr;
    Engine::SimulatedInput& sim = Engine::Input::Simulated();
    Engine::SubscriptionSet subs;
    std::vector<std::string> events;
};

}  // namespace BonusTest
