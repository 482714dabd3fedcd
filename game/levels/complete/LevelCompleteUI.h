#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "framework/config/Constants.h"
#include "framework/contracts/AdsCallbackResult.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/contracts/IChestRoomService.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/gameplay/StateMachineGeneric.h"
#include "framework/services/InjectService.h"
#include "game/levels/complete/LevelCompleteState.h"
#include "game/levels/data/IGameData.h"
#include "game/levels/data/PromoType.h"
#include "game/levels/states/UIViewState.h"

namespace Engine {
class GameObject;
class Prefab;
class Text;
}  // namespace Engine
namespace Tavrick {
class GameController;
class WeekCounterPanel;
}  // namespace Tavrick
namespace Tavrick::Game::Levels {
class LevelsManager;
}
namespace Tavrick::Game::Roulette {
class RouletteScript;
}
namespace Tavrick::Game::UI::Promo {
class UnlockMetaElementPromo;
}
namespace Tavrick::Services {
class IGameMetaRoomService;
}
namespace Tavrick::UI {
class CurrencyPanel;
}
namespace Tavrick::UI::CustomButton {
class CustomButton;
}

namespace Tavrick::UI::States {

class CrossViewUI;

/// The view of the main interface's `LevelComplete` state. Each win advances the week by a day,
/// shows the level's coins and lets the player claim them, double them for an advertisement or
/// spin the reward roulette; an openable chest room comes first, and the day's promotion
/// (week-over reward, bonus level, meta-room element, gift box) may follow the coins. Every way
/// through ends with one request for the next level, some after opening the meta room.
///
/// The screen goes on also when no coin flies (a grant too small to fly, a flight that cannot
/// start, no fly effect): at once, or when the running flight ends.
class LevelCompleteUI : public UIViewState, public Injectable {
public:
    static constexpr const char* DefaultTitle = "DAY IS OVER!";
    static constexpr const char* MultiplierLabel = "X{0}";
    static constexpr const char* ClaimLabel = "Claim";
    static constexpr const char* GetItLabel = "GET IT!";
    static constexpr const char* LoseItLabel = "Lose it";
    static constexpr const char* StartLabel = "START";
    static constexpr const char* UnlockedTitle = "NOW UNLOCKED!";
    static constexpr const char* GiftTitle = "SURPRIZE GIFT!";
    static constexpr const char* RewardedItemId = "LevelCompletedRewarded";
    static constexpr const char* RouletteItemId = "LevelCompletedRoulette";
    static constexpr float SkipRevealDelay = 2.0f;
    static constexpr float RouletteGiftDelay = 2.0f;

    InjectService<ChestRoom::IChestRoomService> _chestRoomService{this};
    InjectService<Analytics::IAnalyticsManager> _analyticsManager{this};
    InjectService<Currency::ICurrencyManager> _currencyManager{this};
    InjectService<IGameData> _gameData{this};
    InjectService<Services::IGameMetaRoomService> _metaGameService{this};
    Engine::Ref<Game::Levels::LevelsManager> _levelsManager;
    std::unique_ptr<Gameplay::StateMachineGeneric<LevelCompleteState>> _innerState;
    /// The chest-room screen's template (a component implementing `IChestRoomScreen`).
    Engine::Prefab* _chestRoomPrefab = nullptr;
    Engine::Ref<CustomButton::CustomButton> _rewardedButton;
    Engine::Ref<CustomButton::CustomButton> _skipButton;
    Engine::Ref<Engine::Text> coinsRewardAmountText;
    Engine::Ref<Engine::GameObject> coinsRewardAmountArea;
    Engine::Ref<WeekCounterPanel> _weeksPanel;
    Engine::Ref<Engine::GameObject> _innerContent;
    Engine::Ref<Engine::Text> _defaultHeaderTitle;
    Engine::Ref<Engine::GameObject> _defaultHeader;
    Engine::Ref<Engine::GameObject> _weekEndReward;
    Engine::Ref<Engine::GameObject> _bonusLevelReward;
    Engine::Ref<Game::UI::Promo::UnlockMetaElementPromo> _unlockElementReward;
    Engine::Ref<Game::UI::Promo::UnlockMetaElementPromo> _unlockElementFrimGiftReward;
    Engine::Ref<GameController> _gameController;
    int numCoinsReward = 50;
    Engine::Ref<Game::Roulette::RouletteScript> Roulette;
    Engine::Ref<Engine::GameObject> StopButton;
    Engine::Ref<CrossViewUI> _crossViewUI;
    PromoType _openPromoType = PromoType::Empty;

