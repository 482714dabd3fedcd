#include "app/autoplay/SettingsDriver.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/PlayerPrefs.h"

namespace Tavrick::Autoplay {

namespace {

// What the driver looks for: the main screen's opener, the screen (its root carries the
// address as its name) and the screen's controls.
constexpr const char* kOpener = "SettingsScreenButton";
constexpr const char* kScreen = "Screens/Settings";
constexpr const char* kMusicToggle = "MusicToggle";
constexpr const char* kBack = "BackButton";
// The music service keeps the player's switch here: 0 or absent on, 1 off.
constexpr const char* kMusicSetting = "settingMusic";
// How long a step may wait for the screen to answer before the visit is given up.
constexpr double kPatience = 10.0;
// How long the screen stands before the driver reads it.
constexpr double kSettle = 0.5;

class SettingsDriver : public Driver {
public:
    std::string_view Name() const override { return "settings"; }

    bool Act(ScriptedPlayer& player) override {
        switch (_stage) {
            case Stage::Waiting:
                return Open(player);
            case Stage::Opening:
                return FirstTap(player);
            case Stage::Toggling:
                return NextTap(player);
            case Stage::Closing:
                return Close(player);
            case Stage::Done:
                return false;
        }
        return false;
    }

private:
    enum class Stage { Waiting, Opening, Toggling, Closing, Done };

    // The main screen shows its opener together with TAP TO PLAY, and only before play starts.
    bool Open(ScriptedPlayer& player) {
        std::optional<VisibleButton> opener = FindButton(kOpener);
        if (!opener || !FindButton("TAP TO PLAY")) return false;
        player.Tap(*opener);
        Enter(Stage::Opening);
        return true;
    }

    bool FirstTap(ScriptedPlayer& player) {
        std::optional<VisibleButton> toggle = FindButtonUnder(kScreen, kMusicToggle);
        if (!toggle) return GiveUpAfterPatience();
        // A switch shows its state from its first frame on: read it once the screen has settled.
        if (_seen < 0) _seen = ScriptedPlayer::Now();
        if (ScriptedPlayer::Now() - _seen < kSettle) return false;
        std::optional<bool> on = Shown(*toggle);
        if (!on) return GiveUpAfterPatience();
        _states.push_back(*on);
        player.Tap(*toggle);
        Enter(Stage::Toggling);
        return true;
    }

    // After each tap: the switch must show the other state and the setting hold it.
    bool NextTap(ScriptedPlayer& player) {
        std::optional<VisibleButton> toggle = FindButtonUnder(kScreen, kMusicToggle);
        std::optional<bool> on = toggle ? Shown(*toggle) : std::nullopt;
        const bool expected = !_states.back();
        if (!on || *on != expected || StoredMusicOn() != expected) return GiveUpAfterPatience();
        _states.push_back(*on);
        if (_states.size() == 3) {
            player.Report("settings: music " + std::string(_states[1] ? "on" : "off") + ", " +
                          (_states[2] ? "on" : "off"));
            Enter(Stage::Closing);
            return false;
        }
        player.Tap(*toggle);
        Enter(Stage::Toggling);
        return true;
    }

    bool Close(ScriptedPlayer& player) {
        std::optional<VisibleButton> back = FindButtonUnder(kScreen, kBack);
        if (!back) {
            // Covered by a popup (the popup driver closes it first), or the screen never came:
            // the visit ends once it has waited its patience.
            if (ScriptedPlayer::Now() - _since > kPatience) _stage = Stage::Done;
            return false;
        }
        player.Tap(*back);
        _stage = Stage::Done;
        return true;
    }

    // A screen that does not answer ends the visit: back out, never hold the levels.
    bool GiveUpAfterPatience() {
        if (ScriptedPlayer::Now() - _since > kPatience) Enter(Stage::Closing);
        return false;
    }

    void Enter(Stage stage) {
        _stage = stage;
        _since = ScriptedPlayer::Now();
    }

    static std::optional<bool> Shown(const VisibleButton& toggle) {
        if (toggle.label.ends_with(" ON")) return true;
        if (toggle.label.ends_with(" OFF")) return false;
        return std::nullopt;
    }

    static bool StoredMusicOn() { return Engine::PlayerPrefs::GetInt(kMusicSetting, 0) == 0; }

    Stage _stage = Stage::Waiting;
    double _since = 0;
    double _seen = -1;          // when the music switch first showed
    std::vector<bool> _states;  // shown before the first tap, then after each
};

}  // namespace

std::unique_ptr<Driver> MakeSettingsDriver() {
    return std::make_unique<SettingsDriver>();
}

}  // namespace Tavrick::Autoplay
