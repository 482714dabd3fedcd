/*
 * Declares the level object that the level manager drives through ILevelController. It stores the
 * level numbers and events itself and leaves aiming, throwing and yard loading to the controller
 * it refers to. A sublevel number has to be set before FirstRun, which is where it is used.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/levels/progression/ILevelController.h"

namespace Tavrick::Sublevels {

class LevelShooterController;

/// The shooter level object under the level manager. It never fails: out of bombs, the
/// revive popup refills them.
class LevelShooter : public Engine::Behaviour, public ILevelController {
public:
    // World-space pose, so the parent's transform does not shift the level.
    static constexpr Engine::Vector3 WorldPosition{81, -123.3f, 15.5f};
    static constexpr Engine::Vector3 WorldEuler{180, -86.52301f, -180};

    int _currentStage = 1;
    Engine::Event<> OnLevelFailedEvent;
    Engine::Event<> OnLevelStageCompleteEvent;
    // Raised both by a win in the controller and by a direct CompleteLevel call.
    Engine::Event<> OnLevelCompleteEvent;
    int _currentLastLevel = 0;
    int _level = 1;
    Engine::Ref<LevelShooterController> _levelShooterController;
    // Chooses the yard when FirstRun loads it; a later change leaves the running yard alone until
    // the next FirstRun.
    int _levelNumber = 0;

    bool IsTemplateLevel() const override { return false; }
    Tavrick::LevelType LevelType() const override { return Tavrick::LevelType::Shooting; }
    int CurrentStage() const override { return _currentStage; }
    // Both bases offer this call, so the qualified name is needed: unqualified, it would call
    // itself without end.
    Engine::GameObject* gameObject() const override { return Engine::Behaviour::gameObject(); }
    Engine::Event<>& OnLevelFailed() override { return OnLevelFailedEvent; }
    Engine::Event<>& OnLevelStageComplete() override { return OnLevelStageCompleteEvent; }
    Engine::Event<>& OnLevelComplete() override { return OnLevelCompleteEvent; }
    int SubLevel() const override { return _levelNumber; }
    void SetSubLevel(int value) override { _levelNumber = value; }
    int TotalSubLevels() const override;
    int Level() const override { return _level; }
    void SetLevel(int value) override { _level = value; }
    int CurrentLastLevel() const override { return _currentLastLevel; }
    void SetCurrentLastLevel(int value) override { _currentLastLevel = value; }

    void FirstRun() override;
    void Activate() override;
    void Deactivate() override;
    void Show() override;
    void Hide() override;
    void CompleteLevel() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelCompleteHandler();
    // Held from OnEnable to OnDisable, so a win reported while disabled is not passed on.
    Engine::Subscription _completed;
};

}  // namespace Tavrick::Sublevels
