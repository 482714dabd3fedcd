/*
 * Listens for push tokens and messages once the Firebase dependencies are available. Start calls
 * Init, which either subscribes both handlers or starts a coroutine that calls Init again a second
 * later, up to a fixed number of retries. Token registration runs apart from this: onGdprAccepted
 * starts a coroutine with its own wait for the same dependencies.
 */
#include "analytics/notifications/FirebaseCloudMessagingManager.h"

#include "analytics/notifications/PushPrivacy.h"
#include "analytics/outlets/FirebaseDependencies.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Tavrick::FirebaseSDK {

namespace {
// Retries after the first attempt: Init runs up to six times from Start, over about five seconds,
// before it gives up.
constexpr int kMaxRetries = 5;
}

void FirebaseCloudMessagingManager::Start() {
    Engine::Debug::Log("FirebaseCloudMessagingManager Start");
    Init();
}

void FirebaseCloudMessagingManager::Init() {
    if (FirebaseDependencies::Status() == Platform::DependencyStatus::Available) {
        // Init is public and may be called again; the check keeps a token or message from being
        // handled twice.
        if (subscriptions_.Size() == 0) {
            subscriptions_ += Platform::FirebaseMessaging::TokenReceived().Subscribe(
                [this](const std::string& token) { OnTokenReceived(token); });
            subscriptions_ += Platform::FirebaseMessaging::MessageReceived().Subscribe(
                [this](const Platform::FirebaseMessage& message) { OnMessageReceived(message); });
        }
        Engine::Debug::Log("FirebaseCloudMessagingManager Init receive listeners added");
        return;
    }
    if (_tryLoadCounter >= kMaxRetries) {
        Engine::Debug::LogWarning("FirebaseCloudMessagingManager Init NOT completed");
        return;
    }
    ++_tryLoadCounter;
    // The component is passed as a parameter, not captured: parameters are copied into the
    // coroutine's frame, while captures would die with the temporary lambda at the first wait.
    StartCoroutine([](FirebaseCloudMessagingManager* self) -> Engine::Task<void> {
        co_await Engine::WaitForSeconds(1.0);
        self->Init();
    }(this));
    Engine::Debug::Log("FirebaseCloudMessagingManager Init reinvoked " + std::to_string(_tryLoadCounter));
}

void FirebaseCloudMessagingManager::onGdprAccepted() {
    StartCoroutine(EnableTokenRegistration(), "EnableTokenRegistration");
}

Engine::Task<void> FirebaseCloudMessagingManager::EnableTokenRegistration() {
    Engine::Debug::Log("FirebaseCloudMessagingManager EnableTokenRegistration requested");
    // This wait has no limit, unlike the retries in Init.
    co_await Engine::WaitUntil([] { return FirebaseDependencies::Status() == Platform::DependencyStatus::Available; });
    Platform::FirebaseMessaging::SetTokenRegistrationOnInitEnabled(true);
    Engine::Debug::Log("FirebaseCloudMessagingManager EnableTokenRegistration settled to true");
}

void FirebaseCloudMessagingManager::OnTokenReceived(const std::string& token) {
    Notification::HandPushTokenToAttribution(token, gameObject());
}

void FirebaseCloudMessagingManager::OnMessageReceived(const Platform::FirebaseMessage& message) {
    Engine::Debug::Log("Received a new message from: " + message.From);
}

}  // namespace Tavrick::FirebaseSDK
