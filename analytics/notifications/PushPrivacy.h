#pragma once

#include <string>

namespace Engine {
class Object;
}

namespace Tavrick::Notification {

/// A push registration token as log lines show it: its first characters and its length, never
/// the whole token (it addresses the player's device).
std::string RedactToken(const std::string& token);

/// Whether a deep link from push data has the form the game's links take: a short value of
/// letters, digits, '_', '-' and '.' (such as "mistplay_install"). Anything else, from a
/// message nobody checked, is refused.
bool IsAcceptedDeepLink(const std::string& link);

/// Logs "Received Registration Token: " with the token redacted and hands the whole token to
/// the attribution SDK as its uninstall token.
void HandPushTokenToAttribution(const std::string& token, const Engine::Object* context);

}  // namespace Tavrick::Notification
