/*
 * Connects the level manager's calls to the shooter controller. FirstRun prepares a yard with
 * input off, and Activate later turns input on; Show and Hide switch the object and the tap
 * overlay. While the object is enabled, the controller's win event is passed on as this level's
 * own completion event.
 */
#include "game/sublevels/shooter/LevelShooter.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/levels/data/GameConstants.h"
#include "game/levels/overlay/TapToPlay1.h"
#include "game/sublevels/shooter/LevelShooterController.h"
#include "game/sublevels/shooter/ShooterSublevel.h"

namespace Tavrick::Sublevels {

int LevelShooter::TotalSubLevels() const {
    const LevelShooterController* c = _levelShooterController.Get();
    return c ? c->TotalSubLevels() : 0;
}

void LevelShooter::OnEnable() {
    // The handler holds a Ref and checks it on every call instead of relying on a raw pointer.
    Engine::Ref<LevelShooter> self(this);
    if (LevelShooterController* c = _levelShooterController.Get())
        _completed = c->OnLevelCompletedHandler.Subscribe([self] {
            if (LevelShooter* level = self.Get()) level->OnLevelCompleteHandler();
        });
    // The fixed pose is applied again on each enable, replacing any other placement.
    transform()->SetPositionAndRotation(WorldPosition, Engine::Quaternion::Euler(WorldEuler));
}

void LevelShooter::OnDisable() { _completed.Reset(); }

void LevelShooter::OnLevelCompleteHandler() {
    Engine::Debug::Log("[LevelShooter] OnLevelCompleteHandler()");
    OnLevelCompleteEvent.Invoke();
}

void LevelShooter::FirstRun() {
    Engine::Debug::Log("[LevelShooter] FirstRun() ");
    gameObject()->SetActive(true);
    if (auto* overlay = Helpers::TapToPlay1::Instance())
        overlay->Show(true, std::string(GameConstants::TapToPlayLabel), true);
    LevelShooterController* c = _levelShooterController.Get();
    if (!c) return;
    // Input stays off until Activate. The order below matters: the launcher is reset, the yard is
    // created, and only then can InitLevel start that yard.
    c->enableInput = false;
    c->InitShooterController();
    c->LoadSubLevel(_levelNumber);
    c->InitLevel();
}

void LevelShooter::Activate() {
    Engine::Debug::Log("[LevelShooter] Activate() ");
    gameObject()->SetActive(true);
    if (LevelShooterController* c = _levelShooterController.Get()) c->enableInput = true;
}

void LevelShooter::Deactivate() { gameObject()->SetActive(false); }

void LevelShooter::Show() {
    // An already active level returns here, so the overlay is not raised a second time.
    if (gameObject()->activeSelf()) return;
    if (auto* overlay = Helpers::TapToPlay1::Instance())
        overlay->Show(true, std::string(GameConstants::TapToPlayLabel), true);
    gameObject()->SetActive(true);
    // The controller keeps a won yard loaded while the level is hidden, so its fires are put out
    // of sight on return.
    if (LevelShooterController* c = _levelShooterController.Get())
        if (ShooterSublevel* s = c->currentSublevel.Get(); s && s->isLevelCompleted) s->HideFires();
}

void LevelShooter::Hide() {
    if (auto* overlay = Helpers::TapToPlay1::Instance()) {
        overlay->disableTapToPlay = true;
        overlay->Hide(false);
    }
    gameObject()->SetActive(false);
}

// Raises the event directly, bypassing the controller, so the bomb, preview and bomb panel stay as
// they are.
void LevelShooter::CompleteLevel() { OnLevelCompleteEvent.Invoke(); }

}  // namespace Tavrick::Sublevels
