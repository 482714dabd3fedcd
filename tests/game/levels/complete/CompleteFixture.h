#pragma once

// The game scene with the level-complete view in it, a test level kind that wins on request,
// the per-placement scripted ads service, a wallet, a meta-room catalogue, a chest room and
// game data whose promotion calendar the test sets.

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "economy/chestroom/IChestRoomScreen.h"
#include "economy/metaroom/MetaRoomController.h"
#include "engine/core/Resources.h"
#include "framework/contracts/IChestRoomService.h"
#include "game/levels/complete/LevelCompleteScene.h"
#include "game/levels/complete/LevelCompleteUI.h"
#include "tests/economy/items/ItemsFakes.h"
#include "tests/game/levels/FlowFixture.h"
#include "tests/game/levels/complete/CompleteFakes.h"
#include "tests/game/levels/complete/ScriptedAds.h"
#include "ui/effects/FlyUIElementEffects.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/UniversalText.h"

namespace CompleteTest {

using LevelsTest::LevelType;
using LevelsTest::MainUIState;
using Tavrick::PromoType;
using Tavrick::UI::States::LevelCompleteState;
using Tavrick::UI::States::LevelCompleteUI;

/// Game data with a promotion calendar for days 1 to 5.
class CalendarGameData : public LevelsTest::OrderOnlyGameData {
public:
    std::array<PromoType, 5> calendar{PromoType::Empty, PromoType::Empty, PromoType::Empty, PromoType::Empty,
                                      PromoType::Empty};
    bool useRoulette = true;
    int coinsReward = 50;
    bool GetUseRoulette() const override { return useRoulette; }
    int GetDefaultCoinsReward() const override { return coinsReward; }
    PromoType GetPromoType(int day) const override { return calendar[static_cast<size_t>(std::clamp(day, 1, 5) - 1)]; }
};

/// The chest room's keys and open flag as a test sets them.
class FakeChestRoom : public Tavrick::ChestRoom::IChestRoomService {
public:
    bool canOpen = false;
    int caches = 0;
    Engine::Event<> keysChanged;
    Engine::Event<>& OnKeysChanged() override { return keysChanged; }
    void ResetKeys() override { canOpen = false; }
    void ShowChestsForReward(std::function<void(bool)> callback) override {
        if (callback) callback(false);
    }
    bool CanDropKey(int) override { return false; }
    bool CanDropKey(const std::function<bool(int)>&) override { return false; }
    bool CanOpenChestNow() override { return canOpen; }
    void CollectKey(bool) override {}
    void CacheData() override { ++caches; }
    void ResetReopenChest() override {}
    int MaxReopenCount() const override { return 0; }
    bool IsBestRewardOpened() const override { return false; }
    int CurrentReopenCount() const override { return 0; }
    bool CanReopenChest() const override { return false; }
    std::optional<Tavrick::Currency::CurrencyReward> GetMainReward() override { return std::nullopt; }
    std::optional<Tavrick::Currency::CurrencyReward> OpenChest() override { return std::nullopt; }
    int CurrentCollectedKeys() const override { return 0; }
};

/// A chest-room screen that closes when the test says so.
class FakeChestRoomScreen : public Engine::Behaviour, public Tavrick::ChestRoom::IChestRoomScreen {
public:
    Engine::Event<> closed;
    Tavrick::IMetaRoomHost* host = nullptr;
    Tavrick::UI::CurrencyPanel* panel = nullptr;
    Engine::Event<>& RoomClosed() override { return closed; }
    void SetGameController(Tavrick::IMetaRoomHost* gameController) override { host = gameController; }
    void Init(Tavrick::UI::CurrencyPanel* currencyPanel) override { panel = currencyPanel; }
};

class CompleteFixture : public LevelsTest::FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        BindServices();
    }

    void BindServices() {
        scripted = std::make_unique<ScriptedAds>();
        Tavrick::ServiceLocator::Bind<Tavrick::Ads::IAdsManager>(scripted.get());
        Tavrick::ServiceLocator::Bind<Tavrick::IGameData>(&calendar);
        Tavrick::ServiceLocator::Bind<Tavrick::Currency::ICurrencyManager>(&wallet);
        Tavrick::ServiceLocator::Bind<Tavrick::Services::IGameMetaRoomService>(&meta);
        Tavrick::ServiceLocator::Bind<Tavrick::ChestRoom::IChestRoomService>(&chest);
        Tavrick::UI::RegisterUiPrefab(Tavrick::Game::Levels::kChestRoomScreenTemplate, [](Engine::GameObject& root) {
            root.AddComponent<FakeChestRoomScreen>();
        });
        Tavrick::Game::Levels::RegisterLevelComplete();
    }

    /// A game whose next level to play is displayed level `n`, loaded up to its tap overlay.
    void Start(int n) {
        SavedOnLevel(n);
        LoadGame({{LevelType::Main, 5}, {LevelType::Main, 5}});
        nextLevels = 0;
        nextSubscription = Manager()->OnNextLevel.Subscribe([this] { ++nextLevels; });
        if (auto* fly = Fly()) {
            flySubscription = fly->OnElementFlyCompleteEvent().Subscribe([this](int, int) { ++landed; });
        }
    }
    /// Plays the level to its win and waits for the level-complete view (through the cat scene
    /// on displayed level 2).
    void Win() {
        Tap();
        Level()->CompleteLevel();
        if (Controller()->GetLvl() == 2) {
            StepSeconds(6.1);
            Controller()->AfterGetCat(true);
        }
        StepSeconds(Tavrick::GameConstants::Instance().LevelCompleteDelay() + 0.1);
        ASSERT_EQ(State(), MainUIState::LevelComplete);
    }
    /// `Start(n)` and `Win()`.
    void WinLevel(int n) {
        Start(n);
        Win();
    }

    LevelCompleteUI* View() const { return States()->GetViewState<LevelCompleteUI>(); }
    Tavrick::Effects::FlyCoins::IFlyUIElementEffect* Fly() const {
        auto* cross = States()->GetCrossViewState<Tavrick::UI::States::CrossViewUI>();
        return cross ? cross->FlyUiElementEffect() : nullptr;
    }
    Tavrick::Game::MetaRoom::MetaRoomController* Room() const { return Controller()->MetaRoom(); }
    Tavrick::UI::CustomButton::CustomButton* Rewarded() const { return View()->_rewardedButton.Get(); }
    Tavrick::UI::CustomButton::CustomButton* Skip() const { return View()->_skipButton.Get(); }
    static std::string Label(Tavrick::UI::CustomButton::CustomButton* button);
    void Press(Tavrick::UI::CustomButton::CustomButton* button) { Click(button->_button.Get()); }
    /// Waits until the level manager moved on (or `frames` passed).
    bool WaitForNextLevel(int frames = 600) {
        return StepUntil([this] { return nextLevels > 0; }, frames);
    }
    /// The soft-coin additions, in order (the completed-level count's `Level` additions left out).
    std::vector<ItemsTest::FakeWallet::Addition> CoinAdditions() const {
        std::vector<ItemsTest::FakeWallet::Addition> out;
        for (const auto& a : wallet.additions)
            if (a.currency == Tavrick::CURRENCY::Coins) out.push_back(a);
        return out;
    }
    /// The coins added with that item id.
    int Coins(const std::string& itemId) const {
        int sum = 0;
        for (const auto& a : wallet.additions)
            if (a.itemId == itemId && a.currency == Tavrick::CURRENCY::Coins) sum += a.value;
        return sum;
    }

    std::unique_ptr<ScriptedAds> scripted;
    CalendarGameData calendar;
    ItemsTest::FakeWallet wallet;
    FakeMetaRoom meta;
    FakeChestRoom chest;
    int nextLevels = 0;
    int landed = 0;
    Engine::Subscription nextSubscription, flySubscription;
};

inline std::string CompleteFixture::Label(Tavrick::UI::CustomButton::CustomButton* button) {
    return button && button->Label() ? button->Label()->text() : "";
}

}  // namespace CompleteTest
