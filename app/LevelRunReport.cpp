#include "app/LevelRunReport.h"

#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/flow/GameController.h"
#include "game/levels/progression/ILevelController.h"
#include "game/levels/progression/LevelsManager.h"
#include "game/levels/states/MainUIStatesController.h"

namespace Tavrick::App {

namespace {

struct RunState {
    Engine::Subscription scene;
    Engine::Subscription states;
    int won = 0;
};

RunState& State() {
    static RunState state;
    return state;
}

void Report(const GameController& controller, bool won) {
    const ILevelController* level = controller.CurrentLevel();
    auto* wallet = ServiceLocator::Get<Currency::ICurrencyManager>(true);
    const int coins = wallet ? wallet->GetCurrency(CURRENCY::Coins) : -1;
    std::printf("level %d: kind %s, sublevel %d, %s, %.2f s of play, coins %d\n", controller.GetLvl(),
                level ? EnumToString(level->LevelType()).c_str() : "none", level ? level->SubLevel() : 0,
                won ? "won" : "lost", static_cast<double>(controller.LevelTime()), coins);
}

void Watch() {
    auto* states = Engine::FindObjectOfType<UI::States::MainUIStatesController>();
    if (!states) return;
    Engine::Ref<UI::States::MainUIStatesController> ref = states;
    State().states = states->OnStateChanged.Subscribe([ref] {
        const UI::States::MainUIStatesController* s = ref.Get();
        const GameController* controller = Engine::FindObjectOfType<GameController>();
        if (!s || !controller) return;
        if (s->CurrentState() == UI::States::MainUIState::LevelComplete) {
            ++State().won;
            Report(*controller, true);
        } else if (s->CurrentState() == UI::States::MainUIState::LevelFailed) {
            Report(*controller, false);
        }
    });
}

}  // namespace

void InstallLevelRunReport() {
    State().scene = Engine::SceneManager::sceneLoaded().Subscribe([](Engine::Scene scene, Engine::LoadSceneMode) {
        if (scene.buildIndex() == 1) Watch();
    });
}

int LevelsWon() { return State().won; }

bool NothingToPlay() {
    if (Engine::SceneManager::GetActiveScene().buildIndex() != 1) return false;
    auto* levels = ServiceLocator::Get<Game::Levels::LevelsManager>(true);
    return !levels || (levels->IsLoaded() && !levels->CurrentLevel());
}

}  // namespace Tavrick::App
