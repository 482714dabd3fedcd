#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/levels/states/UIViewState.h"

namespace Engine {
class Button;
class GameObject;
class Image;
}  // namespace Engine
namespace Tavrick::Game::Levels {
class LevelsManager;
}
namespace Tavrick::UI {
class UniversalText;
}

namespace Tavrick::UI::States {

/// The view of `InGame`: turns the tap on the "TAP TO PLAY" overlay into the start of play, and
/// offers restart and (for a ready advertisement) skipping the level.
class InGameUI : public UIViewState {
public:
    /// Raised on the player's tap; the game controller starts play.
    Engine::Event<> OnStartLevelClick;
    Engine::Ref<Engine::Button> _restartButton;
    Engine::Ref<Engine::Button> _skipLevelButton;
    Engine::Ref<Engine::GameObject> fireQuenchProgressBar;
    Engine::Ref<Engine::Image> fillProgress;
    Engine::Ref<UniversalText> _progressLabel;
    Engine::Ref<Game::Levels::LevelsManager> _levelsManager;

    Engine::Button* SkipLevelButton() const { return _skipLevelButton.Get(); }

    /// The attempt's result is decided (a win on its way to the level-complete view): the skip
    /// button hides for the rest of the attempt, and a skip advertisement still open does
    /// nothing when it ends.
    void DecideAttempt();
    /// Shows or hides the skip button; it stays hidden once the attempt is decided.
    void SetSkipShown(bool shown);

    /// Fill amount and "{0}%" label (rounded half to even).
    void SetProgress(float progress);
    /// The label text `SetProgress` writes for `progress`.
    static std::string ProgressText(float progress);

    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;

private:
    void OnStartLevelHandler();
    void OnRestartClickHandler();
    void OnSkipLevelHandler();
    void Restart();

    Engine::Subscription _tapSubscription;
    Engine::SubscriptionSet _buttonSubscriptions;
    // Each entry of the view is a new attempt; a decided one counts as ended for the skip.
    int _attempt = 0;
    bool _attemptDecided = false;
};

}  // namespace Tavrick::UI::States
