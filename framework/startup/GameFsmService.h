#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Task.h"
#include "framework/services/InjectService.h"
#include "framework/services/Service.h"

namespace Tavrick {

class BaseGameState;
using GameStatePtr = std::shared_ptr<BaseGameState>;

class IGameStatesService {
public:
    virtual ~IGameStatesService() = default;
    /// Makes `state` the pending state (replacing an earlier pending one); null is refused.
    virtual void SetState(GameStatePtr state) = 0;
};

/// A state of the game-state machine; it is left only once it reports ready to exit.
class BaseGameState {
public:
    virtual ~BaseGameState() = default;
    /// The state's class name.
    virtual std::string ToString() const;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    bool IsReadyToExit() const { return _isReadyToExit; }

    /// Set by the service while the state is current, cleared before its exit.
    std::function<void(GameStatePtr)> SetState;

protected:
    bool _isReadyToExit = true;
};

class InitGameState : public BaseGameState {
public:
    void OnEnter() override;
    void OnExit() override {}
};

/// Loads the scene "Main".
class StartGameState : public BaseGameState {
public:
    void OnEnter() override;
    void OnExit() override {}
};

/// The asset that names the machine's first state; the base names none.
class GameStatesConfig : public Engine::ScriptableObject {
public:
    virtual GameStatePtr GetStartEntryState() const { return nullptr; }
};

class GameStatesFsmConfig : public GameStatesConfig {
public:
    GameStatePtr GetStartEntryState() const override { return std::make_shared<InitGameState>(); }
};

/// Runs the game states: once a frame, a pending state replaces the current one as soon as
/// the current one is ready to exit.
class GameFsmService : public Service, public IGameStatesService {
    TAVRICK_SERVICE_BIND(IGameStatesService)

public:
    Engine::Ref<GameStatesConfig> _config;

    void Load() override;
    void SetState(GameStatePtr state) override;
    BaseGameState* CurrentState() const { return _currentState.get(); }

private:
    Engine::Task<void> StateLoop();

    GameStatePtr _newState;
    GameStatePtr _currentState;
};

/// Preloads the game scene (build index 1) with activation held back; reports loaded when it
/// is ready and lets it activate a frame later.
class LoadGameSceneService : public Service {
public:
    void Load() override;

private:
    Engine::Task<void> Preload();
};

}  // namespace Tavrick
