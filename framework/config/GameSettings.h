#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Record.h"

namespace Tavrick {

/// The player's haptics, sound-effect and music switches: one process-wide record, kept as
/// JSON in the preference store.
class GameSettings {
public:
    static constexpr std::string_view GameSettingPrefKey = "game-settengs-prefkey";

    /// Created on first use with haptics on, sound effects and music off.
    static GameSettings& Instance();

    /// Overwrites the switches from the stored JSON when there is any. Stored text that does not
    /// fit is logged and leaves the switches as they are.
    void LoadSettings();
    /// Stores the switches, flushes the preference store and raises `OnSettingsSaved`.
    void Save();

    bool TapticOn() const { return _tapticOn; }
    void SetTapticOn(bool value) { _tapticOn = value; }
    bool SfxOn() const { return _sfxOn; }
    void SetSfxOn(bool value) { _sfxOn = value; }
    bool MusicOn() const { return _musicOn; }
    void SetMusicOn(bool value) { _musicOn = value; }

    Engine::Event<> OnSettingsSaved;

    TAVRICK_RECORD(_tapticOn, _sfxOn, _musicOn)

    /// Puts the record back to a fresh instance's switches. Test fixtures call it.
    static void ResetForTests();

private:
    bool _tapticOn = true;
    bool _sfxOn = false;
    bool _musicOn = false;
};

}  // namespace Tavrick
