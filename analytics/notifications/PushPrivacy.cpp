/*
 * Limits where push data can go: it shortens tokens for the log, tests deep links for length and
 * characters, and passes a token to the attribution SDK only after consent. A token that comes
 * earlier waits in one process-wide slot beside a subscription to the consent event; delivery or
 * an engine reset clears both.
 */
#include "analytics/notifications/PushPrivacy.h"

#include <algorithm>

#include "analytics/consent/GDPRService.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "platform/AppsFlyer.h"

namespace Tavrick::Notification {

namespace {
constexpr size_t kShownTokenChars = 6;
constexpr size_t kMaxDeepLinkLength = 128;
}  // namespace

std::string RedactToken(const std::string& token) {
    // A token of 12 characters or fewer shows only its length, since 6 visible ones would be half
    // of it or more. From 13 on, the first 6 are shown.
    if (token.size() <= kShownTokenChars * 2) return "<redacted, " + std::to_string(token.size()) + " chars>";
    return token.substr(0, kShownTokenChars) + "...<redacted, " + std::to_string(token.size()) + " chars>";
}

bool IsAcceptedDeepLink(const std::string& link) {
    if (link.empty() || link.size() > kMaxDeepLinkLength) return false;
    return std::all_of(link.begin(), link.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

namespace {

// The latest token that arrived before the player's consent, handed over once it comes.
struct HeldToken {
    std::string token;
    Engine::Subscription accepted;
};

HeldToken& Held() {
    static HeldToken held;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Engine::OnReset([] {
            held.token.clear();
            held.accepted.Reset();
        });
    }
    return held;
}

}  // namespace

void HandPushTokenToAttribution(const std::string& token, const Engine::Object* context) {
    Engine::Debug::Log("Received Registration Token: " + RedactToken(token), context);
    if (GDPR::GDPRService::IsAccepted()) {
        Platform::AppsFlyer::updateServerUninstallToken(token);
        return;
    }
    // A device identifier for the attribution SDK: it waits for the player's consent.
    HeldToken& held = Held();
    // A newer token replaces the held one, so two arrivals before consent lead to one hand-over,
    // that of the second.
    held.token = token;
    if (!held.accepted.Active())
        held.accepted = GDPR::GDPRService::GDPRAcceptedEvent().Subscribe([] {
            HeldToken& waiting = Held();
            // The event alone does not count as consent: the state is read again, and on this
            // return the subscription stays for a later event.
            if (!GDPR::GDPRService::IsAccepted() || waiting.token.empty()) return;
            Platform::AppsFlyer::updateServerUninstallToken(waiting.token);
            waiting.token.clear();
            waiting.accepted.Reset();
        });
}

}  // namespace Tavrick::Notification
