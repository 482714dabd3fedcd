#include "game/levels/LevelsRegistration.h"

#include "engine/core/GameObject.h"
#include "framework/startup/FrameworkScenes.h"
#include "game/levels/complete/LevelCompleteScene.h"
#include "game/levels/data/GameDataService.h"
#include "game/levels/flow/GameScene.h"
#include "game/levels/main/MainLevelBuilder.h"
#include "game/levels/settings/VibrationTapticService.h"
#include "game/levels/truck/TruckRegistration.h"
#include "game/levels/upgrades/UpgradeWrapperAds.h"
#include "game/levels/windows/HyperWindowTemplates.h"

namespace Tavrick::Game::Levels {

void RegisterLevels() {
    // Chunk 2: after the first chunk's remote configuration, whose values overlay the game data.
    AddLoaderChild(2, "GameDataService", [](Engine::GameObject& child) { child.AddComponent<GameDataService>(); });
    AddLoaderChild(2, "VibrationTapticService",
                   [](Engine::GameObject& child) { child.AddComponent<VibrationTapticService>(); });
    // The upgrade buttons' advertisement, through the ad wrapper.
    AddLoaderChild(2, "UpgradeWrapperAds", [](Engine::GameObject& child) { child.AddComponent<UpgradeWrapperAds>(); });
    RegisterTruck();
    RegisterMainLevel();
    RegisterGameScene();
    RegisterLevelComplete();
    // The framework's result windows over the UI framework's generic popups of their names; no
    // scene of the game opens them.
    RegisterHyperWindows();
}

}  // namespace Tavrick::Game::Levels