    /// The inner state is the chest room.
    bool IsChestRoomOpened() const;
    Engine::GameObject* InnerContent() const override { return _innerContent.Get(); }
    LevelCompleteState InnerState() const;
    /// Whether the roulette is up on this screen.
    bool IsRouletteShown() const;
    bool CanShowMetaGameButton() const override;

    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;

    /// The buttons' and listeners' handlers (also driven directly by tests).
    void OnAdsCallback(const Wrappers::AdsCallbackResult& result);
    void OnPromoLevelRewardClicked(PLACE place);
    void OnPromoSkipLevelClickHandler(PLACE place);
    void OnRouletteStops(const std::string& id, int amount);
    /// The roulette halted on its card: its advertisement and result are this step's grant.
    void OnRouletteHalted();

protected:
    void OnDestroy() override;

private:
    void NormalEntry();
    void OnInnerStateChanged(LevelCompleteState previous, LevelCompleteState state);
    void OpenChestRoom();
    void OnClaimClick();
    void OnDoubleClick();
    /// Whether this step's one grant has started: a button's, or the roulette's once it halted.
    bool GrantStarted() const { return _grantStarted; }
    /// Starts this step's one grant: false when one has started already; otherwise both reward
    /// buttons are disabled and the roulette halts, so that nothing else can grant.
    bool BeginGrant();
    /// The pending base reward is paid (or forfeited) now: removed with the grant, in its write.
    void SettleBaseReward();
    void ClaimRewardLogic(PLACE place, bool claimDefaultReward);
    void AddProgressRewardedCoins(PLACE place, int multiplier);
    void ShowUnlockMetaElementPomo(LevelCompleteState state, PLACE rewardPlace, PLACE skipPlace);
    void OnFlyElementComplete(int current, int total);
    void OnFlyComplete();
    /// Flies `count` coin icons; the fly completion follows at once when none can fly.
    void FlyCoins(int count);
    Engine::Task<void> GiftRoutine(std::string id);
    static Engine::Task<void> SkipRevealRoutine(Engine::Ref<LevelCompleteUI> self);
    void StartSkipReveal();
    void CancelSkipReveal() { _skipRevealRoutine.Stop(); }
    void NextLevel();
    void OpenMetaGameRoom();
    int LevelNumber() const;
    bool IsAdsReady(PLACE place) const;
    void ShowAds(PLACE place);
    Game::Levels::LevelsManager* LevelsManager();
    CurrencyPanel* CoinPanel() const;
    void SetAmountText(int amount);
    void SetMetaGameButtonVisible(bool visible);
    void SetRouletteVisible(bool visible);
    void SetActive(Engine::GameObject* object, bool active);
    void SetRewardedIcon(bool visible);

    Engine::Subscription _innerStateSubscription;
    Engine::Subscription _rouletteSubscription;
    Engine::Subscription _rouletteHaltSubscription;
    Engine::Subscription _roomClosedSubscription;
    Engine::SubscriptionSet _flySubscriptions;
    Engine::Ref<Engine::GameObject> _chestRoomScreen;
    Engine::RoutineHandle _giftRoutine;
    // The skip-button reveal, on the process-wide runner.
    Engine::RoutineHandle _skipRevealRoutine;
    // Per screen: the chest room was opened, a grant's coins are flying, the next level was asked.
    bool _chestRoomOpenedOnScreen = false;
    bool _awaitingFly = false;
    bool _nextLevelAsked = false;
    // Per step (the coins, then the day's promotion): a grant has started, and it is the roulette's.
    bool _grantStarted = false;
    bool _grantByRoulette = false;
};

}  // namespace Tavrick::UI::States
