#pragma once

namespace Engine {
class GameObject;
}

namespace Tavrick::Game::Screens {

/// Object names of the settings screen's controls: the layout file and the scripted player
/// find them by these.
inline constexpr const char* kSettingsBackButtonName = "BackButton";
inline constexpr const char* kSoundToggleName = "SoundToggle";
inline constexpr const char* kMusicToggleName = "MusicToggle";
inline constexpr const char* kVibrationToggleName = "VibrationToggle";
inline constexpr const char* kLanguageDropdownName = "LanguageDropdown";
inline constexpr const char* kSupportMailButtonName = "SupportMailButton";
inline constexpr const char* kLastLogButtonName = "LastLogButton";
inline constexpr const char* kRateUsButtonName = "RateUsButton";
inline constexpr const char* kShareButtonName = "ShareButton";
inline constexpr const char* kForgetMeButtonName = "ForgetMeButton";
inline constexpr const char* kVersionTextName = "VersionText";

/// The text the share button hands to the system share sheet.
inline constexpr const char* kSettingsShareText = "Come and play with me!";

/// Builds the settings screen under `root`: a full-screen background that takes every tap, the
/// title, the back button, the sound, music and vibration switches, the language drop-down,
/// the support mail, last-log share, rate-us, share and forget-me buttons, the version text
/// and the screen's banner. Positions come from "Layouts/Settings.json".
void BuildSettingsScreen(Engine::GameObject& root);

/// Registers the settings screen's template at `kSettingsScreen`, and the older localisation
/// manager whose languages its drop-down offers as a start-up service.
void RegisterSettingsScreen();

}  // namespace Tavrick::Game::Screens
