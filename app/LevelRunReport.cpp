#include "app/LevelRunReport.h"

#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/flow/GameController.h"
#include "game/levels/overlay/TapToPlay1.h"
#include "game/levels/progression/ILevelController.h"
#include "game/levels/progression/LevelsManager.h"
#include "game/levels/states/MainUIStatesController.h"

namespace Tavrick::App {

namespace {

using UI::States::MainUIState;

/// A won attempt whose line waits for the level-complete screen to be left.
struct PendingWin {
    std::string head;  ///< "level 3 Main/2: won in 38.4 s" and the kind's extra
    int coinsBefore = 0;
};

struct RunState {
    Engine::Subscription scene;
    Engine::Subscription states;
    Engine::Subscription tap;
    std::map<LevelType, LevelKindReport> kinds;
    int won = 0;
    int failed = 0;
    // The attempt on screen: its kind and sublevel as shown, the balance then.
    LevelType kind = LevelType::Main;
    int subLevel = 0;
    int coinsAtStart = 0;
    std::optional<PendingWin> pending;
};

RunState& State() {
    static RunState state;
    return state;
}

int Coins() {
    auto* wallet = ServiceLocator::Get<Currency::ICurrencyManager>(true);
    return wallet ? wallet->GetCurrency(CURRENCY::Coins) : 0;
}

std::string Head(const GameController& controller, const char* result) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "level %d %s/%d: %s in %.1f s", controller.GetLvl(),
                  EnumToString(State().kind).c_str(), State().subLevel, result,
                  static_cast<double>(controller.LevelTime()));
    return buffer;
}

std::string Extra(const ILevelController* level, bool won) {
    auto found = State().kinds.find(State().kind);
    if (!level || found == State().kinds.end() || !found->second.extra) return "";
    std::string extra = found->second.extra(*level, won);
    return extra.empty() ? "" : ", " + extra;
}

std::string FailureWord(const ILevelController* level) {
    auto found = State().kinds.find(State().kind);
    if (!level || found == State().kinds.end() || !found->second.failure) return "failed";
    const std::string word = found->second.failure(*level);
    return word.empty() ? "failed" : "failed (" + word + ")";
}

void PrintPending() {
    RunState& state = State();
    if (!state.pending) return;
    const int coins = Coins();
    const int gained = coins - state.pending->coinsBefore;
    std::printf("%s, coins %s%d (balance %d)\n", state.pending->head.c_str(), gained >= 0 ? "+" : "", gained, coins);
    state.pending.reset();
    ++state.won;
}

void OnStateChanged(const UI::States::MainUIStatesController& states) {
    const GameController* controller = Engine::FindObjectOfType<GameController>();
    if (!controller) return;
    RunState& state = State();
    const MainUIState current = states.CurrentState();
    // Anything after the level-complete screen: its rewards are in.
    if (current != MainUIState::LevelComplete) PrintPending();
    const ILevelController* level = controller->CurrentLevel();
    if (current == MainUIState::InGame) {
        // A fresh attempt is shown: what it plays, and the balance it starts from.
        if (level) {
            state.kind = level->LevelType();
            state.subLevel = level->SubLevel();
        }
        state.coinsAtStart = Coins();
    } else if (current == MainUIState::LevelFailed) {
        ++state.failed;
        std::printf("%s%s\n", Head(*controller, FailureWord(level).c_str()).c_str(), Extra(level, false).c_str());
    } else if (current == MainUIState::LevelComplete && !state.pending) {
        state.pending = PendingWin{Head(*controller, "won") + Extra(level, true), state.coinsAtStart};
    }
}

void Watch() {
    auto* states = Engine::FindObjectOfType<UI::States::MainUIStatesController>();
    if (!states) return;
    // A level-complete screen shown again at a start (a stop before it was left) counts from
    // the balance the game scene came up with.
    State().coinsAtStart = Coins();
    Engine::Ref<UI::States::MainUIStatesController> ref = states;
    State().states = states->OnStateChanged.Subscribe([ref] {
        if (const UI::States::MainUIStatesController* s = ref.Get()) OnStateChanged(*s);
    });
    // What the player gains or spends on the main screen before play starts (the hourly bonus,
    // a purchase) is no part of the level's coins: the attempt counts from the tap that starts it.
    if (Helpers::TapToPlay1* overlay = Helpers::TapToPlay1::Instance())
        State().tap = overlay->OnTapEvent.Subscribe([] { State().coinsAtStart = Coins(); });
}

}  // namespace

void SetLevelKindReport(LevelType kind, LevelKindReport report) { State().kinds[kind] = std::move(report); }

void InstallLevelRunReport() {
    // The main level ends in a loss only by a crash.
    SetLevelKindReport(LevelType::Main, {[](const ILevelController&) { return std::string("crash"); }, nullptr});
    State().scene = Engine::SceneManager::sceneLoaded().Subscribe([](Engine::Scene scene, Engine::LoadSceneMode) {
        if (scene.buildIndex() == 1) Watch();
    });
}

void FinishLevelRunReport() {
    PrintPending();
    RunState& state = State();
    std::printf("levels: %d won, %d failed; ", state.won, state.failed);
    auto* levels = ServiceLocator::Get<Game::Levels::LevelsManager>(true);
    if (!levels || !levels->IsLoaded()) {
        std::printf("no level progression loaded\n");
        return;
    }
    const Services::LevelSaveInfo& saved = levels->SaveInfo();
    int week = 1, day = 0;
    levels->DayValue(week, day);
    std::printf("saved lastLevelId %d, levelAdd %d, week %d day %d\n", saved.lastLevelId, saved.levelAdd, week, day);
}

int LevelsWon() { return State().won; }

bool NothingToPlay() {
    if (Engine::SceneManager::GetActiveScene().buildIndex() != 1) return false;
    auto* levels = ServiceLocator::Get<Game::Levels::LevelsManager>(true);
    return !levels || (levels->IsLoaded() && !levels->CurrentLevel());
}

}  // namespace Tavrick::App
