/*
 * Declares the level object that presents the tangle to the level manager through ILevelController
 * and IOpenCloseLevelBehavior. The accessors store or return plain values, and choosing a sublevel
 * leaves a running copy unchanged until FirstRun copies the template at the new index. That copy
 * is reached through _levelInstance, while Open creates the location and the camera rig.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "game/levels/progression/ILevelController.h"

namespace Tavrick::Sublevels {

class LevelTangleController;
class SimpleCameraController;
class TangleSettings;

/// The tangle level object under the level manager: one running copy of the selected
/// sublevel template per attempt. It cannot be lost.
class LevelTangle : public Engine::Behaviour, public ILevelController, public IOpenCloseLevelBehavior {
public:
    // This class does not raise it; OnLevelFailed must still return an event for listeners to
    // attach to.
    Engine::Event<> OnLevelFailedEvent;
    Engine::Event<> OnLevelStageCompleteEvent;
    Engine::Event<> OnLevelCompleteEvent;
    int _currentLastLevel = 0;
    /// Templates whose root carries a `LevelTangleController`.
    std::vector<Engine::Ref<Engine::Prefab>> _subLevels;
    bool _isTemplateLevel = false;
    Engine::Ref<TangleSettings> _tangleSettings;
    Engine::Ref<SimpleCameraController> _cameraController;
    Engine::Ref<Engine::GameObject> _location;
    // Null before FirstRun, after Deactivate and when the copied template has no controller, so
    // users must check it.
    Engine::Ref<LevelTangleController> _levelInstance;
    int _level = 0;
    // Not range-checked when set; CreateAndRunLevel refuses a value outside 0 to TotalSubLevels()
    // - 1.
    int _subLevelIndex = 0;

    bool IsTemplateLevel() const override { return _isTemplateLevel; }
    Tavrick::LevelType LevelType() const override { return Tavrick::LevelType::Tangle; }
    int CurrentStage() const override { return 1; }
    // The qualified call picks the Behaviour's method; an unqualified one would call this override
    // again without end.
    Engine::GameObject* gameObject() const override { return Engine::Behaviour::gameObject(); }
    Engine::Event<>& OnLevelFailed() override { return OnLevelFailedEvent; }
    Engine::Event<>& OnLevelStageComplete() override { return OnLevelStageCompleteEvent; }
    Engine::Event<>& OnLevelComplete() override { return OnLevelCompleteEvent; }
    int SubLevel() const override { return _subLevelIndex; }
    void SetSubLevel(int value) override { _subLevelIndex = value; }
    int TotalSubLevels() const override { return static_cast<int>(_subLevels.size()); }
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

    void Open() override;
    void Close() override;

    LevelTangleController* LevelInstance() const { return _levelInstance.Get(); }

private:
    void CreateAndRunLevel();
    void LevelCompleteHandler();
};

}  // namespace Tavrick::Sublevels
