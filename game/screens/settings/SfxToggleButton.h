#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Animator;
}

namespace Tavrick::Game::Screens {

/// The settings screen's sound-effects switch. It shows the game's settings switch (the one the
/// game applies to its sounds and the level screen's drop-down shows too), read again each time
/// the screen opens; a flip stores it and switches the framework's sound-effect service with
/// it, so interface sounds follow as well. The state shows through the animator's bool
/// "BtnState", as the other switches do.
class SfxToggleButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Animator> _animator;

    bool IsEnabled() const { return _isEnabled; }
    /// The click target.
    void OnToggle();

protected:
    void OnEnable() override;

private:
    void Render();
    bool _isEnabled = false;
};

}  // namespace Tavrick::Game::Screens
