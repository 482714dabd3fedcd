#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Task.h"
#include "framework/monofsm/IMonoGameStatesMachine.h"
#include "framework/monofsm/MonoBaseGameState.h"
#include "framework/services/Service.h"

namespace Tavrick::Services::MonoFsm {

/// Where a state comes from when it is not in the scene: its template, or (unset) the built-in
/// resource "<states folder>/<id>", kept here once loaded.
struct GameStateInfo {
    std::string _stateId;
    const Engine::Prefab* statePrefab = nullptr;
    const std::string& StateId() const { return _stateId; }
};

/// The state machine service: collects the active states placed under it when it wakes (and
/// hides them), starts in `_firstStateId` when loaded, and makes the other states from
/// `_states` on demand.
class GameMonoStatesMachine : public Service, public IMonoGameStatesMachine {
    TAVRICK_SERVICE_BIND(IMonoGameStatesMachine)

public:
    Engine::Event<>& OnStateChanged() override { return _onStateChanged; }
    const std::string& CurrentState() const override { return _currentState; }
    void SetState(const std::string& id, float delay) override;
    void Load() override;

    /// The state shown now, or null.
    MonoBaseGameState* ActiveState() const { return _activeState.Get(); }

    std::string _statesResourcePath;
    std::string _firstStateId;
    std::vector<GameStateInfo> _states;

protected:
    void Awake() override;

private:
    Engine::Task<void> ChangeState(std::string id, float delay);
    MonoBaseGameState* FindOrCreate(const std::string& id);
    /// Hides the shown state when it is cached, else destroys it; a destroyed one is forgotten.
    void LeaveActiveState();

    Engine::Event<> _onStateChanged;
    std::unordered_map<std::string, Engine::Ref<MonoBaseGameState>> _gameStates;
    Engine::Ref<MonoBaseGameState> _activeState;
    std::string _currentState;
};

}  // namespace Tavrick::Services::MonoFsm
