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
};

}  // namespace Tavrick::UI::States
