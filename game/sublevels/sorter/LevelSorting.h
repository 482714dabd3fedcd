#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/levels/progression/ILevelController.h"

namespace Tavrick::Sublevels {

class LevelSortingController;

/// The sorter level object under the level manager: prepares the shelf's layout for the
/// sublevel, unlocks the pointer on the tap and reports the win. It cannot be lost.
class LevelSorting : public Engine::Behaviour, public ILevelController {
public:
    int _currentStage = 1;
    Engine::Event<> OnLevelFailedEvent;
    Engine::Event<> OnLevelStageCompleteEvent;
    Engine::Event<> OnLevelCompleteEvent;
    int _currentLastLevel = 0;
    int _level = 1;
    Engine::Ref<LevelSortingController> _levelSortingController;
    /// The layout number `FirstRun` loads.
    int _levelNumber = 0;

    bool IsTemplateLevel() const override { return false; }
    Tavrick::LevelType LevelType() const override { return Tavrick::LevelType::Sorter; }
    int CurrentStage() const override { return _currentStage; }
    Engine::GameObject* gameObject() const override { return Engine::Behaviour::gameObject(); }
    Engine::Event<>& OnLevelFailed() override { return OnLevelFailedEvent; }
    Engine::Event<>& OnLevelStageComplete() override { return OnLevelStageCompleteEvent; }
    Engine::Event<>& OnLevelComplete() override { return OnLevelCompleteEvent; }
    int SubLevel() const override { return _levelNumber; }
    void SetSubLevel(int value) override { _levelNumber = value; }
    /// The controller's layout count; 0 when none of its layouts can be loaded.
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

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LevelCompletedHandler();
    Engine::Subscription _completed;
};

}  // namespace Tavrick::Sublevels
