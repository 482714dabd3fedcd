#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/levels/states/UIViewState.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine
namespace Tavrick::Game::Levels {
class LevelsManager;
}

namespace Tavrick::UI::States {

/// The view of `LevelFailed`: a restart, after an advertisement when one is ready.
class LevelFailedUI : public UIViewState {
public:
    Engine::Ref<Engine::GameObject> _title;
    Engine::Ref<Engine::Button> _restartButton;
    /// Hidden by the game controller while the meta room is open.
    Engine::Ref<Engine::GameObject> _innerContent;
    Engine::Ref<Game::Levels::LevelsManager> _levelsManager;

    Engine::GameObject* InnerContent() const override { return _innerContent.Get(); }

    void OnInit() override;
    void OnEnter() override;

private:
    void OnRestartClickHandler();

    Engine::Subscription _restartSubscription;
};

}  // namespace Tavrick::UI::States
