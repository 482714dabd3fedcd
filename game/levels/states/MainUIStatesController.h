#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/gameplay/StateMachineGeneric.h"
#include "game/levels/states/CrossViewState.h"
#include "game/levels/states/MainUIState.h"
#include "game/levels/states/UIViewState.h"

namespace Tavrick::UI::States {

/// Owns the state machine of the game scene's interface, finds its views among its children and
/// switches them: on a change the overlay hears of it first, then the previous state's view is
/// left and the new one entered, then `OnStateChanged` is raised.
class MainUIStatesController : public Engine::Behaviour {
public:
    /// Raised after each state change, once the views have switched.
    Engine::Event<> OnStateChanged;

    MainUIState CurrentState() const { return _states.CurrentState(); }
    MainUIState PreviousState() const { return _states.PreviousState(); }

    /// Changes the state; a state equal to the current one is ignored.
    void SetState(MainUIState state) { _states.SetState(state); }
    /// Through `None`, so the state's view is left and entered again (two changes reported).
    void ReloadState(MainUIState state);

    /// The first view of that state, or null.
    UIViewState* GetViewState(MainUIState state) const;
    /// The first view of class T, or null.
    template <class T>
    T* GetViewState() const {
        for (const auto& ref : _viewStates)
            if (T* view = dynamic_cast<T*>(ref.Get())) return view;
        return nullptr;
    }
    /// The overlay as class T; null without an overlay, and (logged) when it is of another class.
    template <class T>
    T* GetCrossViewState() const {
        CrossViewState* cross = _crossViewState.Get();
        if (!cross) return nullptr;
        T* typed = dynamic_cast<T*>(cross);
        if (!typed) Engine::Debug::LogError("MainUIStatesController: crossview state not found!");
        return typed;
    }
    /// Every view found at creation that still lives, in hierarchy order.
    std::vector<UIViewState*> ViewStates() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnMachineStateChanged(MainUIState previous, MainUIState current);

    std::vector<Engine::Ref<UIViewState>> _viewStates;
    Engine::Ref<CrossViewState> _crossViewState;
    Gameplay::StateMachineGeneric<MainUIState> _states{true};
    Engine::Subscription _machineSubscription;
};

}  // namespace Tavrick::UI::States
