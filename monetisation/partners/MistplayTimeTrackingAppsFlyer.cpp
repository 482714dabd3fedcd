/*
 * Gates play-time events on a deep link: Connect wires two process-long subscriptions, the
 * deep-link handler sets the shared static flag, and SendEvent, run at each checkpoint, sends only
 * while that flag is set.
 */
#include "monetisation/partners/MistplayTimeTrackingAppsFlyer.h"

#include <algorithm>
#include <cctype>

#include "analytics/outlets/AppsFlyerAnalyticServicePlatform.h"
#include "analytics/trackers/AnalyticsTimerTracker.h"
#include "engine/core/Debug.h"
#include "platform/AppsFlyer.h"
#include "platform/EngineAnalytics.h"

namespace Mistplay {

void MistplayTimeTrackingAppsFlyer::OnDeepLinkValueReceived(const std::string& deepLinkValue) {
    Engine::Debug::Log("MistplayTimeTrackingAppsFlyer: OnDeepLinkValueReceived = " + deepLinkValue);
    std::string lower = deepLinkValue;
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII text.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // Other values leave the flag as it is, so a later, different link does not turn tracking off.
    if (lower == "mistplay_install") shouldTrack = true;
}

void MistplayTimeTrackingAppsFlyer::SendEvent() {
    if (!shouldTrack) return;
    sessionId = Platform::EngineAnalytics::SessionID();
    Platform::AppsFlyer::sendEvent(eventKey, {{"ID", std::to_string(eventCount)}, {"Session", std::to_string(sessionId)}});
    ++eventCount;
}

void MistplayTimeTrackingAppsFlyer::Connect() {
    static bool connected = false;
    if (connected) return;
    connected = true;
    Tavrick::Analytics::AppsFlyerAnalyticServicePlatform::DeepLinkValueReceived().SubscribeForever(
        [](const std::string& value) { OnDeepLinkValueReceived(value); });
    Tavrick::Analytics::AnalyticsTimerTracker::PartnerPlayTimeDue().SubscribeForever([] { SendEvent(); });
}

void MistplayTimeTrackingAppsFlyer::ResetForTests() {
    eventCount = 0;
    sessionId = 0;
    shouldTrack = false;
}

}  // namespace Mistplay
