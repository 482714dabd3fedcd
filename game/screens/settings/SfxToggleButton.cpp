#include "game/screens/settings/SfxToggleButton.h"

#include "content/sound/SoundService.h"
#include "engine/render/Animator.h"
#include "framework/config/GameSettings.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Game::Screens {

void SfxToggleButton::OnEnable() {
    // The level screen's drop-down may have changed the switch while this screen was hidden.
    GameSettings::Instance().LoadSettings();
    _isEnabled = GameSettings::Instance().SfxOn();
    Render();
}

void SfxToggleButton::OnToggle() {
    _isEnabled = !_isEnabled;
    Render();
    GameSettings& settings = GameSettings::Instance();
    settings.SetSfxOn(_isEnabled);
    // Stored at once; the game controller applies it to the game's sounds on the saved event.
    settings.Save();
    if (auto* sounds = ServiceLocator::Get<Audio::ISoundService>(true)) sounds->SetSoundToogle(_isEnabled);
}

void SfxToggleButton::Render() {
    if (Engine::Animator* animator = _animator.Get()) animator->SetBool("BtnState", _isEnabled);
}

}  // namespace Tavrick::Game::Screens
