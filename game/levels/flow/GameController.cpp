/*
 * Drives the game loop between the level manager, the current level, the UI states, analytics and
 * the meta room. StartRoutine waits for the manager, prepares the first level and picks the
 * opening screen. A click on start activates the level and listens for its outcome; a win or a
 * failure sets the UI state, and OnUIStateChanged reports it. RestartLevel and NextLevel first
 * drop a pending win and the level listeners, then deactivate the level and prepare the next
 * attempt. _currentLevelId and _levelTime are shared by these steps, so they must be set before
 * the state changes.
 */
#include "game/levels/flow/GameController.h"

#include <charconv>
#include <cmath>
#include <exception>

#include "analytics/outlets/GameAnalyticsHelper.h"
#include "analytics/service/AnalyticProjectEventKeys.h"
#include "analytics/service/AnalyticsEvents.h"
#include "content/sound/SoundsManager.h"
#include "economy/items/LootDropTable.h"
#include "economy/metaroom/IGameMetaRoomService.h"
#include "economy/metaroom/MetaRoomController.h"
#include "economy/metaroom/cats/MoveCat.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "framework/config/GameSettings.h"
#include "framework/extensions/ShowHide.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/data/GameConstants.h"
#include "game/levels/overlay/TapToPlay1.h"
#include "game/levels/progression/ILevelController.h"
#include "game/levels/progression/LevelsManager.h"
#include "game/levels/states/CrossViewUI.h"
#include "game/levels/states/InGameUI.h"
#include "game/levels/states/LevelFailedUI.h"
#include "game/levels/states/MainUIStatesController.h"
#include "platform/Haptics.h"
#include "ui/effects/Confetti.h"
#include "ui/widgets/ButtonIndicator.h"
#include "ui/widgets/CustomButton.h"

namespace Tavrick {

namespace {

using Analytics::AnalyticProjectEventKeys;
using Analytics::AnalyticsEvents;
using Helpers::GameAnalyticsHelper;
using UI::States::MainUIState;

// The start, failed and complete events pass this same text. It is part of the data sent, so a
// changed text no longer matches events already recorded.
constexpr const char* kProgression = "Level_Porgress";

/// Seconds as invariant decimal text: the shortest fixed form that reads back as the same float.
std::string InvariantSeconds(float seconds) {
    // Fixed notation of a float needs at most about fifty characters, for the tiniest values, so
    // 64 are enough.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed);
    if (result.ec != std::errc()) return "0";
    // std::to_chars writes no terminating zero, so the end pointer must give the length.
    return std::string(buffer, result.ptr);
}

int RoundedSeconds(float seconds) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(static_cast<double>(seconds));
    // Written as a negated range test so that NaN, which fails both comparisons, also yields 0.
    // The bounds keep the cast within int.
    if (!(rounded > -2e9 && rounded < 2e9)) return 0;
    return static_cast<int>(rounded);
}

}  // namespace

Game::MetaRoom::MetaRoomController* GameController::MetaRoom() const { return _metaGameController.Get(); }

bool GameController::IsMetaRoomOpen() const {
    const Game::MetaRoom::MetaRoomController* room = MetaRoom();
    // The cast is there because State() cannot be called on a const room; the state is just read.
    // A missing room counts as closed.
    return room && const_cast<Game::MetaRoom::MetaRoomController*>(room)->State().CurrentState() !=
                       Game::MetaRoom::MetaRoomUIStates::None;
}

ILevelController* GameController::CurrentLevel() const { return _currentLevel.Get(); }

// The order matters: services are resolved before _keyDrop reads the save service, and settings
// are loaded before the sound manager takes its flags. Those flags mean muted, hence the negation.
void GameController::Awake() {
    ServiceLocator::ResolveServicesInComponent(this);
    GameSettings& settings = GameSettings::Instance();
    settings.LoadSettings();
    Engine::AudioListener::volume = GameConstants::Instance().GlobalAudioVolume();
    _keyDrop.Load(Saves.Get());
    Managers::Sound::SoundsManager::Initialize(!settings.SfxOn(), !settings.MusicOn());
}

