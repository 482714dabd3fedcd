/*
 * Plays `soundId` on each click after the base handler has run; without a service resolved in
 * Awake the click stays silent.
 */
#include "content/sound/ButtonSound.h"

#include "framework/services/ServiceLocator.h"

namespace Tavrick::Audio {

void ButtonSound::Awake() { ServiceLocator::ResolveServicesInComponent(this); }

void ButtonSound::OnButtonClick() {
    UI::ButtonClickListener::OnButtonClick();
    if (_soundManager) _soundManager->Play(soundId);
}

}  // namespace Tavrick::Audio
