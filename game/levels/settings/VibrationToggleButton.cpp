/*
 * Keeps a button's picture and the haptics service in step: the state is read from the service
 * once at start, then each press flips the local copy, shows it and passes it on.
 */
#include "game/levels/settings/VibrationToggleButton.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/settings/IVibrationService.h"

namespace Tavrick {

void VibrationToggleButton::Start() {
    _vibrationService = ServiceLocator::Get<IVibrationService>();
    if (!_vibrationService) {
        gameObject()->SetActive(false);
        return;
    }
    _isEnabled = _vibrationService->IsOn();
    ShowState(_isEnabled);
}

// The flip works from the button's own copy; with the service on at start, the first press shows
// false and sends Toggle(false).
void VibrationToggleButton::OnToggle() {
    _isEnabled = !_isEnabled;
    ShowState(_isEnabled);
    if (IVibrationService* service = _vibrationService.Get()) service->Toggle(_isEnabled);
}

void VibrationToggleButton::ShowState(bool state) {
    if (Engine::Animator* animator = _animator.Get()) animator->SetBool("BtnState", state);
}

}  // namespace Tavrick
