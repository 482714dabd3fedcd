/*
 * Connects push messaging to the rest of the game. The Firebase component waits for its
 * dependencies, then subscribes to token and message events; tokens go on to the attribution
 * hand-over, where consent is checked, and a message can set the deep link on the user info
 * service. The other two components only log a warning that names the script symbol to add.
 */
#include "analytics/notifications/NotificationPlatforms.h"

#include "analytics/notifications/PushPrivacy.h"
#include "analytics/outlets/FirebaseDependencies.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/contracts/IUserInfoService.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Notification {

void NotificationPlatformFirebase::AskUserForRemoteToken() {
    if (FirebaseSDK::FirebaseDependencies::Status() != Platform::DependencyStatus::Available) {
        // Counts each call that finds the dependencies not available, also one that returns just
        // below without starting a timer, so it can exceed the number of retries.
        ++_tryLoadCounter;
        if (retryPending_) return;  // one retry chain, however often it is asked
        retryPending_ = true;
        StartCoroutine([](NotificationPlatformFirebase* self) -> Engine::Task<void> {
            co_await Engine::WaitForSeconds(1.0);
            // The flag must drop before the call below. Left true, it would make that call return
            // at the pending check, and the chain would end with the dependencies still
            // unavailable.
            self->retryPending_ = false;
            self->AskUserForRemoteToken();
        }(this));
        return;
    }
    if (subscriptions_.Size() > 0) return;  // subscribed once for the process
    subscriptions_ += Platform::FirebaseMessaging::TokenReceived().Subscribe(
        [this](const std::string& token) { OnTokenReceived(token); });
    subscriptions_ += Platform::FirebaseMessaging::MessageReceived().Subscribe(
        [this](const Platform::FirebaseMessage& message) { OnMessageReceived(message); });
}

void NotificationPlatformFirebase::OnTokenReceived(const std::string& token) {
    HandPushTokenToAttribution(token, gameObject());
}

void NotificationPlatformFirebase::OnMessageReceived(const Platform::FirebaseMessage& message) {
    Engine::Debug::Log("Received a new message from: " + message.From);
    auto* userInfo = ServiceLocator::Get<IUserInfoService>();
    if (message.Data.count(KeyUninstallProbe)) return;  // the attribution SDK's silent probe
    auto it = message.Data.find(KeyDeepLink);
    if (it == message.Data.end()) return;
    const std::string& link = it->second;
    // The validator refuses empty text, so an empty link is let past it here. It is then logged
    // but not stored, which leaves any earlier deep link as it was.
    if (!link.empty() && !IsAcceptedDeepLink(link)) {
        // Push data is outside input: only a link of the game's own form reaches the game,
        // and the log line does not repeat what was refused.
        Engine::Debug::LogWarning("NotificationPlatformFirebase : OnMessageReceived : deeplink refused (" +
                                  std::to_string(link.size()) + " chars)");
        return;
    }
    Engine::Debug::Log("NotificationPlatformFirebase : OnMessageReceived : deeplink : " + link + " ");
    if (!link.empty() && userInfo) userInfo->SetDeepLink(link);
}

void NotificationPlatformOneSignal::Start() {
    Engine::Debug::LogWarning("NotificationPlatformOneSignal : Add SDK_ONESIGNAL to script defined symbols");
}

void NotificationPlatformOneSignal::AskUserForRemoteToken() {
    Engine::Debug::LogWarning("NotificationPlatformOneSignal : Add SDK_ONESIGNAL to script defined symbols");
}

void NotificationPlatformUWP::Start() {
    Engine::Debug::LogWarning("NotificationPlatformUWP : Add SDK_TOASTS_UWP to script defined symbols");
}

void NotificationPlatformUWP::AskUserForRemoteToken() {
    Engine::Debug::LogWarning("NotificationPlatformUWP : Add SDK_TOASTS_UWP to script defined symbols");
}

}  // namespace Tavrick::Notification