void GameController::OnEnable() {
    // Cleared first, so enabling the object again cannot leave two handlers on one event. The
    // level and start-button subscriptions are held separately: they outlast a disable and end in
    // OnDestroy.
    _subscriptions.Clear();
    _subscriptions += GameSettings::Instance().OnSettingsSaved.Subscribe([this] { ApplySettings(); });
    if (Game::MetaRoom::MetaRoomController* room = MetaRoom()) {
        _subscriptions += room->OnNewRoomElementsCanBuy.Subscribe([this](bool exist) { OnNewRoomElementsExistHandler(exist); });
        _subscriptions += room->OnMetaGameActivated.Subscribe([this](bool opened) { OnMetaGameActivatedHandler(opened); });
    }
    if (Game::Levels::LevelsManager* levels = _levelsManager.Get()) {
        _subscriptions += levels->OnLevelLoaded.Subscribe([this] { LoadLevel(); });
        _subscriptions += levels->OnLevelRestart.Subscribe([this] { RestartLevel(); });
        _subscriptions += levels->OnNextLevel.Subscribe([this] { NextLevel(); });
    }
    if (UI::States::MainUIStatesController* states = _mainUiStates.Get())
        _subscriptions += states->OnStateChanged.Subscribe([this] { OnUIStateChanged(); });
}

void GameController::OnDisable() { _subscriptions.Clear(); }

void GameController::OnDestroy() {
    _startLevelSubscription.Reset();
    StopListeningToLevel();
}

void GameController::Start() { StartCoroutine(StartRoutine(), "StartRoutine"); }

Engine::Task<void> GameController::StartRoutine() {
    // The manager loads when it is created; a scene without one has nothing to play.
    while (_levelsManager && !_levelsManager->IsLoaded()) co_await Engine::NextFrame();
    Game::Levels::LevelsManager* levels = _levelsManager.Get();
    if (!levels) {
        Engine::Debug::LogWarning("GameController: no level manager; nothing to play", this);
        co_return;
    }
    _metaGameOpenedOnce = Engine::PlayerPrefs::GetInt(MetaRoomOpenPrefKey, 0) != 0;

    if (UI::States::MainUIStatesController* states = _mainUiStates.Get()) {
        _inGameUI = states->GetViewState<UI::States::InGameUI>();
        _LevelFailedUI = states->GetViewState<UI::States::LevelFailedUI>();
        _levelCompleteUI = states->GetViewState(MainUIState::LevelComplete);
    }
    if (UI::States::InGameUI* inGame = _inGameUI.Get())
        _startLevelSubscription = inGame->OnStartLevelClick.Subscribe([this] { StartLevel(); });
    TakeCrossView();
    if (UI::States::CrossViewUI* cross = _crossViewUI.Get())
        if (UI::CustomButton::CustomIndicatorButton* button = cross->OpenMetaGameButton()) {
            button->SetCallback([this] { OpenMetaGameRoom(); });
            // Stays hidden until ShowMetaGameButton decides otherwise on a later state change.
            button->gameObject()->SetActive(false);
        }

    _currentLevel = levels->GetLevel();
    ILevelController* level = _currentLevel.Get();
    if (!level) {
        Engine::Debug::LogWarning("GameController: no level object; nothing to play", this);
        co_return;
    }
    _currentLevelId = levels->CurrentLastLevel();
    // Seeding comes before FirstRun, so whatever the level draws while preparing starts from its
    // own sequence.
    SeedLevelDraws(_currentLevelId, kLevelPlayDraws);
    level->FirstRun();
    ShowHideCity(false);
    ApplySettings();
    co_await Engine::NextFrame();
    // A run stopped on a level-complete screen left it unfinished: the screen comes again, with
    // what it grants, before the next level is played; without a screen its reward is paid.
    if (const int unfinished = levels->UnfinishedScreenLevel(); unfinished > 0) {
        if (_levelCompleteUI) {
            // If the last run stopped on the screen of level 7, the id becomes 7 and the draws are
            // seeded as LevelCompleteRoutine would seed them, so the screen starts from the same
            // random sequence as before. The id must be set before the state, because the state
            // handler records and reports that level.
            _currentLevelId = unfinished;
            SeedLevelDraws(unfinished, kLevelCompleteDraws);
            SetUiState(MainUIState::LevelComplete);
            co_return;
        }
        levels->SettleUnfinishedScreen();
    }
    SetUiState(MainUIState::InGame);
}

