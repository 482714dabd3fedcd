/*
 * Plays haptic patterns through the platform plugin and keeps its global switch in step with a
 * stored preference. Start brings the preference to the plugin, and from then on Toggle writes
 * both together. The pattern methods pass straight to the plugin without checking the switch
 * themselves.
 */
#include "game/levels/settings/VibrationTapticService.h"

#include "engine/core/PlayerPrefs.h"
#include "platform/Haptics.h"

namespace Tavrick {

using Platform::Haptics;

void VibrationTapticService::Start() {
    Service::Start();
    // Both branches go through Toggle, so the preference exists after the first start; a stored
    // value other than 0 counts as on and is written back as 1.
    if (Engine::PlayerPrefs::HasKey(TapticOnPrefKey))
        Toggle(Engine::PlayerPrefs::GetInt(TapticOnPrefKey) != 0);
    else
        Toggle(true);
}

// Reads the plugin, not the preference, so the stored choice shows here only once Start has
// applied it.
bool VibrationTapticService::IsOn() const { return Haptics::IsHapticsOn(); }

void VibrationTapticService::Toggle(bool status) {
    Engine::PlayerPrefs::SetInt(TapticOnPrefKey, status ? 1 : 0);
    Haptics::SetHapticsOn(status);
}

void VibrationTapticService::Warning() { Haptics::Play(Haptics::Pattern::Warning); }
void VibrationTapticService::Failure() { Haptics::Play(Haptics::Pattern::Failure); }
void VibrationTapticService::Success() { Haptics::Play(Haptics::Pattern::Success); }
void VibrationTapticService::Light() { Haptics::Play(Haptics::Pattern::Light); }
void VibrationTapticService::Medium() { Haptics::Play(Haptics::Pattern::Medium); }
void VibrationTapticService::Heavy() { Haptics::Play(Haptics::Pattern::Heavy); }
void VibrationTapticService::Default() { Haptics::Play(Haptics::Pattern::Default); }
void VibrationTapticService::Vibrate() { Haptics::Play(Haptics::Pattern::Vibrate); }
void VibrationTapticService::Selection() { Haptics::Play(Haptics::Pattern::Selection); }

}  // namespace Tavrick
