/*
 * Runs the bomb counter and the revive popup of the shooter. When a check finds no bombs left, the
 * popup opens and a countdown starts, which can end in three ways. Running out or declining
 * refills the bombs and restarts the sublevel, while a rewarded advertisement refills them without
 * a restart. All three return to the SHOOTING state through ChangeUIState, and the button handlers
 * stop the countdown first so that it cannot act a second time.
 */
#include "game/sublevels/shooter/ShooterUIManager.h"

#include <cmath>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsWrapperManager.h"
#include "framework/config/Constants.h"
#include "framework/extensions/ShowHide.h"
#include "game/sublevels/shooter/LevelShooterController.h"

namespace Tavrick::Sublevels {

void ShooterUIManager::Start() { ServiceLocator::ResolveServicesInComponent(this); }

void ShooterUIManager::OnDisable() { _declineDelay.Stop(); }

void ShooterUIManager::InitShooterUIManager() {
    bombsNumber = initialBombsNumber;
    ShowBombsUI();
    SetShown(_popupRevive, false);
    _reviveTimer.Stop();
    ShowTutorialText(true);
    SetShown(_panelBombs, true);
    SetShown(_buttonNoThanks, false);
    // A delay left from an earlier call is dropped, or it would show the button too early in this
    // round.
    _declineDelay.Stop();
    if (isActiveAndEnabled()) _declineDelay = StartCoroutine(ShowDeclineButtonAfterDelay(), "ShowDeclineButton");
}

Engine::Task<void> ShooterUIManager::ShowDeclineButtonAfterDelay() {
    co_await Engine::WaitForSeconds(DeclineButtonDelay);
    SetShown(_buttonNoThanks, true);
}

void ShooterUIManager::ShowBombsUI() {
    // Hiding every icon before showing the first few lets the same code serve a falling count and
    // a refill. With 4 of 5 bombs left, icons 0 to 3 come back on.
    for (const auto& icon : _filledBombsImages) SetShown(icon, false);
    // Bounds the loop by the icons that exist: 3 icons for 5 bombs show 3 and log a warning.
    const int shown = std::min<int>(bombsNumber, static_cast<int>(_filledBombsImages.size()));
    if (shown < bombsNumber)
        Engine::Debug::LogWarning("[ShooterUIManager] " + std::to_string(_filledBombsImages.size()) +
                                  " bomb icons for " + std::to_string(bombsNumber) + " bombs");
    for (int i = 0; i < shown; ++i) SetShown(_filledBombsImages[i], true);
}

// Does not open the popup itself when the last bomb goes; that waits for a call to
// CheckIfLevelFailed.
bool ShooterUIManager::DecrementBombsCounter() {
    if (bombsNumber <= 0) {
        bombsNumber = 0;
        return false;
    }
    --bombsNumber;
    ShowBombsUI();
    return true;
}

void ShooterUIManager::CheckIfLevelFailed() {
    if (bombsNumber == 0) ChangeUIState(UIState::REVIVE);
}

void ShooterUIManager::ChangeUIState(UIState state) {
    Engine::Debug::Log("ChangeUIState " + EnumToString(state));
    _currentUiState = state;
    if (state == UIState::REVIVE) {
        SetShown(_popupRevive, true);
        SetShown(_panelBombs, false);
        // Stops a countdown that may still be running, so that two never count at once and restart
        // the sublevel twice.
        _reviveTimer.Stop();
        _reviveTimer = StartCoroutine(ReviveTimerEnumerator(), "ReviveTimerEnumerator");
        // The routine first changes the fill after a frame end, so the full circle is set here.
        if (Engine::Image* image = _timerImage.Get()) image->SetFillAmount(1.0f);
    } else {
        // The countdown is not stopped in this branch; the button handlers do that before they get
        // here, and the routine itself arrives when it has finished.
        SetShown(_popupRevive, false);
        SetShown(_panelBombs, true);
    }
}

Engine::Task<void> ShooterUIManager::ReviveTimerEnumerator() {
    float left = ReviveSeconds;
    while (left > 0) {
        co_await Engine::EndOfFrame();
        left -= Engine::Time::deltaTime;
        // With 2.5 of the 5 seconds left the fill is 0.5 and the text reads 2. The last frame can
        // take the time below zero, which the text clamps to 0.
        if (Engine::Image* image = _timerImage.Get()) image->SetFillAmount(left / ReviveSeconds);
        // Whole seconds, halves to the even neighbour.
        if (Engine::Text* text = _timerText.Get())
            text->SetText(std::to_string(static_cast<int>(std::nearbyint(std::max(left, 0.0f)))));
    }
    if (Engine::Text* text = _timerText.Get()) text->SetText("0");
    // Running out has the same outcome as ListenerButtonNo.
    ResetBombs();
    ChangeUIState(UIState::SHOOTING);
    if (LevelShooterController* controller = _levelShooterController.Get()) controller->RestartSublevel();
}

void ShooterUIManager::ResetBombs() {
    Engine::Debug::Log("[ShooterUIManager] ResetBombs()");
    bombsNumber = initialBombsNumber;
    ShowBombsUI();
}

void ShooterUIManager::ShowTutorialText(bool show) { SetShown(_tutorialText, show); }

void ShooterUIManager::HidePanelBombs() { SetShown(_panelBombs, false); }

void ShooterUIManager::ListenerButtonRewarded() {
    auto& ads = Wrappers::AdsWrapperManager::Instance();
    Engine::Ref<ShooterUIManager> self(this);
    auto callback = [self](Wrappers::AdsCallbackResult result) {
        if (ShooterUIManager* ui = self.Get()) ui->OnAdsCallback(result);
    };
    if (ads.IsAnyAdsReady(PLACE::ShootingContinue)) {
        // The countdown must not run out behind the advertisement and restart the sublevel. When
        // no advertisement is ready outside the editor, nothing is stopped and the countdown goes
        // on.
        _reviveTimer.Stop();
        if (Analytics::IAnalyticsManager* analytics = _analyticsManager.Get()) {
            // Each event gets its own parameter map.
            Analytics::AnalyticsParameters clickParams = Analytics::AnalyticsParameters::object();
            clickParams["ButtonType"] = "ShootingContinue";
            analytics->CustomEvent("ButtonClick", 0, clickParams);
            Analytics::AnalyticsParameters adsParams = Analytics::AnalyticsParameters::object();
            adsParams["ButtonType"] = "ShootingContinue";
            analytics->CustomEvent("Ads", 0, adsParams);
        }
        ads.ShowAds(PLACE::ShootingContinue, callback);
        return;
    }
    if (Engine::Application::isEditor()) {
        _reviveTimer.Stop();
        // In the editor, with no advertisement ready, a successful result is handed over directly,
        // so the revive path can still be played through.
        OnAdsCallback({Wrappers::AdsShowState::Complete, true, PLACE::ShootingContinue});
    }
}

void ShooterUIManager::OnAdsCallback(Wrappers::AdsCallbackResult result) {
    // A result for another place, or one without success, changes neither the bombs nor the popup.
    if (result.Place != PLACE::ShootingContinue || !result.Result) return;
    ResetBombs();
    ChangeUIState(UIState::SHOOTING);
}

void ShooterUIManager::ListenerButtonNo() {
    _reviveTimer.Stop();
    ResetBombs();
    ChangeUIState(UIState::SHOOTING);
    if (LevelShooterController* controller = _levelShooterController.Get()) controller->RestartSublevel();
}

}  // namespace Tavrick::Sublevels