// Callers use this right before they need the view, since it may not have been found earlier. Once
// found it is kept, and callers must still allow for null.
void GameController::TakeCrossView() {
    if (_crossViewUI) return;
    if (UI::States::MainUIStatesController* states = _mainUiStates.Get())
        _crossViewUI = states->GetCrossViewState<UI::States::CrossViewUI>();
}

// Turns a version such as 1.4.2 into 1_4_2. The text is built on the first call and then returned
// by reference.
const std::string& GameController::AppVersionKey() {
    if (!_appVersionKnown) {
        _appVersion = Engine::Application::version();
        for (char& c : _appVersion)
            if (c == '.') c = '_';
        _appVersionKnown = true;
    }
    return _appVersion;
}

// Uses the id at the time of the call, so _currentLevelId has to be up to date first.
std::string GameController::LevelEventKey() const {
    return Analytics::KeyOf(AnalyticsEvents::tk_level_) + std::to_string(_currentLevelId);
}

bool GameController::CanSendGADesignEvent() const {
    const Game::Levels::LevelsManager* levels = _levelsManager.Get();
    const int total = levels ? levels->TotalLevels() : 0;
    const IGameData* data = _gameData.Get();
    const long long multiplier = data ? data->GetCycleMultiplierForGADesignEvents() : 20;
    // With 50 levels and the default multiplier of 20, level 1000 still sends and level 1001 does
    // not. The product is formed in long long so that it cannot overflow int. Without a manager
    // the total is 0 and no level from 1 up sends.
    return static_cast<long long>(total) * multiplier >= _currentLevelId;
}

MainUIState GameController::UiState() const {
    const UI::States::MainUIStatesController* states = _mainUiStates.Get();
    return states ? states->CurrentState() : MainUIState::None;
}

void GameController::SetUiState(MainUIState state) {
    if (UI::States::MainUIStatesController* states = _mainUiStates.Get()) states->SetState(state);
}

void GameController::ReloadUiState(MainUIState state) {
    if (UI::States::MainUIStatesController* states = _mainUiStates.Get()) states->ReloadState(state);
}

void GameController::StartLevel() { OnStartNewLevel(); }

void GameController::OnStartNewLevel() {
    ILevelController* level = _currentLevel.Get();
    Game::Levels::LevelsManager* levels = _levelsManager.Get();
    if (!level || !levels) return;
    // Refreshed before anything else, because the event key, the sending limit and the key drop
    // below depend on it. After a resumed completion screen it still names the earlier level.
    _currentLevelId = levels->CurrentLastLevel();
    const std::string key = LevelEventKey();
    if (Analytics::IAnalyticsManager* analytics = _analyticsManager.Get()) {
        Analytics::AnalyticsParameters parameters = Analytics::AnalyticsParameters::object();
        parameters["stage"] = std::to_string(level->CurrentStage());
        parameters["level"] = std::to_string(_currentLevelId);
        parameters["subLevel"] = std::to_string(level->SubLevel());
        analytics->CustomEvent(Analytics::KeyOf(AnalyticsEvents::tk_level_started), _currentLevelId, parameters);
    }
    GameAnalyticsHelper::ProgressionEventStart(key, kProgression, "", 0);
    GameAnalyticsHelper::DesignEvent([this] { return CanSendGADesignEvent(); },
                                     {AppVersionKey(), Analytics::KeyOf(AnalyticsEvents::tk_level_started), key});

    ShowHideCity(false);
    level->Activate();
    // During an attempt _levelTime holds the start time; when the level ends it is replaced by the
    // duration. A start at 120 and an end at 165.5 leave 45.5 seconds. It uses real time, so a
    // changed time scale does not affect it.
    _levelTime = static_cast<float>(Engine::Time::realtimeSinceStartup);
    TakeCrossView();
    if (UI::States::CrossViewUI* cross = _crossViewUI.Get()) SetShown(cross->OpenMetaGameButton(), false);

    ListenToLevel(*level);
    if (UI::States::InGameUI* inGame = _inGameUI.Get()) SetShown(inGame->SkipLevelButton(), true);

    _keyCollectedSubscription.Reset();
    // Keys are enabled on levels that implement the drop interface, and then just when _keyDrop
    // permits this level and the room service has a promo. The old subscription is reset first, so
    // a level without keys does not keep the previous listener.
    if (auto* drop = dynamic_cast<IChestRoomDropKey*>(level)) {
        Services::IGameMetaRoomService* rooms = _metaGameService.Get();
        if (_keyDrop.CanDropOn(_currentLevelId) && rooms && rooms->IsHaveAnyPromo()) {
            drop->EnableDropKeys();
            _keyCollectedSubscription =
                drop->OnKeyCollected().Subscribe([this](Engine::GameObject*) { OnChestRoomKeyCollectedHandler(); });
        }
    }
}

