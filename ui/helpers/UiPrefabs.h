#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace Engine {
class GameObject;
class Prefab;
class RectTransform;
class Transform;
}  // namespace Engine

namespace Tavrick::UI {

using UiBuilder = std::function<void(Engine::GameObject& root)>;

/// A UI template named `name`, whose root carries a rectangle transform.
std::unique_ptr<Engine::Prefab> MakeUiPrefab(const std::string& name, UiBuilder builder);

/// Registers a UI template, whose root carries a rectangle transform, under `address` both as an
/// addressable asset and as a built-in resource. The template is named after the address's last
/// part, so instances are named "<that>(Clone)" until their owner renames them.
void RegisterUiPrefab(const std::string& address, UiBuilder builder);

/// A child UI object of `size` at the parent's centre.
Engine::GameObject* UiChild(const char* name, Engine::Transform* parent, Engine::Vector2 size = {100, 100});

}  // namespace Tavrick::UI
