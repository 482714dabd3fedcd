/*
 * Switches the view's object on or off first, then raises the matching event for listeners.
 */
#include "game/levels/states/UIViewState.h"

#include "engine/core/GameObject.h"

namespace Tavrick::UI::States {

void UIViewState::OnEnter() {
    gameObject()->SetActive(true);
    OnEnterEvent.Invoke();
}

void UIViewState::OnExit() {
    gameObject()->SetActive(false);
    OnExitEvent.Invoke();
}

}  // namespace Tavrick::UI::States