void GameController::ListenToLevel(ILevelController& level) {
    // One listener of each kind: a listener left from an ended attempt is replaced.
    _levelCompleteSubscription = level.OnLevelComplete().Subscribe([this] { OnLevelComplete(); });
    _levelFailedSubscription = level.OnLevelFailed().Subscribe([this] { OnLevelFailedHandler(); });
}

// Called as soon as an attempt ends or is abandoned, so one attempt gives one outcome: a failure
// raised after a win no longer reaches this controller.
void GameController::StopListeningToLevel() {
    _levelCompleteSubscription.Reset();
    _levelFailedSubscription.Reset();
    _keyCollectedSubscription.Reset();
}

// The same level and part give the same starting point on every attempt. Play and completion are
// separate parts, so the number of draws made during play cannot shift what the completion screen
// draws.
void GameController::SeedLevelDraws(int level, int part) {
    Engine::Random::InitStateFor(level, part);
    // The loot tables (the chest room's draw) keep generators of their own: reseeded from it.
    for (Items::LootDropTable* table : Engine::FindObjectsOfType<Items::LootDropTable>(true))
        table->SetupSeed(Engine::Random::Range(0, 0x7fffffff));
}

void GameController::CancelPendingWin() {
    // A win can be pending in two ways: a coroutine is still running, or CatRoutine has ended and
    // its view is waiting for the player. Testing the coroutine alone would miss the second.
    if (!_pendingWin.IsRunning() && !(GetCatView && GetCatView->activeSelf())) return;
    _pendingWin.Stop();
    _pendingWin = {};
    SetShown(GetCatView.Get(), false);
}

void GameController::OnChestRoomKeyCollectedHandler() {
    ChestRoom::IChestRoomService* chest = _chestRoomService.Get();
    // While a chest can already be opened, a further key is neither reported, counted nor marked.
    if (!chest || chest->CanOpenChestNow()) return;
    if (Analytics::IAnalyticsManager* analytics = _analyticsManager.Get()) {
        Analytics::AnalyticsParameters parameters = Analytics::AnalyticsParameters::object();
        parameters["level"] = _currentLevelId;
        // Sent before CollectKey, so the count reported does not include the key just picked up.
        analytics->CustomEvent(Analytics::KeyOf(AnalyticProjectEventKeys::tk_chest_room_collect_key),
                               chest->CurrentCollectedKeys(), parameters);
    }
    // The key and the mark that this level gave it, in one write, before the next frame: a stop
    // can lose neither one without the other.
    chest->CollectKey(true);
    _keyDrop.Collected(_currentLevelId);
    if (Saves::ISaveService* saves = Saves.Get()) saves->Save(true);
}

void GameController::OnLevelFailedHandler() {
    StopListeningToLevel();
    // Turned into a duration before the state is set, because the state handler sends it with the
    // failure events.
    _levelTime = static_cast<float>(Engine::Time::realtimeSinceStartup) - _levelTime;
    SetUiState(MainUIState::LevelFailed);
}

void GameController::OnLevelComplete() {
    StopListeningToLevel();
    if (UI::States::InGameUI* inGame = _inGameUI.Get()) inGame->DecideAttempt();
    _levelTime = static_cast<float>(Engine::Time::realtimeSinceStartup) - _levelTime;
    CancelPendingWin();
    // Level 2 plays the cat scene before its completion screen, and the win stays pending until
    // AfterGetCat. Other levels go straight on.
    if (_currentLevelId == 2) {
        _pendingWin = StartCoroutine(CatRoutine(), "CatRoutine");
        return;
    }
    AfterGetCat(false);
}

Engine::Task<void> GameController::CatRoutine() {
    if (Game::MetaRoom::MoveCat* cat = Cat.Get()) cat->StartMove();
    co_await Engine::WaitForSeconds(6.0);
    if (Engine::GameObject* view = GetCatView.Get()) {
        view->SetActive(true);
        co_return;
    }
    // Without the view nobody could press its button: the win goes on by itself.
    Engine::Debug::LogWarning("GameController: no get-cat view; the win goes on", this);
    // Awaited inside this coroutine, so _pendingWin still covers it and CancelPendingWin can stop
    // it.
    co_await LevelCompleteRoutine();
}

