#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Platform {

/// Stand-in for an HSV colour picker widget on its own object: shown and hidden with that object,
/// a list of preset colours, and a change event raised when the user picks a colour (`Pick`,
/// which tests call) or code sets one.
class ColorPicker : public Engine::Behaviour {
public:
    /// The picker's built-in presets.
    static const std::vector<Engine::Color>& DefaultPresets();

    Engine::Color CurrentColor() const { return color_; }
    /// Sets the colour and raises `onValueChanged` when it differs.
    void SetCurrentColor(Engine::Color color);
    /// What a user's choice does: the same as setting the colour.
    void Pick(Engine::Color color) { SetCurrentColor(color); }

    void Show();
    void Hide();
    bool IsShown() const;

    Engine::Event<Engine::Color> onValueChanged;

private:
    Engine::Color color_ = Engine::Color::white();
};

}  // namespace Platform
