/*
 * Decides about once a second whether a run still makes progress. Stalled compares the screen's
 * Fingerprint and the number of levels won with those of the last progress, and restarts a game
 * clock and an unscaled clock when either differs or a level is being played. Once one of the
 * clocks runs past its limit, PrintScreen writes out what is on screen.
 */
#include "app/StallWatchdog.h"

#include <cstdio>

#include "app/LevelRunReport.h"
#include "app/autoplay/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Selectable.h"
#include "framework/config/EnumNames.h"
#include "framework/contracts/IPopupsManager.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/states/MainUIStatesController.h"
#include "ui/popups/Popup.h"

namespace Tavrick::App {

namespace {

// How often the screen is looked at: a stall is a matter of a minute, not of a frame.
constexpr double kLookEvery = 1.0;
// A clock stopped this long (an advertisement that never ends) is a stall of its own.
constexpr double kFrozenClockLimit = 300.0;
// The longest attempt at a level that still counts as playing it.
constexpr double kLongestAttempt = 300.0;

UI::Popup* TopPopup() {
    auto* popups = ServiceLocator::Get<IPopupsManager>(true);
    return popups ? popups->GetCurrentPopup() : nullptr;
}

}  // namespace

// Joins the scene index, the main UI state, the top popup's instance id and each visible button's
// id and label into one string. A button without a control gets id 0. Movement or text outside the
// button labels leaves the string unchanged.
std::string StallWatchdog::Fingerprint() const {
    std::string print = std::to_string(Engine::SceneManager::GetActiveScene().buildIndex());
    if (auto* states = Engine::FindObjectOfType<UI::States::MainUIStatesController>())
        print += "|" + EnumToString(states->CurrentState());
    if (UI::Popup* popup = TopPopup()) print += "|popup " + std::to_string(popup->GetInstanceID());
    for (const Autoplay::VisibleButton& button : Autoplay::VisibleButtons())
        print +=
            "|" + std::to_string(button.control ? button.control->GetInstanceID() : 0) + " " + button.label;
    return print;
}

bool StallWatchdog::Stalled(double playerLastActed) {
    const double game = Engine::Time::time;
    const double unscaled = Engine::Time::unscaledTime;
    if (unscaled < _nextLook) return false;
    _nextLook = unscaled + kLookEvery;
    std::string seen = Fingerprint();
    const int won = LevelsWon();
    auto* states = Engine::FindObjectOfType<UI::States::MainUIStatesController>();
    const bool inLevel = states && states->CurrentState() == UI::States::MainUIState::InGame;
    if (!inLevel)
        _attemptSince = -1;
    else if (_attemptSince < 0)
        _attemptSince = game;
    // Input counts as progress for a limited time: with a limit of 60, an attempt begun at game
    // time 100 and steered without a pause keeps the run alive until 400, and if nothing else
    // changes the stall comes near 460.
    const bool playing =
        inLevel && unscaled - playerLastActed < _limit && game - _attemptSince < kLongestAttempt;
    // The first look ends here too: _seen starts empty, while a fingerprint holds at least the
    // scene index. That gives both clocks their starting point.
    if (seen != _seen || won != _won || playing) {
        _seen = std::move(seen);
        _won = won;
        _sinceGame = game;
        _sinceUnscaled = unscaled;
        return false;
    }
    // A stopped game clock keeps the first difference from growing, so the second test measures
    // unscaled time.
    const bool stalled = game - _sinceGame >= _limit || unscaled - _sinceUnscaled >= kFrozenClockLimit;
    if (stalled) PrintScreen(game - _sinceGame);
    return stalled;
}

void StallWatchdog::PrintScreen(double seconds) const {
    std::printf("tavrick-game: stalled: nothing changed for %.0f s of game time (at %.1f s)\n", seconds,
                Engine::Time::time);
    if (auto* states = Engine::FindObjectOfType<UI::States::MainUIStatesController>())
        std::printf("  screen: %s\n", EnumToString(states->CurrentState()).c_str());
    if (UI::Popup* popup = TopPopup())
        std::printf("  top popup: %s\n", EnumToString(popup->GetPopupUniqueID()).c_str());
    else
        std::printf("  top popup: none\n");
    for (const Autoplay::ActiveControl& control : Autoplay::ActiveControls()) {
        const Autoplay::VisibleButton& b = control.button;
        std::printf("  control %s \"%s\" at (%.0f, %.0f)%s%s\n", b.name.c_str(), b.label.c_str(),
                    static_cast<double>(b.center.x), static_cast<double>(b.center.y),
                    control.coveredBy.empty() ? "" : ": a tap there lands on ", control.coveredBy.c_str());
    }
}

}  // namespace Tavrick::App