// Either value of the argument leads on to the completion screen. The old coroutine is stopped
// first, so a second call restarts the delay instead of opening the screen twice.
void GameController::AfterGetCat(bool IsCatGetted) {
    (void)IsCatGetted;
    _pendingWin.Stop();
    SetShown(GetCatView.Get(), false);
    _pendingWin = StartCoroutine(LevelCompleteRoutine(), "LevelCompleteRoutine");
}

Engine::Task<void> GameController::LevelCompleteRoutine() {
    SetShown(GetCatView.Get(), false);
    // An exception from the effect is logged and goes no further, because the player must still
    // reach the completion screen.
    try {
        if (Effects::BaseConfettiController* confetti = _confettiController.Get()) confetti->StartConfetti();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("Exception for Confetti controller ") + e.what(), this);
    }
    // The delay is unscaled, so it also passes while the time scale is 0.
    co_await Engine::WaitForSecondsUnscaled(GameConstants::Instance().LevelCompleteDelay());
    // The screen's draws (roulette, chest prizes, gift contents) are the completed level's own.
    SeedLevelDraws(_currentLevelId, kLevelCompleteDraws);
    SetUiState(MainUIState::LevelComplete);
}

// Runs on every change of UI state. Failure and completion send their events here and not in the
// level handlers, so a completion screen resumed at startup goes through the same path. Other
// states just refresh the meta room button.
void GameController::OnUIStateChanged() {
    const MainUIState state = UiState();
    ILevelController* level = _currentLevel.Get();
    const std::string key = LevelEventKey();
    if (state == MainUIState::LevelFailed) {
        if (Analytics::IAnalyticsManager* analytics = _analyticsManager.Get()) {
            Analytics::AnalyticsParameters parameters = Analytics::AnalyticsParameters::object();
            parameters["stage"] = std::to_string(level ? level->CurrentStage() : 0);
            parameters["level"] = std::to_string(_currentLevelId);
            parameters["subLevel"] = std::to_string(level ? level->SubLevel() : 0);
            parameters["playTime"] = InvariantSeconds(_levelTime);
            analytics->CustomEvent(Analytics::KeyOf(AnalyticsEvents::tk_level_failed), _currentLevelId, parameters);
        }
        GameAnalyticsHelper::ProgressionEventFailed(key, kProgression, "", RoundedSeconds(_levelTime));
        GameAnalyticsHelper::DesignEvent([this] { return CanSendGADesignEvent(); },
                                         {AppVersionKey(), Analytics::KeyOf(AnalyticsEvents::tk_level_failed), key});
    } else if (state == MainUIState::LevelComplete) {
        // The screen records the completion as it opens (with its base reward); this covers a
        // scene without it.
        if (Game::Levels::LevelsManager* levels = _levelsManager.Get()) levels->RecordLevelComplete(_currentLevelId, 0);
        if (ChestRoom::IChestRoomService* chest = _chestRoomService.Get()) chest->CacheData();
        if (Analytics::IAnalyticsManager* analytics = _analyticsManager.Get()) {
            Analytics::AnalyticsParameters parameters = Analytics::AnalyticsParameters::object();
            parameters["stage"] = std::to_string(level ? level->CurrentStage() : 0);
            parameters["level"] = std::to_string(_currentLevelId);
            parameters["subLevel"] = level ? level->SubLevel() : 0;
            parameters["playTime"] = InvariantSeconds(_levelTime);
            analytics->CustomEvent(Analytics::KeyOf(AnalyticsEvents::tk_level_completed), _currentLevelId,
                                   parameters);
        }
        GameAnalyticsHelper::ProgressionEventComplete(key, kProgression, "", RoundedSeconds(_levelTime));
        GameAnalyticsHelper::DesignEvent(
            [this] { return CanSendGADesignEvent(); },
            {AppVersionKey(), Analytics::KeyOf(AnalyticsEvents::tk_level_completed), key});
    }
    ShowMetaGameButton();
}

