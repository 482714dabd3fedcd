/*
 * Gives an ordered list of drivers one turn per tick: the first whose Act returns true ends the
 * round, so the order of adding is the priority. Tap and TapAt queue a simulated touch and hold
 * back every driver for the next three ticks. Tick also stamps the time of the last action, and
 * the idle restart measures its patience from that stamp.
 */
#include "app/autoplay/ScriptedPlayer.h"

#include <cstdio>

#include "app/autoplay/BonusRoadDriver.h"
#include "app/autoplay/HourlyBonusDriver.h"
#include "app/autoplay/MainLevelDriver.h"
#include "app/autoplay/OverloadDriver.h"
#include "app/autoplay/SettingsDriver.h"
#include "app/autoplay/ShooterDriver.h"
#include "app/autoplay/ShopDriver.h"
#include "app/autoplay/SorterDriver.h"
#include "app/autoplay/TangleDriver.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/ui/Selectable.h"

namespace Tavrick::Autoplay {

namespace {

class TapDriver : public Driver {
public:
    TapDriver(std::string name, std::string ancestor, std::string text, double delay)
        : _name(std::move(name)), _ancestor(std::move(ancestor)), _text(std::move(text)), _delay(delay) {}

    std::string_view Name() const override { return _name; }

    bool Act(ScriptedPlayer& player) override {
        std::optional<VisibleButton> button = _ancestor.empty() ? FindButton(_text) : FindButtonUnder(_ancestor, _text);
        if (!button) {
            _seenSince = -1;
            _shown = 0;
            _tapped = false;
            return false;
        }
        // Another control of the same text (a popup replaced by the next in one frame) is a
        // new appearance: it gets its own look and its own tap.
        const int shown = button->control ? button->control->GetInstanceID() : 0;
        if (shown != _shown) {
            _shown = shown;
            _seenSince = -1;
            _tapped = false;
        }
        // The control may stay visible after its tap; the flag holds until it goes away or another
        // instance replaces it.
        if (_tapped) return false;
        const double now = ScriptedPlayer::Now();
        // The look starts at the first sighting: seen at 12.0 with a delay of 0.5, calls before
        // 12.5 return false and leave the turn to later drivers.
        if (_seenSince < 0) _seenSince = now;
        if (now - _seenSince < _delay) return false;
        player.Tap(*button);
        _tapped = true;
        return true;
    }

private:
    std::string _name, _ancestor, _text;
    double _delay;
    double _seenSince = -1;
    int _shown = 0;  // instance id of the control seen
    bool _tapped = false;
};

// Restart on the in-game view, for a level nobody plays: only once the view has shown the
// button and no driver has fed input for the whole patience.
class IdleRestartDriver : public Driver {
public:
    explicit IdleRestartDriver(double patience) : _patience(patience) {}

    std::string_view Name() const override { return "in-game restart"; }

    bool Act(ScriptedPlayer& player) override {
        const double now = ScriptedPlayer::Now();
        // The inner driver is not consulted while the patience runs, so a button first seen at
        // second 60 is tapped near second 61. Its true result makes Tick restamp the last action,
        // and the patience starts over.
        if (now - player.LastActed() < _patience) return false;
        return _tap.Act(player);
    }

private:
    double _patience;
    TapDriver _tap{"in-game restart", "InGame", "RESTART", 1.0};
};

}  // namespace

void ScriptedPlayer::AddDriver(std::unique_ptr<Driver> driver) { _drivers.push_back(std::move(driver)); }

double ScriptedPlayer::Now() { return Engine::Time::unscaledTime; }

void ScriptedPlayer::Tick() {
    if (_busyFrames > 0) {
        --_busyFrames;
        return;
    }
    for (auto& driver : _drivers)
        if (driver->Act(*this)) {
            _lastActed = Now();
            return;
        }
}

void ScriptedPlayer::Tap(const VisibleButton& button) {
    // An unlabelled control is logged under its object name; the tap itself needs only the centre.
    TapAt(button.center, button.label.empty() ? button.name : button.label);
}

void ScriptedPlayer::TapAt(Engine::Vector2 position, std::string what) {
    // Finger 0 serves the taps; the shooter driver drags with a finger of its own, number 4.
    Engine::Input::Simulated().Tap(0, position);
    _actions.push_back("tap " + what);
    // The press lands next frame and the release the one after; the screen settles after that.
    _busyFrames = 3;
}

void ScriptedPlayer::Report(std::string line) {
    // Printing comes before the move below, which gives up the text of `line`.
    if (_printReports) std::printf("%s\n", line.c_str());
    _reports.push_back(std::move(line));
}

std::unique_ptr<Driver> MakeTapDriver(std::string name, std::string ancestor, std::string text, double delay) {
    return std::make_unique<TapDriver>(std::move(name), std::move(ancestor), std::move(text), delay);
}

std::unique_ptr<Driver> MakeTapToPlayDriver() { return MakeTapDriver("tap to play", "", "TAP TO PLAY", 0.5); }

std::unique_ptr<Driver> MakeLevelFailedDriver() {
    return MakeTapDriver("level failed", "LevelFailed", "RESTART", 1.0);
}

std::unique_ptr<Driver> MakeInGameRestartDriver(double patience) {
    return std::make_unique<IdleRestartDriver>(patience);
}

std::unique_ptr<Driver> MakePopupCloseDriver() { return MakeTapDriver("popup", "", "CloseButton", 1.0); }

// Order matters: the settings driver opens its screen only while TAP TO PLAY is visible, so it
// gets its turn before the driver that taps that button away.
void AddStandardDrivers(ScriptedPlayer& player) {
    player.AddDriver(MakePopupCloseDriver());
    player.AddDriver(MakeHourlyBonusDriver());
    player.AddDriver(MakeShopDriver());
    player.AddDriver(MakeSettingsDriver());
    player.AddDriver(MakeTapToPlayDriver());
    player.AddDriver(MakeLevelFailedDriver());
    player.AddDriver(MakeInGameRestartDriver(60.0));
}

// The tangle and sorter drivers take no `loseEvery`. In the shooter driver a value of 3 means wide
// throws on levels 3, 6 and 9, once per level, and its popup answers there are advertisement,
// decline and countdown.
void AddLevelDrivers(ScriptedPlayer& player, int loseEvery) {
    player.AddDriver(MakeMainLevelDriver(loseEvery));
    player.AddDriver(MakeTangleDriver());
    player.AddDriver(MakeShooterDriver(loseEvery));
    player.AddDriver(MakeSorterDriver());
    AddOverloadDrivers(player, loseEvery);
    player.AddDriver(MakeBonusRoadDriver(loseEvery));
}

}  // namespace Tavrick::Autoplay
