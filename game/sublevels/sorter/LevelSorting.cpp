/*
 * Forwards the level manager's calls to the shelf's controller and turns the controller's
 * completion event into this level's own. FirstRun locks the pointer and loads the layout,
 * Activate unlocks it, and a win locks it again before the event goes out. The subscription that
 * carries the win lasts from OnEnable to OnDisable. Each use of the controller tolerates its
 * absence.
 */
#include "game/sublevels/sorter/LevelSorting.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/levels/data/GameConstants.h"
#include "game/levels/overlay/TapToPlay1.h"
#include "game/sublevels/sorter/LevelSortingController.h"

namespace Tavrick::Sublevels {

namespace {

void ShowOverlay() {
    if (auto* overlay = Helpers::TapToPlay1::Instance())
        overlay->Show(true, std::string(GameConstants::TapToPlayLabel), true);
}

}  // namespace

int LevelSorting::TotalSubLevels() const {
    LevelSortingController* controller = _levelSortingController.Get();
    return controller ? controller->TotalSubLevels() : 0;
}

void LevelSorting::FirstRun() {
    Engine::Debug::Log("FirstRun() ");
    gameObject()->SetActive(true);
    if (LevelSortingController* controller = _levelSortingController.Get()) {
        controller->lockInput = true;
        controller->LoadLevelJSONByNum(_levelNumber);
    }
    ShowOverlay();
}

void LevelSorting::Activate() {
    Engine::Debug::Log("Activate() ");
    if (LevelSortingController* controller = _levelSortingController.Get()) controller->lockInput = false;
    gameObject()->SetActive(true);
}

void LevelSorting::Deactivate() { gameObject()->SetActive(false); }

void LevelSorting::Show() {
    // A level that is already active leaves here, so a repeated call does not raise the overlay
    // again.
    if (gameObject()->activeSelf()) return;
    ShowOverlay();
    gameObject()->SetActive(true);
}

void LevelSorting::Hide() {
    if (auto* overlay = Helpers::TapToPlay1::Instance()) {
        overlay->disableTapToPlay = true;
        overlay->Hide(false);
    }
    gameObject()->SetActive(false);
}

// Raises the event at once, without the grid check, the bounce or the input lock that a played win
// goes through.
void LevelSorting::CompleteLevel() { OnLevelCompleteEvent.Invoke(); }

void LevelSorting::OnEnable() {
    LevelSortingController* controller = _levelSortingController.Get();
    if (!controller) return;
    // The callback keeps a Ref and resolves it when called, rather than holding a raw `this`.
    Engine::Ref<LevelSorting> self(this);
    _completed = controller->OnLevelCompletedHandler.Subscribe([self] {
        if (LevelSorting* level = self.Get()) level->LevelCompletedHandler();
    });
}

void LevelSorting::OnDisable() { _completed.Reset(); }

void LevelSorting::LevelCompletedHandler() {
    if (LevelSortingController* controller = _levelSortingController.Get()) controller->lockInput = true;
    OnLevelCompleteEvent.Invoke();
}

}  // namespace Tavrick::Sublevels
