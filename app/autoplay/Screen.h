#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {
class Camera;
class GameObject;
class Selectable;
}  // namespace Engine

namespace Tavrick::Autoplay {

/// A control the player can see and press: active, interactable, and the top-most thing under
/// its centre on the screen.
struct VisibleButton {
    Engine::Ref<Engine::Selectable> control;
    /// The control's object name.
    std::string name;
    /// The texts shown on it (its own and its children's), joined by spaces.
    std::string label;
    /// Its centre in screen pixels.
    Engine::Vector2 center;
};

/// What the player sees of the controls on screen, in hierarchy order.
std::vector<VisibleButton> VisibleButtons();

/// An active, interactable control, whether or not a tap at its centre reaches it.
struct ActiveControl {
    VisibleButton button;
    /// The object a tap at its centre lands on instead (empty when the tap reaches it).
    std::string coveredBy;
    Engine::Ref<Engine::GameObject> cover;
};
/// Every active, interactable control on screen, in hierarchy order: what a stalled run shows.
std::vector<ActiveControl> ActiveControls();
/// The first visible control whose label or object name is `text`; ignores case.
std::optional<VisibleButton> FindButton(std::string_view text);
/// The first visible control that is `text` and lies under an object named `ancestor`.
std::optional<VisibleButton> FindButtonUnder(std::string_view ancestor, std::string_view text);
/// The centre of a shown interface object in screen pixels, when a tap there would land on it
/// (or on one of its children); nothing when it is hidden, off its canvas or covered.
std::optional<Engine::Vector2> TapPoint(const Engine::GameObject& object);
/// Whether some visible text on screen reads `text` (ignoring case).
bool IsTextShown(std::string_view text);

/// The number that the shown object named `name` reads (its texts' digits, "1 250" reads 1250),
/// or none when no such object shows a number.
std::optional<int> ShownNumber(std::string_view name);

/// The displayed level number ("LEVEL 3"), or 0 while none shows.
int ShownLevel();

/// Where `world` shows on `camera`'s screen, in pixels; false when it lies behind the camera
/// or off the screen.
bool ScreenPoint(const Engine::Camera& camera, Engine::Vector3 world, Engine::Vector2& screen);
/// The view the player looks through at `world`: of the cameras that are on, the one drawn
/// last that shows the point; null when none does.
Engine::Camera* CameraShowing(Engine::Vector3 world);
/// Whether a press at `screen` would land on `object` (or a child of it): the top-most thing
/// under that point, UI or not, belongs to it.
bool IsOnTop(const Engine::GameObject& object, Engine::Vector2 screen);

}  // namespace Tavrick::Autoplay
