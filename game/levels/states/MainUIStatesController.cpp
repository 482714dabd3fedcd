/*
 * Drives the interface views from one state machine. Awake collects and prepares the overlay and
 * the views, OnEnable starts listening to the machine, and each change it reports is turned into
 * exit and enter calls.
 */
#include "game/levels/states/MainUIStatesController.h"

#include "engine/core/GameObject.h"

namespace Tavrick::UI::States {

void MainUIStatesController::Awake() {
    if (CrossViewState* cross = GetComponentInChildren<CrossViewState>(true)) {
        _crossViewState = cross;
        cross->gameObject()->SetActive(true);
        cross->OnInit();
    }
    for (UIViewState* view : GetComponentsInChildren<UIViewState>(true)) {
        _viewStates.emplace_back(view);
        // Set before OnInit so that a view can already reach its controller there; the view is
        // then deactivated.
        view->controller = this;
        view->OnInit();
        view->gameObject()->SetActive(false);
    }
}

void MainUIStatesController::OnEnable() {
    _machineSubscription = _states.OnStateChanged.Subscribe(
        [this](MainUIState previous, MainUIState current) { OnMachineStateChanged(previous, current); });
}

// While unsubscribed, SetState still changes the machine's state, but no view switches and
// OnStateChanged is not raised.
void MainUIStatesController::OnDisable() { _machineSubscription.Reset(); }

void MainUIStatesController::ReloadState(MainUIState state) {
    // Needed because setting the current state again is ignored: reloading InGame runs InGame to
    // None, then None to InGame.
    SetState(MainUIState::None);
    SetState(state);
}

UIViewState* MainUIStatesController::GetViewState(MainUIState state) const {
    for (const auto& ref : _viewStates)
        if (UIViewState* view = ref.Get(); view && view->State() == state) return view;
    return nullptr;
}

std::vector<UIViewState*> MainUIStatesController::ViewStates() const {
    std::vector<UIViewState*> out;
    for (const auto& ref : _viewStates)
        if (UIViewState* view = ref.Get()) out.push_back(view);
    return out;
}

void MainUIStatesController::OnMachineStateChanged(MainUIState previous, MainUIState current) {
    if (CrossViewState* cross = _crossViewState.Get()) cross->OnEnter(previous, current);
    // A state without a view, or whose view has been destroyed, gives null and its step is
    // skipped.
    if (UIViewState* view = GetViewState(previous)) view->OnExit();
    if (UIViewState* view = GetViewState(current)) view->OnEnter();
    OnStateChanged.Invoke();
}

}  // namespace Tavrick::UI::States
