/*
 * Shows one child state object at a time and switches between them by id. Waking fills the id map
 * and hides the states it finds, and `Load` asks for the first state. `SetState` records the id at
 * once and leaves the work to the `ChangeState` routine, which leaves the shown state, waits a
 * frame, finds or makes the next one and raises the event. These steps share the map and
 * `_activeState`, so a destroyed state has to be dropped from both.
 */
#include "framework/monofsm/GameMonoStatesMachine.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/extensions/EngineExtensions.h"

namespace Tavrick::Services::MonoFsm {

void GameMonoStatesMachine::Awake() {
    for (MonoBaseGameState* state : GetComponentsInChildren<MonoBaseGameState>()) {
        // Hiding a state that sits on this object would switch off the machine itself, so it is
        // skipped before it reaches the map or `SetActive`.
        if (state->gameObject() == gameObject()) {
            Engine::Debug::LogError("MonoGameStates: state " + state->Id() +
                                        " sits on the machine's own object and is not used",
                                    this);
            continue;
        }
        auto [it, added] = _gameStates.try_emplace(state->Id(), state);
        if (!added)
            Engine::Debug::LogError("MonoGameStates: two states with id " + state->Id() + ", the first is used", this);
        state->gameObject()->SetActive(false);
    }
}

void GameMonoStatesMachine::Load() {
    ServiceLoadingComplete();
    SetState(_firstStateId, 0.0f);
}

void GameMonoStatesMachine::SetState(const std::string& id, float delay) {
    if (id.empty()) {
        Engine::Debug::LogError("MonoGameStates: state id is empty!", this);
        return;
    }
    if (id == _currentState) return;
    // Set before the routine runs, so a repeated request for the same id during the delay stops at
    // the check above.
    _currentState = id;
    StartCoroutine(ChangeState(id, delay), "ChangeState");
}

// Takes the id by value: the routine goes on after `SetState` has returned, when a reference to
// the caller's string could dangle.
Engine::Task<void> GameMonoStatesMachine::ChangeState(std::string id, float delay) {
    if (delay > 0.0f) co_await Engine::WaitForSeconds(delay);

    LeaveActiveState();
    co_await Engine::NextFrame();

    MonoBaseGameState* state = FindOrCreate(id);
    // A change asked in the same frame may have shown its state meanwhile: one state is shown.
    if (_activeState && _activeState.Get() != state) LeaveActiveState();
    _activeState = state;
    if (!state) {
        ::EngineExtensions::DestroyChildren(transform());
        Engine::Debug::LogError("MonoGameStates: state with id:" + id + " not exist!", this);
        co_return;
    }
    if (state->Cached()) state->gameObject()->SetActive(true);
    _onStateChanged.Invoke();
}

void GameMonoStatesMachine::LeaveActiveState() {
    MonoBaseGameState* shown = _activeState.Get();
    if (!shown) return;
    // A hidden cached state stays in `_activeState`, so leaving it a second time just hides it
    // again.
    if (shown->Cached()) {
        shown->gameObject()->SetActive(false);
        return;
    }
    // Destroyed at the end of the frame: until then it must not be found as the one to show.
    if (auto known = _gameStates.find(shown->Id()); known != _gameStates.end() && known->second.Get() == shown)
        _gameStates.erase(known);
    Engine::Destroy(shown->gameObject());
    _activeState = nullptr;
}

MonoBaseGameState* GameMonoStatesMachine::FindOrCreate(const std::string& id) {
    auto known = _gameStates.find(id);
    // An entry whose object has been destroyed tests as null and is made again from its template.
    if (known != _gameStates.end() && known->second) return known->second.Get();

    MonoBaseGameState* found = nullptr;
    for (GameStateInfo& info : _states) {
        if (info.StateId() != id) continue;
        // With the folder "States" and the id "Menu" this loads "States/Menu"; the result stays in
        // `info` for the next time.
        if (!info.statePrefab) info.statePrefab = Engine::Resources::Load<Engine::Prefab>(_statesResourcePath + "/" + id);
        if (!info.statePrefab) return nullptr;
        Engine::GameObject* made = Engine::Instantiate(*info.statePrefab, transform());
        MonoBaseGameState* state = made ? made->GetComponent<MonoBaseGameState>() : nullptr;
        if (!state) {
            Engine::Debug::LogError("MonoGameStates: template of state " + id + " has no state component", this);
            if (made) Engine::Destroy(made);
            continue;
        }
        _gameStates[id] = state;
        found = state;
    }
    return found;
}

}  // namespace Tavrick::Services::MonoFsm