// The pending win goes first, or it could open the completion screen over the new attempt. The
// restart is reported before Deactivate, so stage and sublevel are those of the attempt being
// left. FirstRun just prepares the level; play begins with the next start click.
void GameController::RestartLevel() {
    CancelPendingWin();
    StopListeningToLevel();
    ILevelController* level = _currentLevel.Get();
    if (Analytics::IAnalyticsManager* analytics = _analyticsManager.Get()) {
        Analytics::AnalyticsParameters parameters = Analytics::AnalyticsParameters::object();
        parameters["stage"] = std::to_string(level ? level->CurrentStage() : 0);
        parameters["level"] = std::to_string(_currentLevelId);
        parameters["subLevel"] = std::to_string(level ? level->SubLevel() : 0);
        analytics->CustomEvent(Analytics::KeyOf(AnalyticProjectEventKeys::tk_level_restart), _currentLevelId,
                               parameters);
    }
    GameAnalyticsHelper::DesignEvent(
        [this] { return CanSendGADesignEvent(); },
        {AppVersionKey(), Analytics::KeyOf(AnalyticProjectEventKeys::tk_level_restart), LevelEventKey()});
    if (!level) return;
    level->Deactivate();
    _levelTime = static_cast<float>(Engine::Time::realtimeSinceStartup);
    ReloadUiState(MainUIState::InGame);
    // The same seed as for the first attempt, so a retry starts from the same draws.
    SeedLevelDraws(_currentLevelId, kLevelPlayDraws);
    level->FirstRun();
    ShowHideCity(false);
}

void GameController::LoadLevel() { NextLevel(); }

void GameController::NextLevel() {
    CancelPendingWin();
    StopListeningToLevel();
    // The old level is deactivated before the manager is asked for the next one, since the
    // reference is overwritten right after.
    if (ILevelController* level = _currentLevel.Get()) level->Deactivate();
    Game::Levels::LevelsManager* levels = _levelsManager.Get();
    _currentLevel = levels ? levels->GetLevel() : nullptr;
    ILevelController* level = _currentLevel.Get();
    if (!level) {
        Engine::Debug::LogWarning("GameController: no level object for the next level; nothing to play", this);
        return;
    }
    // Takes the number from the manager, because _currentLevelId still names the level just left;
    // OnStartNewLevel updates it later.
    SeedLevelDraws(levels ? levels->CurrentLastLevel() : _currentLevelId, kLevelPlayDraws);
    level->FirstRun();
    ShowHideCity(false);
    // When InGame is already showing, its view is reloaded for the new level instead of being set
    // again.
    if (UiState() == MainUIState::InGame)
        ReloadUiState(MainUIState::InGame);
    else
        SetUiState(MainUIState::InGame);
}

// The city belongs to Main and Bonus levels; without a level it is hidden. forceHide overrides the
// level type, which the open meta room relies on.
void GameController::ShowHideCity(bool forceHide) {
    Engine::GameObject* city = _cityContainer.Get();
    if (!city) return;
    const ILevelController* level = _currentLevel.Get();
    const bool cityLevel = level && (level->LevelType() == LevelType::Main || level->LevelType() == LevelType::Bonus);
    city->SetActive(cityLevel && !forceHide);
}

void GameController::OnMetaGameActivatedHandler(bool opened) {
    TakeCrossView();
    UI::States::CrossViewUI* cross = _crossViewUI.Get();
    UI::States::InGameUI* inGame = _inGameUI.Get();
    UI::States::LevelFailedUI* failed = _LevelFailedUI.Get();
    UI::States::UIViewState* complete = _levelCompleteUI.Get();
    Game::Levels::LevelsManager* levels = _levelsManager.Get();
    const MainUIState state = UiState();
    const bool levelEnd = state == MainUIState::LevelComplete || state == MainUIState::LevelFailed;
    // Opening hides the light, the level, the panels and the city so that the room has the screen
    // to itself. The room button is not touched here; OpenMetaGameRoom hides it.
    if (opened) {
        SetShown(_mainLight.Get(), false);
        if (levels) levels->HideCurrentLevel();
        if (cross) {
            cross->HideBackGround();
            SetShown(cross->LevelsPanel(), false);
        }
        if (inGame) SetShown(inGame->SkipLevelButton(), false);
        if (failed) SetShown(failed->InnerContent(), false);
        if (complete) SetShown(complete->InnerContent(), false);
        ShowHideCity(true);
        return;
    }
    if (cross) {
        // The rest comes back on closing, but the background returns just on an end-of-level
        // screen and the keys panel just during play.
        if (levelEnd) cross->ShowBackground();
        SetShown(cross->OpenMetaGameButton(), true);
        SetShown(cross->LevelsPanel(), true);
        SetShown(cross->_keysPanel.Get(), state == MainUIState::InGame);
    }
    if (inGame) inGame->SetSkipShown(true);
    if (failed) SetShown(failed->InnerContent(), true);
    if (complete) SetShown(complete->InnerContent(), true);
    if (levels) levels->ShowCurrentLevel();
    ShowHideCity(false);
    if (levelEnd)
        if (Helpers::TapToPlay1* overlay = Helpers::TapToPlay1::Instance()) overlay->Hide(true);
    SetShown(_mainLight.Get(), true);
    // Comes last, because the button was switched on above regardless of the rules and this call
    // settles whether it may stay.
    ShowMetaGameButton();
}

