#include "analytics/notifications/PushPrivacy.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "platform/AppsFlyer.h"

namespace Tavrick::Notification {

namespace {
constexpr size_t kShownTokenChars = 6;
constexpr size_t kMaxDeepLinkLength = 128;
}  // namespace

std::string RedactToken(const std::string& token) {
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

void HandPushTokenToAttribution(const std::string& token, const Engine::Object* context) {
    Engine::Debug::Log("Received Registration Token: " + RedactToken(token), context);
    Platform::AppsFlyer::updateServerUninstallToken(token);
}

}  // namespace Tavrick::Notification
