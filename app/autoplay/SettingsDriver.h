#pragma once

#include <memory>

#include "app/autoplay/ScriptedPlayer.h"

namespace Tavrick::Autoplay {

/// Once a run, on the main screen before play starts: opens the settings ("OPTIONS"), switches
/// the music off and on again through its switch, checking after each tap that the switch and
/// the stored music setting followed, reports "settings: music off, on" and goes back. It
/// leaves every setting as it found it and gives up (going back) when the screen does not
/// answer, so it never holds the levels.
std::unique_ptr<Driver> MakeSettingsDriver();

}  // namespace Tavrick::Autoplay
