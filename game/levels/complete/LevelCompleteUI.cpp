/*
 * Runs the screen after a completed level, from paying the coins to asking for the next level.
 * `OnEnter` records the result and leads to the chest room or to `NormalEntry`. A button, an
 * advertisement's result or the roulette then starts a grant; its coin flight ends in
 * `OnFlyComplete`, which opens the day's promotion or calls `NextLevel`. `_grantStarted` and
 * `_grantByRoulette` hold a step to one grant, `_awaitingFly` marks a flight this screen waits
 * for, and `_nextLevelAsked` limits it to one level change.
 */
#include "game/levels/complete/LevelCompleteUI.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "economy/chestroom/IChestRoomScreen.h"
#include "economy/metaroom/IGameMetaRoomService.h"
#include "economy/metaroom/MetaRoomController.h"
#include "economy/metaroom/gift/UnlockMetaElementPromo.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsWrapperManager.h"
#include "framework/services/MonoHelper.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/complete/RouletteScript.h"
#include "game/levels/data/GameConstants.h"
#include "game/levels/flow/GameController.h"
#include "game/levels/overlay/WeekCounterPanel.h"
#include "game/levels/progression/LevelsManager.h"
#include "game/levels/states/CrossViewUI.h"
#include "game/levels/states/MainUIStatesController.h"
#include "ui/effects/FlyElementsCore.h"
#include "ui/effects/FlyUIElementEffects.h"
#include "ui/helpers/TapticPlatfrom.h"
#include "ui/panels/CurrencyPanel.h"
#include "ui/widgets/CustomButton.h"

