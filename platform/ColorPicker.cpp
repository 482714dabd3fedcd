/*
 * Holds one current colour and raises an event when it changes. Visibility is the active flag of
 * the game object itself, so there is no second flag to keep in step.
 */
#include "platform/ColorPicker.h"

#include "engine/core/GameObject.h"

namespace Platform {

const std::vector<Engine::Color>& ColorPicker::DefaultPresets() {
    static const std::vector<Engine::Color> presets = {
        Engine::Color::white(), Engine::Color::red(),    Engine::Color::green(), Engine::Color::blue(),
        Engine::Color::yellow(), Engine::Color::black(), Engine::Color::gray(),
    };
    return presets;
}

void ColorPicker::SetCurrentColor(Engine::Color color) {
    // Stops the recursion when a listener sets the same colour again.
    if (color == color_) return;
    // Stored before the event, so listeners that read CurrentColor see the new value.
    color_ = color;
    onValueChanged.Invoke(color);
}

void ColorPicker::Show() { gameObject()->SetActive(true); }

void ColorPicker::Hide() { gameObject()->SetActive(false); }

bool ColorPicker::IsShown() const { return gameObject()->activeSelf(); }

}  // namespace Platform
