/*
 * Declares the component that runs the main level: it keeps the list of sublevels, the current one
 * and the stage reached, and reports failure, stage completion and completion through events it
 * owns. Callers work through ILevelController, or through IChestRoomDropKey for the key, and the
 * builder fills the public fields. What happens to the truck, the fire point, the check points and
 * the key comes in through private handlers, whose links are kept in Subscription members.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "game/levels/progression/ILevelController.h"

class WayBuilder;

namespace Tavrick::Analytics {
class IAnalyticsManager;
// The fixed underlying type makes the enum usable by value here, so SendPointEvent can take it
// without the full definition.
enum class AnalyticProjectEventKeys : int;
}

namespace Tavrick::Game::Core {
class PickUpChestRoomKey;
}

namespace Tavrick::Game::Levels {

class FireTruckControllerV2;
class MainLevel;
class MainLevelSettings;

/// The main driving level: drive the truck from the sublevel's spawn point to its fire point,
/// then put every spot out. A crash fails it; the last spot going out wins it. Driven only
/// through the level contract by the level manager and the game controller.
class LevelController : public Engine::Behaviour, public ILevelController, public IChestRoomDropKey {
public:
    /// 1 while driving, 2 from the fire point on.
    int _currentStage = 1;
    bool _levelComplete = false;
    Engine::Ref<Analytics::IAnalyticsManager> _analyticsManager;
    /// Defaults to the scene's one truck.
    Engine::Ref<FireTruckControllerV2> _fireTruck;
    // Borrowed: BuildMainLevel loads the asset through Resources and this class does not delete
    // it. It is null until then.
    const MainLevelSettings* _settings = nullptr;
    Engine::Ref<WayBuilder> Way;
    /// Defaults to every sublevel below the level.
    std::vector<Engine::Ref<MainLevel>> _subLevels;
    Engine::Ref<MainLevel> _currentSubLevel;
    int _subLevelIndex = 0;
    int _level = 0;
    Engine::Ref<Core::PickUpChestRoomKey> _chestRoomKey;
    int _currentLastLevel = 0;

    // ILevelController
    bool IsTemplateLevel() const override { return false; }
    Tavrick::LevelType LevelType() const override { return Tavrick::LevelType::Main; }
    int CurrentStage() const override { return _currentStage; }
    // The qualified call reaches the Behaviour's own version; without the qualifier this override
    // would call itself without end.
    Engine::GameObject* gameObject() const override { return Engine::Behaviour::gameObject(); }
    Engine::Event<>& OnLevelFailed() override { return _onLevelFailed; }
    Engine::Event<>& OnLevelStageComplete() override { return _onLevelStageComplete; }
    Engine::Event<>& OnLevelComplete() override { return _onLevelComplete; }
    int SubLevel() const override { return _subLevelIndex; }
    void SetSubLevel(int value) override;
    // Reads the list's size at the time of the call, so it is 0 until the list is filled.
    int TotalSubLevels() const override { return static_cast<int>(_subLevels.size()); }
    int Level() const override { return _level; }
    // Only stores the number: no range is checked and no sublevel is switched.
    void SetLevel(int value) override { _level = value; }
    int CurrentLastLevel() const override { return _currentLastLevel; }
    void SetCurrentLastLevel(int value) override { _currentLastLevel = value; }
    void FirstRun() override;
    void Activate() override;
    void Deactivate() override;
    void Show() override;
    void Hide() override;
    void CompleteLevel() override;

    // IChestRoomDropKey
    Engine::Event<Engine::GameObject*>& OnKeyCollected() override { return _onKeyCollected; }
    void EnableDropKeys() override;
    void DisableDropKeys() override;

    // Null while no sublevel has been chosen, so callers must test the result.
    MainLevel* CurrentSubLevel() const { return _currentSubLevel.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FireTruckSignalActivated(const std::vector<Engine::RaycastHit>& hits);
    void OnFireTruckHornActivatedHandler(const std::vector<Engine::RaycastHit>& hits);
    void OnFirePointSwitchedHandler();
    void ActivatePump();
    void ResetTruckInternal();
    void CarCrush();
    void OnFireSpotQuenchedHandler(int id);
    void OnCheckPointTriggeredHandler(int id);
    void OnFireQuenchedHandler();
    void OnFirePointDetect();
    void OnChestRoomPickUpHandlder();

    void Hook();
    void Unhook();
    MainLevel* Selected();
    void SendPointEvent(Analytics::AnalyticProjectEventKeys prefix, int id);
    void SetWayActive(bool active);

    // The accessors above return references to these very objects, so such a reference must not be
    // used after the component is gone.
    Engine::Event<> _onLevelFailed;
    Engine::Event<> _onLevelStageComplete;
    Engine::Event<> _onLevelComplete;
    Engine::Event<Engine::GameObject*> _onKeyCollected;

    Engine::Subscription _firePointDetected;
    Engine::Subscription _fireQuenched;
    Engine::Subscription _horn;
    Engine::Subscription _firePointSwitched;
    Engine::Subscription _carCrush;
    Engine::Subscription _checkPoint;
    Engine::Subscription _spotQuenched;
    Engine::Subscription _keyPickUp;
    // Borrowed pointers: clearing the vector frees no transform, and an entry is valid only while
    // its scene object lives.
    std::vector<Engine::Transform*> _wayPoints;
};

}  // namespace Tavrick::Game::Levels
