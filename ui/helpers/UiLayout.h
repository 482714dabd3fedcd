#pragma once

#include <string>

namespace Engine {
class GameObject;
}

namespace Tavrick::UI {

/// Places the objects under `root` where the layout asset `name` ("Layouts/" + name + ".json")
/// puts them: an object of child paths, each with its anchored position and, optionally, its
/// size: {"Panel/CloseButton": {"x": 330, "y": 410, "w": 120, "h": 80}}. Templates build
/// their objects in code and take where they stand from here, so a screen is laid out as data.
/// A missing asset changes nothing; a path that names no object is reported and skipped.
void ApplyLayout(Engine::GameObject& root, const std::string& name);

}  // namespace Tavrick::UI
