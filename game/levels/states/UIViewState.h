#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/levels/states/MainUIState.h"

namespace Engine {
class GameObject;
}

namespace Tavrick::UI::States {

class MainUIStatesController;

/// Base of every view of the main interface: one view per state, active only while its state is
/// current. The owning controller sets `controller` and runs `OnInit` when it is created.
class UIViewState : public Engine::Behaviour {
public:
    /// The owning controller, set by it.
    Engine::Ref<MainUIStatesController> controller;
    /// Raised after the view was activated on entry / deactivated on exit.
    Engine::Event<> OnEnterEvent;
    Engine::Event<> OnExitEvent;
    /// The state this view stands for (scene value).
    MainUIState _state = MainUIState::None;

    MainUIState State() const { return _state; }

    /// Activates the view's object and raises `OnEnterEvent`; subclasses call the base last.
    virtual void OnEnter();
    /// Deactivates the view's object and raises `OnExitEvent`.
    virtual void OnExit();
    /// Once, when the controller is created (the view may still be inactive).
    virtual void OnInit() {}

    /// The view's inner content, hidden while the meta room is open over it (none by default).
    virtual Engine::GameObject* InnerContent() const { return nullptr; }
    /// Whether the open-meta-room button may show while this view is current (the level-complete
    /// view refuses it while its chest room or roulette is up).
    virtual bool CanShowMetaGameButton() const { return true; }
};

}  // namespace Tavrick::UI::States
