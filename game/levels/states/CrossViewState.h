#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/levels/states/MainUIState.h"

namespace Tavrick::UI::States {

class MainUIStatesController;

/// Base of the overlay that stays active in every state; told of every state change before the
/// views switch.
class CrossViewState : public Engine::Behaviour {
public:
    /// The controller among the overlay's parents, found when the overlay is created.
    Engine::Ref<MainUIStatesController> _controller;

    virtual void OnEnter(MainUIState prev, MainUIState current) {}
    /// Once, when the controller is created.
    virtual void OnInit() {}

protected:
    void Awake() override;
};

}  // namespace Tavrick::UI::States