namespace Tavrick::UI::States {

namespace {

using Wrappers::AdsCallbackResult;
using Wrappers::AdsShowState;
using Wrappers::AdsWrapperManager;

// Used for the button's label when there is no game data; the payment then takes its factor from
// the advertisement wrapper.
constexpr int DefaultMultiplier = 2;

std::string Lower(std::string text) {
    // The character goes through `unsigned char` because `std::tolower` is undefined for negative
    // values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// "{0}" of a label filled with a number.
std::string WithValue(std::string label, int value) {
    // Fills the first placeholder: "X{0}" with 2 becomes "X2". A label without one comes back
    // unchanged.
    const size_t at = label.find("{0}");
    if (at != std::string::npos) label.replace(at, 3, std::to_string(value));
    return label;
}

// A reward computed in 64 bits and paid as a 32-bit amount: a wrapper's reward or a card
// from outside data never wraps round.
int RewardAmount(long long value) {
    // Three times 1,000,000,000 is paid as 2,147,483,647, and a negative product as 0.
    return static_cast<int>(std::clamp<long long>(value, 0, std::numeric_limits<int>::max()));
}

}  // namespace

// --- reads -------------------------------------------------------------------------------

bool LevelCompleteUI::IsChestRoomOpened() const { return InnerState() == LevelCompleteState::ChestRoom; }

LevelCompleteState LevelCompleteUI::InnerState() const {
    return _innerState ? _innerState->CurrentState() : LevelCompleteState::None;
}

bool LevelCompleteUI::IsRouletteShown() const { return Roulette && Roulette->gameObject()->activeSelf(); }

bool LevelCompleteUI::CanShowMetaGameButton() const { return !IsChestRoomOpened() && !IsRouletteShown(); }

Game::Levels::LevelsManager* LevelCompleteUI::LevelsManager() {
    // Looked up on first use and kept; while the service is absent, each call asks again.
    if (!_levelsManager) _levelsManager = ServiceLocator::Get<Game::Levels::LevelsManager>();
    return _levelsManager.Get();
}

CurrencyPanel* LevelCompleteUI::CoinPanel() const { return _crossViewUI ? _crossViewUI->GetCurrencyPanel() : nullptr; }

int LevelCompleteUI::LevelNumber() const { return _gameController ? _gameController->GetLvl() : 0; }

bool LevelCompleteUI::IsAdsReady(PLACE place) const { return AdsWrapperManager::Instance().IsAnyAdsReady(place); }

void LevelCompleteUI::ShowAds(PLACE place) {
    // The advertisement may end after this view is gone, so the callback holds a reference it can
    // test instead of `this`.
    Engine::Ref<LevelCompleteUI> self = this;
    AdsWrapperManager::Instance().ShowAds(place, [self](AdsCallbackResult result) {
        if (LevelCompleteUI* me = self.Get()) me->OnAdsCallback(result);
    });
}

// --- small view helpers ---------------------------------------------------------------------

void LevelCompleteUI::SetActive(Engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void LevelCompleteUI::SetAmountText(int amount) {
    if (coinsRewardAmountText) coinsRewardAmountText->SetText("+" + std::to_string(amount));
}

void LevelCompleteUI::SetMetaGameButtonVisible(bool visible) {
    if (_crossViewUI && _crossViewUI->OpenMetaGameButton()) _crossViewUI->OpenMetaGameButton()->gameObject()->SetActive(visible);
}

void LevelCompleteUI::SetRouletteVisible(bool visible) {
    if (Roulette) Roulette->gameObject()->SetActive(visible);
    // The stop button is not a child of the roulette and has to be switched separately.
    SetActive(StopButton.Get(), visible);
}

void LevelCompleteUI::SetRewardedIcon(bool visible) {
    if (_rewardedButton && _rewardedButton->IconButton()) _rewardedButton->IconButton()->gameObject()->SetActive(visible);
}

// --- lifecycle ----------------------------------------------------------------------------

void LevelCompleteUI::OnInit() {
    ServiceLocator::ResolveServicesInComponent(this);
    if (controller) _crossViewUI = controller->GetCrossViewState<CrossViewUI>();
    if (!_gameController) _gameController = Engine::FindObjectOfType<GameController>(true);
    // The skip-button reveal runs on the process-wide runner.
    MonoHelper::Initialize();

    _innerState = std::make_unique<Gameplay::StateMachineGeneric<LevelCompleteState>>(false);
    // Subscribed before the first `SetState` below, because this handler gives the buttons their
    // labels and clicks.
    _innerStateSubscription = _innerState->OnStateChanged.Subscribe(
        [this](LevelCompleteState previous, LevelCompleteState state) { OnInnerStateChanged(previous, state); });

    // Falls back to the game constants without game data. The amount is read once and serves as
    // the base of the rewards computed here.
    numCoinsReward = _gameData ? _gameData->GetDefaultCoinsReward() : GameConstants::Instance().NumCoinsReward();

    if (Roulette) {
        _rouletteSubscription = Roulette->OnRouletteStops.Subscribe(
            [this](std::string id, int amount) { OnRouletteStops(id, amount); });
        _rouletteHaltSubscription = Roulette->OnRouletteHalted.Subscribe([this] { OnRouletteHalted(); });
    }

    SetAmountText(numCoinsReward);
    _innerState->SetState(LevelCompleteState::Default);
}

void LevelCompleteUI::OnDestroy() {
    // The reveal runs on the process-wide runner and would not end with this object by itself.
    CancelSkipReveal();
    _innerStateSubscription.Reset();
}

void LevelCompleteUI::OnEnter() {
    // The view is reused from level to level. An old `_nextLevelAsked`, for one, would make
    // `NextLevel` return at once and hold the player here.
    _chestRoomOpenedOnScreen = false;
    _grantStarted = false;
    _grantByRoulette = false;
    _awaitingFly = false;
    _nextLevelAsked = false;
    SetAmountText(numCoinsReward);
    // The completed level is stored with its base reward as pending before anything else shows:
    // a stop on this screen pays the reward at the next start if the screen never did.
    if (Game::Levels::LevelsManager* levels = LevelsManager()) levels->RecordLevelComplete(LevelNumber(), numCoinsReward);
    if (_chestRoomService && _chestRoomService->CanOpenChestNow()) {
        // Remembered until the next entry: `NormalEntry` offers no roulette on a screen that began
        // with the chest room.
        _chestRoomOpenedOnScreen = true;
        // Left in the chest room by an earlier screen, the machine would ignore the same state.
        if (InnerState() == LevelCompleteState::ChestRoom)
            OpenChestRoom();
        else
            _innerState->SetState(LevelCompleteState::ChestRoom);
    } else {
        NormalEntry();
    }
    UIViewState::OnEnter();
}

void LevelCompleteUI::NormalEntry() {
    // 1. The coin counter follows this screen's flights.
    if (CurrencyPanel* panel = CoinPanel()) panel->SetUpdateFromFlyElements(true);
    // Cleared first, so that a repeated entry does not leave two handlers on the same flight.
    _flySubscriptions.Clear();
    if (_crossViewUI)
        if (auto* fly = _crossViewUI->FlyUiElementEffect()) {
            _flySubscriptions += fly->OnElementFlyCompleteEvent().Subscribe(
                [this](int current, int total) { OnFlyElementComplete(current, total); });
            _flySubscriptions += fly->OnFlyTweenCompleteEvent().Subscribe([this] { OnFlyComplete(); });
        }

    // 2. The roulette, or the doubling button.
    const bool adsReady = IsAdsReady(PLACE::LevelComplete);
    // The roulette needs the setting, an entry without the chest room, a level from 3 upward and
    // an advertisement ready to show. If one of these is missing, the doubling button is
    // considered instead.
    const bool roulette = _gameData && _gameData->GetUseRoulette() && !_chestRoomOpenedOnScreen && LevelNumber() > 2 &&
                          adsReady && Roulette;
    SetRouletteVisible(roulette);
    // With no advertisement ready, both offers stay hidden and the skip button, revealed later,
    // claims the base reward.
    if (_rewardedButton) _rewardedButton->gameObject()->SetActive(!roulette && adsReady);

    // 3.-4. The day is over.
    _innerState->SetState(LevelCompleteState::Default);
    int week = 0, day = 0;
    // The day moved with the level, when the screen opened.
    if (Game::Levels::LevelsManager* levels = LevelsManager()) levels->DayValue(week, day);
    if (_weeksPanel) {
        // Shown after the state is set, because entering `Default` hides this panel.
        _weeksPanel->gameObject()->SetActive(true);
        _weeksPanel->ShowLevelProgress(day, week);
    }

    // 5.-6. The promotion of the new day.
    _openPromoType = _gameData ? _gameData->GetPromoType(day) : PromoType::Empty;
    // Reported now but shown later: `OnFlyComplete` opens the promotion once the base reward has
    // been granted.
    if (_openPromoType != PromoType::Empty && _analyticsManager) {
        Analytics::AnalyticsParameters parameters{{"day", day}, {"week", week}};
        _analyticsManager->CustomEvent("tk_promo_open_" + Lower(EnumToString(_openPromoType)), 0, parameters);
    }

    // 7.
    SetAmountText(numCoinsReward);
    // Entering `Default` enables both buttons, but a machine already in `Default` reports no
    // change. Without these lines buttons disabled on the previous level could stay so.
    if (_rewardedButton) _rewardedButton->SetEnabled(true);
    if (_skipButton) _skipButton->SetEnabled(true);
    StartSkipReveal();
}

void LevelCompleteUI::OnExit() {
    // A timer left running would show the skip button after the screen has been left, or too early
    // on the next one.
    CancelSkipReveal();
    _flySubscriptions.Clear();
    // A flight that ends after the exit is then ignored by `OnFlyComplete` and cannot move a
    // closed screen on.
    _awaitingFly = false;
    if (CurrencyPanel* panel = CoinPanel()) panel->SetUpdateFromFlyElements(false);
    if (_skipButton) _skipButton->gameObject()->SetActive(false);
    UIViewState::OnExit();
}

// --- inner states -------------------------------------------------------------------------

void LevelCompleteUI::OnInnerStateChanged(LevelCompleteState, LevelCompleteState state) {
    using S = LevelCompleteState;
    // This first pass shows or hides parts by the state alone, and the switch below may override
    // it. In `Default`, for example, the week panel and the skip button go on here and off again
    // there.
    SetActive(_defaultHeader.Get(), state == S::Default || state == S::UnlockMetageGameProduct ||
                                        state == S::UnlockMetageGameProductGiftBox);
    if (_weeksPanel) _weeksPanel->gameObject()->SetActive(state == S::Default);
    if (_unlockElementReward) _unlockElementReward->gameObject()->SetActive(state == S::UnlockMetageGameProduct);
    if (_unlockElementFrimGiftReward)
        _unlockElementFrimGiftReward->gameObject()->SetActive(state == S::UnlockMetageGameProductGiftBox);
    SetActive(_bonusLevelReward.Get(), state == S::BonusLevel);
    SetActive(_weekEndReward.Get(), state == S::WeekIsOver);
    SetActive(coinsRewardAmountArea.Get(), state == S::None || state == S::Default || state == S::WeekIsOver);
    if (_skipButton) _skipButton->gameObject()->SetActive(state != S::ChestRoom);

    CustomButton::CustomButton* rewarded = _rewardedButton.Get();
    CustomButton::CustomButton* skip = _skipButton.Get();
    auto enableBoth = [&] {
        if (rewarded) rewarded->SetEnabled(true);
        if (skip) skip->SetEnabled(true);
    };
    // Shared by the promotion states. It runs after the base reward's grant, which left
    // `_grantStarted` set; without the reset below, `BeginGrant` would refuse the promotion's
    // buttons.
    auto promoButtons = [&](const char* rewardedLabel) {
        // The day's promotion is a step of its own, with its own one grant.
        _grantStarted = false;
        // Left set, it would let a late roulette stop pay even after a promotion button had
        // started its grant.
        _grantByRoulette = false;
        if (rewarded) rewarded->SetLabel(rewardedLabel);
        SetRewardedIcon(false);
        enableBoth();
        if (skip) {
            // Hidden again until the reveal that follows the state change, so declining takes a
            // moment longer than accepting.
            skip->gameObject()->SetActive(false);
            skip->SetLabel(LoseItLabel);
        }
        SetRouletteVisible(false);
        if (rewarded) rewarded->gameObject()->SetActive(true);
    };

    // The unlock states do not use this; `ShowUnlockMetaElementPomo` sets their clicks once it
    // knows that there is an item to offer.
    auto promoClicks = [&](PLACE rewardPlace, PLACE skipPlace) {
        if (rewarded) rewarded->SetCallback([this, rewardPlace] { OnPromoLevelRewardClicked(rewardPlace); });
        if (skip) skip->SetCallback([this, skipPlace] { OnPromoSkipLevelClickHandler(skipPlace); });
    };

    switch (state) {
        case S::Default: {
            if (_defaultHeaderTitle) _defaultHeaderTitle->SetText(DefaultTitle);
            const int multiplier = _gameData ? _gameData->GetDefaultCoinsMultiplier() : DefaultMultiplier;
            if (rewarded) rewarded->SetLabel(WithValue(MultiplierLabel, multiplier));
            SetRewardedIcon(true);
            if (_weeksPanel) _weeksPanel->gameObject()->SetActive(false);
            if (skip) {
                skip->gameObject()->SetActive(false);
                skip->SetLabel(ClaimLabel);
            }
            enableBoth();
            // Replaces the clicks a promotion on an earlier level may have left on the same
            // buttons.
            if (rewarded) rewarded->SetCallback([this] { OnDoubleClick(); });
            if (skip) skip->SetCallback([this] { OnClaimClick(); });
            break;
        }
        case S::ChestRoom:
            OpenChestRoom();
            break;
        case S::WeekIsOver: {
            const int multiplier = _gameData ? _gameData->GetWeekIsOverRewardMultiplier() : 3;
            // With a base of 50 and a multiplier of 3 this shows "+150". It comes on top of the
            // base reward granted before the promotion; the payment itself waits for
            // `OnAdsCallback`.
            SetAmountText(RewardAmount(static_cast<long long>(multiplier) * numCoinsReward));
            promoButtons(GetItLabel);
            promoClicks(PLACE::WeekIsOverReward, PLACE::WeekIsOverSkip);
            StartSkipReveal();
            break;
        }
        case S::BonusLevel:
            promoButtons(StartLabel);
            promoClicks(PLACE::BonusLevelReward, PLACE::BonusLevelSkip);
            StartSkipReveal();
            break;
        case S::UnlockMetageGameProduct:
        case S::UnlockMetageGameProductGiftBox:
            // The clicks come with the unlock step.
            promoButtons(GetItLabel);
            if (_defaultHeaderTitle)
                _defaultHeaderTitle->SetText(state == S::UnlockMetageGameProduct ? UnlockedTitle : GiftTitle);
            break;
        case S::None:
            break;
    }
}

// Builds a new room for each opening and waits for its closing event. A template that is missing
// or holds no room leads straight to `NormalEntry`, so the player is not left waiting for an event
// that cannot come.
void LevelCompleteUI::OpenChestRoom() {
    SetMetaGameButtonVisible(false);
    SetRouletteVisible(false);
    if (_rewardedButton) _rewardedButton->gameObject()->SetActive(false);
    // Dropped before the old room is destroyed, so that the old room cannot start `NormalEntry`
    // for the new one.
    _roomClosedSubscription.Reset();
    if (_chestRoomScreen) Engine::Destroy(_chestRoomScreen.Get());

    ChestRoom::IChestRoomScreen* room = nullptr;
    if (_chestRoomPrefab) {
        Engine::Transform* parent = _innerContent ? _innerContent->transform() : transform();
        if (Engine::GameObject* screen = Engine::Instantiate(*_chestRoomPrefab, parent)) {
            // The argument includes inactive children in the search, so a room that starts hidden
            // is found as well.
            room = screen->GetComponentInChildren<ChestRoom::IChestRoomScreen>(true);
            if (room)
                _chestRoomScreen = screen;
            else
                Engine::Destroy(screen);
        }
    }
    if (!room) {
        // Nothing to wait for: the screen goes on as if the room had closed.
        Engine::Debug::LogError("LevelCompleteUI: the chest-room template holds no chest-room screen");
        NormalEntry();
        return;
    }
    // The room gets its controller and coin panel before this screen begins to wait for it.
    room->SetGameController(_gameController.Get());
    room->Init(CoinPanel());
    _roomClosedSubscription = room->RoomClosed().Subscribe([this] {
        // One closing leads on once: a second event from the same room finds no subscriber.
        _roomClosedSubscription.Reset();
        NormalEntry();
    });
}

// --- buttons ------------------------------------------------------------------------------

void LevelCompleteUI::StartSkipReveal() {
    // Restarts the delay instead of adding a second timer; the entry and a promotion may both ask
    // for a reveal on the same screen.
    CancelSkipReveal();
    _skipRevealRoutine = MonoHelper::StartCoroutine(SkipRevealRoutine(this), "SkipRevealRoutine");
}

// Holds a checked reference because the shared runner can still be waiting when the view is
// destroyed.
Engine::Task<void> LevelCompleteUI::SkipRevealRoutine(Engine::Ref<LevelCompleteUI> self) {
    co_await Engine::WaitForSeconds(SkipRevealDelay);
    if (LevelCompleteUI* me = self.Get())
        if (me->_skipButton) me->_skipButton->gameObject()->SetActive(true);
}

// The gate in front of the button grants: the first caller of a step gets true, later ones false
// until a promotion or a new entry opens the next step. Winning it also disables both buttons and
// halts a visible roulette.
bool LevelCompleteUI::BeginGrant() {
    if (GrantStarted()) return false;
    // Set before `Halt` below. If the roulette reports its halt during that call,
    // `OnRouletteHalted` finds the grant taken and does not claim it for the roulette.
    _grantStarted = true;
    if (_rewardedButton) _rewardedButton->SetEnabled(false);
    if (_skipButton) _skipButton->SetEnabled(false);
    if (IsRouletteShown()) {
        Roulette->Halt();
        SetActive(StopButton.Get(), false);
    }
    return true;
}

void LevelCompleteUI::OnClaimClick() {
    // A second press while the first one's advertisement runs would pay again.
    if (!BeginGrant()) return;
    Game::Levels::LevelsManager* levels = LevelsManager();
    const int displayed = levels ? levels->CurrentLastLevel() : 0;
    // On level 1, without a level manager or with nothing to show, the base reward is paid at
    // once. From level 2 with an advertisement ready, `OnAdsCallback` pays it afterwards.
    if (displayed < 2 || !IsAdsReady(PLACE::LevelComplete)) {
        ClaimRewardLogic(PLACE::LevelComplete, true);
        return;
    }
    ShowAds(PLACE::LevelComplete);
}

void LevelCompleteUI::OnDoubleClick() {
    // Tests without taking the grant: if no advertisement is ready the step stays open, and the
    // player can still claim the base reward or press again.
    if (GrantStarted()) return;
    if (_skipButton) _skipButton->SetEnabled(false);
    if (!IsAdsReady(PLACE::MultiplyX2Coins)) {
        if (_skipButton) _skipButton->SetEnabled(true);
        return;
    }
    (void)BeginGrant();
    if (_analyticsManager) {
        _analyticsManager->CustomEvent("ButtonClick", 0,
                                       Analytics::AnalyticsParameters{{"ButtonType", "ChestWinPanelNoThanks"}});
        _analyticsManager->CustomEvent("Ads", 0, Analytics::AnalyticsParameters{{"ButtonType", "multiplyReward"}});
    }
    if (_rewardedButton) _rewardedButton->SetEnabled(false);
    ShowAds(PLACE::MultiplyX2Coins);
}

// With an advertisement ready, the reward waits for `OnAdsCallback`; otherwise the same method is
// called directly with a completed result, so both ways share one set of grants.
void LevelCompleteUI::OnPromoLevelRewardClicked(PLACE place) {
    // With nothing to watch the grant is at once, and a second press would pay again.
    if (!BeginGrant()) return;
    if (IsAdsReady(place)) {
        if (_rewardedButton) _rewardedButton->SetEnabled(false);
        if (_skipButton) _skipButton->SetEnabled(false);
        ShowAds(place);
        return;
    }
    // Nothing to watch: the promotion is granted as if it had been watched.
    OnAdsCallback({AdsShowState::Complete, true, place});
    if (_skipButton) _skipButton->SetEnabled(false);
}

// Declining may show an advertisement too. Its callback then takes the same two steps as the end
// of this method, so the way on is the same with or without one.
void LevelCompleteUI::OnPromoSkipLevelClickHandler(PLACE place) {
    if (!BeginGrant()) return;
    if (_rewardedButton) _rewardedButton->SetEnabled(false);
    if (_skipButton) _skipButton->SetEnabled(false);
    if (IsAdsReady(place)) {
        ShowAds(place);
        return;
    }
    // On level 2 the meta room opens even when the promotion is declined, and before the next
    // level is asked for.
    if (LevelNumber() == 2) OpenMetaGameRoom();
    NextLevel();
}

void LevelCompleteUI::ShowUnlockMetaElementPomo(LevelCompleteState state, PLACE rewardPlace, PLACE skipPlace) {
    // The state goes first because entering it clears the grant flags. In the other order the skip
    // below would be refused by `BeginGrant`, and the screen would stop here.
    _innerState->SetState(state);
    // With nothing to unlock the promotion counts as declined, and the player goes on without a
    // press.
    if (!_metaGameService || !_metaGameService->IsHaveAnyPromo()) {
        OnPromoSkipLevelClickHandler(skipPlace);
        return;
    }
    if (_rewardedButton) _rewardedButton->SetCallback([this, rewardPlace] { OnPromoLevelRewardClicked(rewardPlace); });
    if (_skipButton) _skipButton->SetCallback([this, skipPlace] { OnPromoSkipLevelClickHandler(skipPlace); });
    StartSkipReveal();
}

// --- grants -------------------------------------------------------------------------------

void LevelCompleteUI::SettleBaseReward() {
    // `OnEnter` stored the base reward as pending. Grants confirm it just before they add the
    // coins, so that it is not paid a second time at the next start.
    if (Game::Levels::LevelsManager* levels = LevelsManager())
        levels->ConfirmPending(Game::Levels::PendingProgress::LevelReward);
}

// Pays the base reward and lets its flight carry the screen on, or, with `claimDefaultReward`
// false, goes to the next level without coins. The second way fits a promotion, whose base reward
// was granted earlier.
void LevelCompleteUI::ClaimRewardLogic(PLACE place, bool claimDefaultReward) {
    SetMetaGameButtonVisible(false);
    if (_currencyManager && claimDefaultReward) {
        SettleBaseReward();
        if (_rewardedButton) _rewardedButton->SetEnabled(false);
        if (_skipButton) _skipButton->SetEnabled(false);
        _currencyManager->AddCurrency(CURRENCY::Coins, numCoinsReward, REASON::ProgressRewards, RewardedItemId, place);
        // Half as many icons as coins: 50 coins fly as 25. A reward of 1 gives none, and
        // `FlyCoins` then goes on at once.
        FlyCoins(numCoinsReward / 2);
        return;
    }
    // The meta room opens first, so that the next level waits for it to close.
    if (place == PLACE::UnlockMetaGameItemReward) OpenMetaGameRoom();
    NextLevel();
}

// The product replaces the base reward instead of adding to it: a base of 50 doubled pays 100 in
// one sum, which is why the pending base is settled here too.
void LevelCompleteUI::AddProgressRewardedCoins(PLACE place, int multiplier) {
    const int amount = RewardAmount(static_cast<long long>(multiplier) * numCoinsReward);
    SetAmountText(amount);
    SettleBaseReward();
    if (_currencyManager)
        _currencyManager->AddCurrency(CURRENCY::Coins, amount, REASON::ProgressRewards, RewardedItemId, place);
    SetMetaGameButtonVisible(false);
    FlyCoins(amount);
}

void LevelCompleteUI::FlyCoins(int count) {
    // Set before the test below, since `OnFlyComplete` ignores a call while this flag is clear,
    // including the direct one made when no icon can fly.
    _awaitingFly = true;
    Effects::FlyCoins::IFlyUIElementEffect* fly = _crossViewUI ? _crossViewUI->FlyUiElementEffect() : nullptr;
    if (!fly || count <= 0 || !fly->gameObject_()->activeInHierarchy()) {
        // No icon can fly: the screen goes on now.
        OnFlyComplete();
        return;
    }
    // A flight already under way refuses this one; its end carries the screen on.
    fly->StartFly(count, false);
}

void LevelCompleteUI::OnFlyElementComplete(int current, int total) {
    Game::Helpers::TapticPlatfrom::Light();
    // The counter follows the share of icons that have landed: 5 of 20 is 0.25. A total of zero
    // counts as finished and avoids a division by zero.
    if (CurrencyPanel* panel = CoinPanel())
        panel->UpdateFromFly(total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 1.0f);
}

void LevelCompleteUI::OnFlyComplete() {
    // Lets one end through per awaited flight; an end from elsewhere, or a repeated one, changes
    // nothing.
    if (!_awaitingFly) return;
    _awaitingFly = false;
    if (CurrencyPanel* panel = CoinPanel()) panel->UpdateFromFly(1.0f);
    // Taken and cleared before it is shown, because a promotion's own coins come back here. With
    // `WeekIsOver` the first flight opens the promotion and the second finds `Empty` and goes to
    // the next level.
    const PromoType promo = _openPromoType;
    _openPromoType = PromoType::Empty;
    switch (promo) {
        case PromoType::WeekIsOver:
            _innerState->SetState(LevelCompleteState::WeekIsOver);
            break;
        case PromoType::MetaGameElementUnlock:
            ShowUnlockMetaElementPomo(LevelCompleteState::UnlockMetageGameProduct, PLACE::UnlockMetaGameItemReward,
                                      PLACE::UnlockMetaGameItemSkip);
            break;
        case PromoType::BonusLevel:
            _innerState->SetState(LevelCompleteState::BonusLevel);
            break;
        case PromoType::MetaGameElementUnlockGiftBox:
            ShowUnlockMetaElementPomo(LevelCompleteState::UnlockMetageGameProductGiftBox,
                                      PLACE::UnlockMetaGameItemGiftBoxReward, PLACE::UnlockMetaGameItemGiftBoxSkip);
            break;
        case PromoType::Empty:
        case PromoType::JustLevelMoney:
            NextLevel();
            break;
    }
}

// --- advertisements -----------------------------------------------------------------------

void LevelCompleteUI::OnAdsCallback(const AdsCallbackResult& result) {
    AdsWrapperManager& ads = AdsWrapperManager::Instance();
    switch (result.Place) {
        case PLACE::LevelComplete:
            // The base reward belongs to the won level, so the advertisement's result is not
            // consulted.
            ClaimRewardLogic(PLACE::LevelComplete, true);
            break;
        case PLACE::MultiplyX2Coins:
            // An advertisement not watched to its end still pays the plain base reward; otherwise
            // the product is paid in its place.
            if (!result.Result)
                ClaimRewardLogic(PLACE::MultiplyX2Coins, true);
            else
                AddProgressRewardedCoins(PLACE::MultiplyX2Coins, _gameData ? _gameData->GetDefaultCoinsMultiplier()
                                                                           : ads.GetAdsReward(PLACE::MultiplyX2Coins));
            break;
        case PLACE::WeekIsOverReward:
            // Unlike the doubling above, a failed result pays nothing more here, because the base
            // reward was granted before the promotion opened.
            if (!result.Result)
                ClaimRewardLogic(PLACE::WeekIsOverReward, false);
            else
                AddProgressRewardedCoins(PLACE::WeekIsOverReward, _gameData ? _gameData->GetWeekIsOverRewardMultiplier()
                                                                            : ads.GetAdsReward(PLACE::WeekIsOverReward));
            break;
        case PLACE::UnlockMetaGameItemReward: {
            std::string id;
            if (auto* panel = _unlockElementReward.Get()) {
                id = panel->GetItemId();
                panel->ClaimRewardElement(nullptr);
            }
            OpenMetaGameRoom();
            if (_gameController) _gameController->UnlockMetaElement(id);
            NextLevel();
            break;
        }
        case PLACE::UnlockMetaGameItemGiftBoxReward: {
            // A reveal still waiting would bring the skip button back after it is hidden below,
            // while the box is being opened.
            CancelSkipReveal();
            if (_rewardedButton) _rewardedButton->gameObject()->SetActive(false);
            if (_skipButton) _skipButton->gameObject()->SetActive(false);
            // The panel calls back later, possibly after this view is gone. Until then the screen
            // stays as it is, and `NextLevel` follows from that callback.
            Engine::Ref<LevelCompleteUI> self = this;
            if (auto* panel = _unlockElementFrimGiftReward.Get())
                panel->ClaimRewardElement([self] {
                    if (LevelCompleteUI* me = self.Get()) me->NextLevel();
                });
            else
                NextLevel();
            break;
        }
        case PLACE::BonusLevelReward:
        // These places bring no coins; their callback just leads on, in the same way as
        // `OnPromoSkipLevelClickHandler` without an advertisement.
        case PLACE::BonusLevelSkip:
        case PLACE::UnlockMetaGameItemSkip:
        case PLACE::UnlockMetaGameItemGiftBoxSkip:
        case PLACE::WeekIsOverSkip:
            if (LevelNumber() == 2) OpenMetaGameRoom();
            NextLevel();
            break;
        default:
            break;
    }
}

// --- roulette -----------------------------------------------------------------------------

void LevelCompleteUI::OnRouletteStops(const std::string& id, int amount) {
    // The roulette's result is this step's grant, unless a button's grant came first.
    if (_grantStarted && !_grantByRoulette) return;
    _grantStarted = true;
    // Closes the step for the roulette as well: a second stop report now fails the test above.
    _grantByRoulette = false;
    if (_rewardedButton) _rewardedButton->SetEnabled(false);
    if (_skipButton) _skipButton->SetEnabled(false);
    // A gift's id decides before the amount does; the routine pays the base reward itself and
    // moves the screen on.
    if (!id.empty()) {
        _giftRoutine.Stop();
        _giftRoutine = StartCoroutine(GiftRoutine(id), "GiftRoutine");
        return;
    }
    if (amount <= 0) {
        // No advertisement, one not watched to its end, or a card worth nothing: a won level
        // still pays its base reward. As after any roulette, no promotion follows.
        _openPromoType = PromoType::Empty;
        ClaimRewardLogic(PLACE::LevelComplete, true);
        return;
    }
    _openPromoType = PromoType::Empty;
    SettleBaseReward();
    // The card is added to the base reward: a card of 30 with a base of 50 pays 80 in one sum, and
    // 15 icons fly.
    if (_currencyManager)
        _currencyManager->AddCurrency(CURRENCY::Coins, RewardAmount(static_cast<long long>(amount) + numCoinsReward),
                                      REASON::ProgressRewards, RouletteItemId,
                                      PLACE::LevelComplete);
    FlyCoins(amount / 2);
}

// Reserves the grant for the roulette before its result is known, so neither button can pay in
// between. `_grantByRoulette` is what later lets `OnRouletteStops` through.
void LevelCompleteUI::OnRouletteHalted() {
    if (_grantStarted) return;
    _grantStarted = true;
    _grantByRoulette = true;
    if (_rewardedButton) _rewardedButton->SetEnabled(false);
    if (_skipButton) _skipButton->SetEnabled(false);
}

// The id is taken by value, so the routine keeps its own copy across the waits below.
Engine::Task<void> LevelCompleteUI::GiftRoutine(std::string id) {
    // The won gift comes on top of the base reward, which is paid here before the first wait.
    SettleBaseReward();
    if (_currencyManager)
        _currencyManager->AddCurrency(CURRENCY::Coins, numCoinsReward, REASON::ProgressRewards, RouletteItemId,
                                      PLACE::LevelComplete);
    // No coins fly for a gift, so the counter is brought to its final value directly.
    if (CurrencyPanel* panel = CoinPanel()) panel->UpdateFromFly(1.0f);
    co_await Engine::NextFrame();
    // The gift is shown on the unlock panel and granted once, here; it is not granted again
    // as the meta room's promotion reward.
    if (auto* panel = _unlockElementReward.Get()) panel->ShowCustomRewardedItem(id);
    if (_metaGameService) _metaGameService->ClaimPromoRewardItem(id);
    // Leaves the gift on view for a while before the meta room opens.
    co_await Engine::WaitForSeconds(RouletteGiftDelay);
    if (_gameController)
        if (auto* room = _gameController->MetaRoom()) room->ResetAnyWindowOpened();
    OpenMetaGameRoom();
    // Follows the opening of the room and precedes `NextLevel`, the same order as after an unlock
    // promotion.
    if (_gameController) _gameController->UnlockMetaElement(id);
    NextLevel();
}

// --- the way on ---------------------------------------------------------------------------

void LevelCompleteUI::OpenMetaGameRoom() {
    if (_gameController) _gameController->OpenMetaGameRoom();
}

void LevelCompleteUI::NextLevel() {
    // One request per screen: a second tap on a gift box's OK would skip a level.
    if (_nextLevelAsked) return;
    // Set before the level change, so that a call arriving while it is under way is refused too.
    _nextLevelAsked = true;
    // Left without the base reward (a roulette that stopped on nothing): nothing is owed.
    SettleBaseReward();
    if (Game::Levels::LevelsManager* levels = LevelsManager())
        levels->NextLevel();
    else
        Engine::Debug::LogError("LevelCompleteUI: no level manager for the next level");
}

}  // namespace Tavrick::UI::States
