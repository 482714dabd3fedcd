#pragma once

#include "engine/core/Event.h"
#include "game/levels/progression/LevelType.h"

namespace Engine {
class GameObject;
}

namespace Tavrick {

/// The contract of every level kind: one scene object under the level manager.
class ILevelController {
public:
    virtual ~ILevelController() = default;

    /// True marks a level object that is not counted in the total of levels.
    virtual bool IsTemplateLevel() const = 0;
    virtual Tavrick::LevelType LevelType() const = 0;
    /// Sent as the "stage" analytics parameter.
    virtual int CurrentStage() const = 0;
    /// The level's scene object (a component answers with its own object).
    virtual Engine::GameObject* gameObject() const = 0;

    virtual Engine::Event<>& OnLevelFailed() = 0;
    /// Raised at a stage end; nothing in the level flow listens.
    virtual Engine::Event<>& OnLevelStageComplete() = 0;
    virtual Engine::Event<>& OnLevelComplete() = 0;

    /// The sublevel to play; the manager writes it before the level is prepared.
    virtual int SubLevel() const = 0;
    virtual void SetSubLevel(int value) = 0;
    /// How many sublevels the object holds; bounds the kind's running index.
    virtual int TotalSubLevels() const = 0;
    /// The 1-based position under the manager, written once at load.
    virtual int Level() const = 0;
    virtual void SetLevel(int value) = 0;
    /// The displayed level number, written whenever the object becomes the current level.
    virtual int CurrentLastLevel() const = 0;
    virtual void SetCurrentLastLevel(int value) = 0;

    /// Prepares a fresh attempt of `SubLevel` and shows the "TAP TO PLAY" overlay.
    virtual void FirstRun() = 0;
    /// Starts play after the player's tap.
    virtual void Activate() = 0;
    /// Stops the level and hides its object.
    virtual void Deactivate() = 0;
    /// Shows the level again, keeping its state (the meta room closed).
    virtual void Show() = 0;
    /// Hides the level, keeping its state (the meta room is open).
    virtual void Hide() = 0;
    /// Raises `OnLevelComplete` at once.
    virtual void CompleteLevel() = 0;
};

/// A level object that is told when it becomes current and when the manager leaves it.
class IOpenCloseLevelBehavior {
public:
    virtual ~IOpenCloseLevelBehavior() = default;
    virtual void Close() = 0;
    virtual void Open() = 0;
};

/// A level object that can place the chest-room key pick-up in its current sublevel.
class IChestRoomDropKey {
public:
    virtual ~IChestRoomDropKey() = default;
    /// Raised with the picked-up key's scene object.
    virtual Engine::Event<Engine::GameObject*>& OnKeyCollected() = 0;
    virtual void EnableDropKeys() = 0;
    virtual void DisableDropKeys() = 0;
};

}  // namespace Tavrick
