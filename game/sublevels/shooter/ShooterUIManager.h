#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "framework/contracts/AdsCallbackResult.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/services/InjectService.h"
#include "game/sublevels/shooter/UIState.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Tavrick::Sublevels {

class LevelShooterController;

/// The shooter's own UI: the bombs left, the tutorial text, and the revive popup with its
/// countdown, its advertisement button and its decline button.
class ShooterUIManager : public Engine::Behaviour, public Injectable {
public:
    static constexpr int initialBombsNumber = 5;
    static constexpr float ReviveSeconds = 5.0f;
    static constexpr float DeclineButtonDelay = 2.0f;

    Engine::Ref<Engine::GameObject> _popupRevive;
    Engine::Ref<Engine::GameObject> _buttonNoThanks;
    Engine::Ref<Engine::Image> _timerImage;
    Engine::Ref<Engine::Text> _timerText;
    Engine::Ref<Engine::GameObject> _panelBombs;
    Engine::Ref<Engine::GameObject> _tutorialText;
    int bombsNumber = initialBombsNumber;
    std::vector<Engine::Ref<Engine::GameObject>> _filledBombsImages;
    Engine::Ref<LevelShooterController> _levelShooterController;
    InjectService<Analytics::IAnalyticsManager> _analyticsManager{this};
    /// The scene's bindings of the popup's two buttons to `ListenerButtonRewarded` and
    /// `ListenerButtonNo`.
    Engine::SubscriptionSet _buttonBindings;

    UIState CurrentUiState() const { return _currentUiState; }
    void SetCurrentUiState(UIState state) { _currentUiState = state; }

    void InitShooterUIManager();
    void ShowBombsUI();
    /// True, and one bomb fewer, when a bomb was left.
    bool DecrementBombsCounter();
    /// Opens the revive popup when no bomb is left.
    void CheckIfLevelFailed();
    void ChangeUIState(UIState state);
    void ShowTutorialText(bool show);
    void HidePanelBombs();
    void ResetBombs();
    void ListenerButtonRewarded();
    void ListenerButtonNo();
    void OnAdsCallback(Wrappers::AdsCallbackResult result);

    bool IsCountdownRunning() const { return _reviveTimer.IsRunning(); }

    void Start() override;
    void OnDisable() override;

private:
    Engine::Task<void> ShowDeclineButtonAfterDelay();
    Engine::Task<void> ReviveTimerEnumerator();

    UIState _currentUiState = UIState::SHOOTING;
    Engine::RoutineHandle _declineDelay;
    Engine::RoutineHandle _reviveTimer;
};

}  // namespace Tavrick::Sublevels
