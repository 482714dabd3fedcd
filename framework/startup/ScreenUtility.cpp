/*
 * Answers questions about the screen through static calls, and uses the instance that started last
 * to watch its size and steer autorotation. Start publishes that instance, begins the size poll
 * and applies the rotation blocks for the device kind. The subscription and autorotation calls
 * need the instance: without it they log and return an empty result, false or nothing.
 */
#include "framework/startup/ScreenUtility.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace Tavrick::Utils {

using Engine::Screen;

bool ScreenUtility::IsTablet() {
    if (Engine::Application::isEditor()) {
        if (ScreenUtility* instance = Instance(); instance && instance->EditorAlwaysTablet) return true;
        float w = static_cast<float>(Screen::width);
        float h = static_cast<float>(Screen::height);
        // Long side over short side, so orientation does not matter: 2048 by 1536 gives 1.33 and
        // counts as a tablet, 1920 by 1080 gives 1.78 and does not.
        float ratio = w > h ? w / h : h / w;
        return ratio < 1.4f;
    }
    return DeviceDiagonalSizeInInches() > TABLET_DIAGONAL;
}

// Pixels over dots per inch give each side in inches, and Pythagoras the diagonal: 1200 by 1600 at
// 200 dpi is 6 by 8 inches, so 10, which is above `TABLET_DIAGONAL`.
float ScreenUtility::DeviceDiagonalSizeInInches() {
    float w = static_cast<float>(Screen::width) / Screen::dpi;
    float h = static_cast<float>(Screen::height) / Screen::dpi;
    return std::sqrt(w * w + h * h);
}

bool ScreenUtility::IsHorizontal() {
    return Screen::width > Screen::height;
}

Engine::Subscription ScreenUtility::SubscribeToScreenChangeEvent(std::function<void()> delegateAction) {
    ScreenUtility* instance = Instance();
    if (!instance) {
        Engine::Debug::LogError(
            "ScreenUtility : Can't subscribe to screenSizeChangedEvent because no instance of ScreenUtility "
            "in Loader");
        return {};
    }
    return instance->_screenSizeChangedEvent.Subscribe(std::move(delegateAction));
}

bool ScreenUtility::AllowScreenAutoRotation() {
    ScreenUtility* instance = Instance();
    if (!instance) {
        Engine::Debug::Log("ScreenUtility Instance not installed");
        return false;
    }
    return instance->screenAutoRotation;
}

void ScreenUtility::SetAllowScreenAutoRotation(bool value) {
    ScreenUtility* instance = Instance();
    if (!instance) {
        Engine::Debug::Log("ScreenUtility Instance not installed");
        return;
    }
    // Repeating the current value changes nothing, so a second lock does not judge the orientation
    // anew.
    if (instance->screenAutoRotation == value) return;
    instance->screenAutoRotation = value;
    if (value)
        instance->RestoreRotation();
    else
        instance->LockRotation();
}

void ScreenUtility::Start() {
    _instance = this;
    StartCoroutine(WatchSize(), "WatchSize");
    SetupRotation();
    // Recorded after SetupRotation, so that RestoreRotation brings back the settings with the
    // blocks applied. Recorded before it, unlocking would lift the blocks.
    autorotateToPortrait = Screen::autorotateToPortrait;
    autorotateToPortraitUpsideDown = Screen::autorotateToPortraitUpsideDown;
    autorotateToLandscapeLeft = Screen::autorotateToLandscapeLeft;
    autorotateToLandscapeRight = Screen::autorotateToLandscapeRight;
}

Engine::Task<void> ScreenUtility::WatchSize() {
    // The starting size is the baseline, so it raises no event by itself.
    resolution = {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    while (running) {
        co_await Engine::WaitForSeconds(kPollInterval);
        Engine::Vector2 now{static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
        if (now.x != resolution.x || now.y != resolution.y) {
            // Stored before the wait for the end of the frame, so a further change during that
            // wait still differs at the next poll and raises its own event.
            resolution = now;
            co_await Engine::EndOfFrame();
            _screenSizeChangedEvent.Invoke();
        }
    }
}

// Only ever turns directions off, so one that was already disabled stays disabled.
void ScreenUtility::SetupRotation() {
    const bool tablet = IsTablet();
    if ((BlockPortraitRotatePhone && !tablet) || (BlockPortraitRotateTablet && tablet)) {
        Screen::autorotateToPortrait = false;
        Screen::autorotateToPortraitUpsideDown = false;
    }
    if ((BlockLandscapeRotatePhone && !tablet) || (BlockLandscapeRotateTablet && tablet)) {
        Screen::autorotateToLandscapeLeft = false;
        Screen::autorotateToLandscapeRight = false;
    }
}

// Turns off all four directions, unless the device is now in an orientation blocked for its kind.
// Then the other pair is allowed so that it can turn out of it: a phone in landscape with
// `BlockLandscapeRotatePhone` set gets both portrait directions. A square screen counts as
// portrait.
void ScreenUtility::LockRotation() {
    const bool tablet = IsTablet();
    Screen::autorotateToPortrait = Screen::autorotateToPortraitUpsideDown = false;
    Screen::autorotateToLandscapeLeft = Screen::autorotateToLandscapeRight = false;
    const bool landscape = Screen::height < Screen::width;
    const bool landscapeBlocked = tablet ? BlockLandscapeRotateTablet : BlockLandscapeRotatePhone;
    const bool portraitBlocked = tablet ? BlockPortraitRotateTablet : BlockPortraitRotatePhone;
    if (landscape && landscapeBlocked) {
        Screen::autorotateToPortrait = Screen::autorotateToPortraitUpsideDown = true;
    } else if (!landscape && portraitBlocked) {
        Screen::autorotateToLandscapeLeft = Screen::autorotateToLandscapeRight = true;
    }
}

void ScreenUtility::RestoreRotation() {
    Screen::autorotateToPortrait = autorotateToPortrait;
    Screen::autorotateToPortraitUpsideDown = autorotateToPortraitUpsideDown;
    Screen::autorotateToLandscapeLeft = autorotateToLandscapeLeft;
    Screen::autorotateToLandscapeRight = autorotateToLandscapeRight;
}

}  // namespace Tavrick::Utils
