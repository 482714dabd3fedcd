#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Animator;
}

namespace Tavrick {

class IVibrationService;

/// The haptics switch button: shows the service's state through the animator's bool
/// "BtnState"; hides itself when no haptics service is bound.
class VibrationToggleButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Animator> _animator;
    bool _isEnabled = false;

    /// Bound to the button in the scene: flips the state, shows it, toggles the service.
    void OnToggle();

protected:
    void Start() override;

private:
    void ShowState(bool state);

    Engine::Ref<IVibrationService> _vibrationService;
};

}  // namespace Tavrick
