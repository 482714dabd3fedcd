#pragma once

#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {
class GameObject;
class Prefab;
class Transform;
}  // namespace Engine

namespace Tavrick::Components {

/// Copies of templates taken and given back: a returned object is deactivated and handed out
/// again by the next `Spawn` of its template.
class ObjectPool {
public:
    static Engine::GameObject* Spawn(const Engine::Prefab& prefab, Engine::Transform* parent, Engine::Vector3 localPosition,
                                     Engine::Quaternion localRotation);
    /// Deactivates the object and keeps it for its template; an object the pool did not make is
    /// destroyed.
    static void Return(Engine::GameObject* go);
    static int PooledCount();
};

}  // namespace Tavrick::Components
