#pragma once

#include <vector>

#include "platform/StandIn.h"

namespace Platform {

/// The haptics plugin: the feedback patterns the game plays and the plugin's global on/off
/// switch (on at start). Headless it records each call in order, so tests and the scripted
/// player can read them: a pattern played while the switch is off is silent and goes to
/// `Silenced` instead of `Calls`. Back to a fresh plugin at every engine reset.
class Haptics {
public:
    enum class Pattern { Light, Medium, Heavy, Selection, Success, Warning, Failure, Vibrate, Default };

    static void Play(Pattern pattern) {
        State& s = StandInState<State>();
        (s.on ? s.calls : s.silenced).push_back(pattern);
    }
    /// The plugin's global switch.
    static void SetHapticsOn(bool on) {
        State& s = StandInState<State>();
        s.on = on;
        s.switches.push_back(on);
    }
    static bool IsHapticsOn() { return StandInState<State>().on; }

    /// The patterns played while on, in order.
    static std::vector<Pattern>& Calls() { return StandInState<State>().calls; }
    /// The patterns asked for while off, in order (none of them played).
    static std::vector<Pattern>& Silenced() { return StandInState<State>().silenced; }
    /// Every setting of the switch, in order.
    static std::vector<bool>& Switches() { return StandInState<State>().switches; }

private:
    struct State {
        bool on = true;
        std::vector<Pattern> calls;
        std::vector<Pattern> silenced;
        std::vector<bool> switches;
    };
};

}  // namespace Platform
