#pragma once

#include <string>

#include "engine/core/Fwd.h"

class GameObjectExtension {
public:
    /// An instance of `prefab` as a child of `holder`, at the world origin with no rotation.
    static Engine::GameObject* AddChild(Engine::Transform* holder, const Engine::Prefab& prefab);
    /// A new empty object named `goName` under `holder`, keeping its world placement.
    static Engine::GameObject* AddChild(Engine::Transform* holder, std::string goName);
    /// A new empty object named `name` under `holder`, at the world origin with no rotation and
    /// a local scale of 1.
    static Engine::GameObject* AddNewChild(Engine::Transform* holder, std::string name);
};