void GameController::ShowMetaGameButton() {
    TakeCrossView();
    UI::States::CrossViewUI* cross = _crossViewUI.Get();
    UI::CustomButton::CustomIndicatorButton* button = cross ? cross->OpenMetaGameButton() : nullptr;
    if (!button) return;
    const MainUIState state = UiState();
    bool visible = false;
    // Both cases need level 3 or higher and a room. Away from the completion screen the overlay
    // must also report IsFirstTap, the room must be closed and the level not failed. On the
    // completion screen its view has the say, and a missing view does not hide the button. So
    // level 2 never shows it, and level 3 does after a win if the view agrees.
    if (state != MainUIState::LevelComplete) {
        const Helpers::TapToPlay1* overlay = Helpers::TapToPlay1::Instance();
        Game::MetaRoom::MetaRoomController* room = MetaRoom();
        visible = overlay && overlay->IsFirstTap() && _currentLevelId >= 3 && room &&
                  room->State().CurrentState() == Game::MetaRoom::MetaRoomUIStates::None &&
                  state != MainUIState::LevelFailed;
    } else {
        const UI::States::UIViewState* complete = _levelCompleteUI.Get();
        visible = _currentLevelId >= 3 && MetaRoom() && (!complete || complete->CanShowMetaGameButton());
    }
    button->gameObject()->SetActive(visible);
}

// Changes the mark on the button, not its visibility. Without a view, button or indicator the news
// is dropped.
void GameController::OnNewRoomElementsExistHandler(bool exist) {
    TakeCrossView();
    UI::States::CrossViewUI* cross = _crossViewUI.Get();
    UI::CustomButton::CustomIndicatorButton* button = cross ? cross->OpenMetaGameButton() : nullptr;
    if (UI::ButtonIndicator* indicator = button ? button->Indicator() : nullptr)
        indicator->SetState(exist ? UI::IndicatorState::Active : UI::IndicatorState::Empty);
}

void GameController::OpenMetaGameRoom() {
    Game::MetaRoom::MetaRoomController* room = MetaRoom();
    if (!room) {
        Engine::Debug::LogWarning("GameController: no meta room in the scene", this);
        return;
    }
    // The room is told whether this is its first opening, so the call must come before the flag is
    // set. The flag is kept in PlayerPrefs and read back in StartRoutine, so it holds across runs.
    room->OpenMetaGame(!_metaGameOpenedOnce);
    if (!_metaGameOpenedOnce) {
        _metaGameOpenedOnce = true;
        Engine::PlayerPrefs::SetInt(MetaRoomOpenPrefKey, 1);
    }
    TakeCrossView();
    if (UI::States::CrossViewUI* cross = _crossViewUI.Get()) {
        // OnMetaGameActivatedHandler brings these back, where the state allows, when the room
        // closes.
        SetShown(cross->OpenMetaGameButton(), false);
        SetShown(cross->_keysPanel.Get(), false);
    }
}

void GameController::UnlockMetaElement(const std::string& id) {
    if (Game::MetaRoom::MetaRoomController* room = MetaRoom()) room->UnlockElement(id);
}

// Runs once at startup and again after each save of the settings. The sound call takes a mute
// flag, so it is negated; the haptics call takes an on flag and is not.
void GameController::ApplySettings() {
    const GameSettings& settings = GameSettings::Instance();
    Managers::Sound::SoundsManager::SetMuteSfx(!settings.SfxOn());
    Platform::Haptics::SetHapticsOn(settings.TapticOn());
}

}  // namespace Tavrick
