/*
 * Sends the game's events to the Facebook SDK and takes care that the SDK is started once, whoever
 * asks first. TryToInit and a resume both look at the shared flag in FacebookUtils before calling
 * FB::Init, and both learn of the end through FacebookInitializedEvent. Inited then logs install
 * and launch, activates the app and completes the outlet. After that TrackEvent logs each accepted
 * event under its own key, and a few of them a second time under a standard name.
 */
#include "analytics/outlets/FacebookAnalyticServicePlatform.h"

#include <exception>
#include <stdexcept>

#include "analytics/service/InvariantNumbers.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/services/ServiceLocator.h"
#include "framework/utils/FacebookUtils.h"
#include "platform/Facebook.h"

namespace Tavrick::Analytics {

namespace {

using Platform::FB;
using Utils::FacebookUtils;

// The SDK's start belongs to one run of the engine; a reset starts over.
const bool kResetHooked = [] {
    Engine::OnReset([] { FacebookUtils::IsFacebookInitializingStarted = false; });
    return true;
}();

bool AutoLogging() { return Platform::FacebookSettings::AutoLogAppEventsEnabled; }

void StartInit() {
    // Set before FB::Init, so that a caller who checks the flag while the start is still running
    // waits for the event and does not start the SDK again.
    FacebookUtils::IsFacebookInitializingStarted = true;
    FB::Init(&FacebookUtils::OnFacebookInitialized);
}

}  // namespace

void FacebookAnalyticServicePlatform::TryToInit() {
    (void)kResetHooked;
    if (IsInited) return;
    try {
        (void)ServiceLocator::Get<IAnalyticsManager>();
        // With the SDK already up, the outlet finishes at once and does not wait for an
        // initialisation event that may have been raised before it subscribed.
        if (FB::IsInitialized()) {
            LogDebug("FacebookAnalyticsServicePlatform already inited", true);
            Inited();
            return;
        }
        // Subscribed ahead of StartInit, so a completion raised from within FB::Init would still
        // be heard.
        _initedSubscription = FacebookUtils::FacebookInitializedEvent.Subscribe([this] { Inited(); });
        if (FacebookUtils::IsFacebookInitializingStarted) {
            LogDebug("FacebookAnalyticsServicePlatform initializing already started", true);
        } else {
            LogDebug("FacebookAnalyticsServicePlatform start FB.Init", true);
            StartInit();
        }
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("FacebookAnalyticsServicePlatform:Init error ") + e.what(), this);
    }
}

void FacebookAnalyticServicePlatform::Inited() {
    LogDebug("FacebookAnalyticsServicePlatform Inited ", true);
    if (!AutoLogging()) {
        // The stored key makes the install event a one-time matter across launches. It is written
        // only when the event is logged, so with TrackInstall off the install stays unrecorded and
        // can still be logged later.
        if (!Engine::PlayerPrefs::HasKey(APP_INSTALL) && TrackInstall) {
            Engine::PlayerPrefs::SetInt(APP_INSTALL, 1);
            FB::LogAppEvent(APP_INSTALL);
        }
        if (TrackAppLaunch) FB::LogAppEvent(APP_LAUNCH);
    }
    FB::ActivateApp();
    InitComplete();
}

void FacebookAnalyticServicePlatform::OnApplicationPause(bool paused) {
    // Held back until consent: a resume must not start the SDK (and log a launch) early.
    if (paused || WaitsForConsent) return;
    if (FB::IsInitialized()) {
        if (!AutoLogging() && TrackAppLaunch) FB::LogAppEvent(APP_LAUNCH);
        FB::ActivateApp();
        return;
    }
    // One waiting resume is enough however often the game resumes before the SDK is up.
    _resumeSubscription = FacebookUtils::FacebookInitializedEvent.Subscribe([this] {
        FB::ActivateApp();
        InitComplete();
    });
    if (!FacebookUtils::IsFacebookInitializingStarted) StartInit();
}

void FacebookAnalyticServicePlatform::TrackEvent(AnalyticsEvent& currentEvent) {
    try {
        const std::string& key = currentEvent.EventKey();
        // Purchases are not logged by this outlet even when the SDK is ready; they are counted as
        // dropped, like events that come before the SDK is up.
        if (!FB::IsInitialized() || key == "tk_purchase_success") {
            EventDropped();
            return;
        }
        // The game's own key goes first and the standard event is an addition. For tk_user_level
        // with level 7 the SDK gets the key with the quantity, then fb_mobile_level_achieved with
        // the value 0 and fb_level 7.
        FB::LogAppEvent(key, static_cast<float>(currentEvent.Quantity()), currentEvent.Parameters());
        if (key == "tk_tutorial_completed") {
            FB::LogAppEvent("fb_mobile_tutorial_completion", static_cast<float>(currentEvent.pr_step()));
        } else if (key == "tk_user_level") {
            FB::LogAppEvent("fb_mobile_level_achieved", 0.0f, {{"fb_level", currentEvent.pr_level()}});
        } else if (key == "tk_achievement") {
            FB::LogAppEvent("fb_mobile_achievement_unlocked", 0.0f, {{"fb_description", currentEvent.pr_content_id()}});
        } else if (key == "tk_purchase_checkout" && !AutoLogging()) {
            const auto price = InvariantNumbers::ParseDecimal(currentEvent.pr_revenue());
            // The event has already been logged under its own key here, so a bad price stops only
            // the standard checkout event. The exception is logged below and passed on to the
            // caller.
            if (!price) throw std::runtime_error("the checkout price is not a number");
            FB::LogAppEvent("fb_mobile_initiated_checkout", static_cast<float>(*price),
                            {{"fb_currency", currentEvent.pr_currency()}, {"fb_content_id", currentEvent.pr_content_id()}});
        }
    } catch (const std::exception& e) {
        LogDebug(std::string("FacebookAnalyticsServicePlatform Exception ") + e.what(), false);
        throw;
    }
}

}  // namespace Tavrick::Analytics
