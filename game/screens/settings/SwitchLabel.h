#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tavrick::UI {
class UniversalText;
}

namespace Tavrick::Game::Screens {

/// Writes a switch's state under its caption ("MUSIC ON", "MUSIC OFF"), read from the switch's
/// own look each frame, so what the player reads is what the switch shows.
class SwitchLabel : public Engine::Behaviour {
public:
    std::string caption;
    /// The switch's shown state; unset reads off.
    std::function<bool()> isOn;
    Engine::Ref<UI::UniversalText> text;

    /// The text for a state: the caption, a space, "ON" or "OFF".
    static std::string TextFor(const std::string& caption, bool on) {
        return caption + (on ? " ON" : " OFF");
    }

protected:
    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

private:
    void Refresh();
    std::string _shown;
};

}  // namespace Tavrick::Game::Screens
