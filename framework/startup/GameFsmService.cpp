/*
 * Switches game states from a single coroutine: SetState only stores the pending state, and
 * StateLoop does the exit and the entry on later frames. A state asks for its successor through a
 * callback it holds while current, as InitGameState does to reach StartGameState. A separate
 * service preloads the game scene and reports itself loaded before letting it activate.
 */
#include "framework/startup/GameFsmService.h"

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeInfo.h"

namespace Tavrick {

std::string BaseGameState::ToString() const {
    return Engine::SimpleTypeName(typeid(*this));
}

void InitGameState::OnEnter() {
    if (SetState) SetState(std::make_shared<StartGameState>());
}

void StartGameState::OnEnter() {
    Engine::SceneManager::LoadSceneAsync("Main", Engine::LoadSceneMode::Single);
}

void GameFsmService::Load() {
    Service::Load();
    StartCoroutine(StateLoop(), "StateLoop");
    GameStatesConfig* config = _config.Get();
    SetState(config ? config->GetStartEntryState() : nullptr);
}

void GameFsmService::SetState(GameStatePtr state) {
    if (!state) {
        Engine::Debug::LogError("GameState is null", this);
        return;
    }
    _newState = std::move(state);
}

Engine::Task<void> GameFsmService::StateLoop() {
    for (;;) {
        co_await Engine::NextFrame();
        if (!_newState) continue;
        std::string previous = "null";
        if (GameStatePtr current = _currentState) {
            previous = current->ToString();
            while (!current->IsReadyToExit()) co_await Engine::NextFrame();
            // Cleared first, so a state cannot ask for a successor through it from OnExit.
            current->SetState = nullptr;
            current->OnExit();
            co_await Engine::NextFrame();
        }
        // Taken only now, so a request made while the old state was finishing replaces the earlier
        // one. It cannot be null, as SetState refuses null.
        _currentState = std::move(_newState);
        _newState.reset();
        Engine::Debug::Log("GameFSM changed from " + previous + "-->" + _currentState->ToString(), this);
        _currentState->SetState = [this](GameStatePtr next) { SetState(std::move(next)); };
        GameStatePtr entered = _currentState;
        // A state requested in here waits for the next pass: if InitGameState enters in frame 10,
        // it exits in 11 and StartGameState enters in 12.
        entered->OnEnter();
    }
}

void LoadGameSceneService::Load() {
    StartCoroutine(Preload(), "Preload");
}

Engine::Task<void> LoadGameSceneService::Preload() {
    co_await Engine::NextFrame();
    std::shared_ptr<Engine::AsyncOperation> operation =
        Engine::SceneManager::LoadSceneAsync(1, Engine::LoadSceneMode::Single);
    if (!operation) {
        Engine::Debug::LogError("LoadGameSceneService: the game scene can't be loaded", this);
        ServiceLoadingComplete();  // nothing to wait for; start-up must not hang on it
        co_return;
    }
    operation->allowSceneActivation = false;
    bool reported = false;
    while (!operation->isDone()) {
        // The load cannot finish while activation is held back, so 0.9 is taken as ready.
        // Reporting comes first, which leaves a frame before the scene may switch.
        if (!reported && operation->progress() >= 0.9f) {
            co_await Engine::EndOfFrame();
            ServiceLoadingComplete();
            reported = true;
            co_await Engine::NextFrame();
            co_await Engine::EndOfFrame();
            operation->allowSceneActivation = true;
        }
        co_await Engine::NextFrame();
    }
}

}  // namespace Tavrick
