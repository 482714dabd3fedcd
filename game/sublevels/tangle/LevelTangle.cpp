/*
 * Runs tangle attempts for the level manager by copying the chosen sublevel template and driving
 * the copy's controller. FirstRun makes and prepares the copy, Activate starts its completion
 * check, and a solved tangle comes back through levelCompleteCallback as OnLevelCompleteEvent.
 * Deactivate destroys the copy, so the next attempt needs FirstRun again before Activate. Open and
 * Close handle the surroundings separately from the attempts.
 */
#include "game/sublevels/tangle/LevelTangle.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/levels/data/GameConstants.h"
#include "game/levels/overlay/TapToPlay1.h"
#include "game/sublevels/tangle/LevelTangleController.h"
#include "game/sublevels/tangle/SimpleCameraController.h"
#include "game/sublevels/tangle/TangleSettings.h"

namespace Tavrick::Sublevels {

void LevelTangle::FirstRun() {
    gameObject()->SetActive(true);
    CreateAndRunLevel();
}

void LevelTangle::CreateAndRunLevel() {
    const int index = _subLevelIndex;
    // Checked before the old copy is destroyed, so a bad index leaves a running copy in place.
    // With three templates the valid values are 0 to 2.
    if (index < 0 || index >= static_cast<int>(_subLevels.size()) || !_subLevels[index]) {
        Engine::Debug::LogError("LevelTangle: no sublevel template " + std::to_string(index));
        return;
    }
    // A restart must leave exactly one running copy.
    if (LevelTangleController* old = _levelInstance.Get()) Engine::Destroy(old->gameObject());
    Engine::GameObject* copy = Engine::Instantiate(*_subLevels[index], transform());
    auto* controller = copy ? copy->GetComponent<LevelTangleController>() : nullptr;
    _levelInstance = controller;
    if (!controller) {
        Engine::Debug::LogError("LevelTangle: sublevel template " + std::to_string(index) +
                                " has no LevelTangleController");
        if (copy) Engine::Destroy(copy);
        return;
    }
    // The callback comes from a coroutine after this call has returned, so it looks the level up
    // through a Ref and does nothing if the level has gone.
    Engine::Ref<LevelTangle> self(this);
    controller->levelCompleteCallback = [self] {
        if (LevelTangle* level = self.Get()) level->LevelCompleteHandler();
    };
    controller->FirstRun();
}

void LevelTangle::LevelCompleteHandler() { OnLevelCompleteEvent.Invoke(); }

void LevelTangle::Activate() {
    gameObject()->SetActive(true);
    if (LevelTangleController* instance = _levelInstance.Get()) instance->Activate();
}

void LevelTangle::Deactivate() {
    gameObject()->SetActive(false);
    if (LevelTangleController* instance = _levelInstance.Get()) {
        // Stops the completion check before the copy is destroyed, so no win is reported for an
        // attempt that has ended.
        instance->Deactivate();
        Engine::Destroy(instance->gameObject());
    }
    _levelInstance.Reset();
}

void LevelTangle::Show() {
    if (gameObject()->activeSelf()) return;
    if (auto* overlay = Helpers::TapToPlay1::Instance())
        overlay->Show(true, std::string(GameConstants::TapToPlayLabel), true);
    gameObject()->SetActive(true);
}

void LevelTangle::Hide() {
    if (auto* overlay = Helpers::TapToPlay1::Instance()) {
        overlay->disableTapToPlay = true;
        overlay->Hide(false);
    }
    gameObject()->SetActive(false);
}

void LevelTangle::CompleteLevel() { OnLevelCompleteEvent.Invoke(); }

void LevelTangle::Open() {
    TangleSettings* settings = _tangleSettings.Get();
    if (!settings) return;
    // A new location is made after each Close, which resets the reference; the camera rig is left
    // alone by Close and reused by the next Open.
    if (settings->locationPrefab && !_location) _location = Engine::Instantiate(*settings->locationPrefab, transform());
    if (!_cameraController && settings->cameraPrefab) {
        Engine::GameObject* rig = Engine::Instantiate(*settings->cameraPrefab, transform());
        _cameraController = rig ? rig->GetComponentInChildren<SimpleCameraController>(true) : nullptr;
    }
}

void LevelTangle::Close() {
    if (Engine::GameObject* location = _location.Get()) Engine::Destroy(location);
    _location.Reset();
}

}  // namespace Tavrick::Sublevels
