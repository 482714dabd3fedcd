#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "platform/FirebaseMessaging.h"

namespace Tavrick::FirebaseSDK {

/// A scene component on the same push channel as the push platform: it logs the token (handed
/// to the attribution SDK) and the senders of messages. It gives up after five retries when
/// the mobile backend's dependencies stay unavailable.
class FirebaseCloudMessagingManager : public Engine::Behaviour {
public:
    void Init();
    /// Does nothing.
    void GDPRInit() {}
    /// Switches on token registration at the SDK's start once the dependencies are available.
    void onGdprAccepted();
    Engine::Task<void> EnableTokenRegistration();

    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const Platform::FirebaseMessage& message);

protected:
    void Start() override;

private:
    int _tryLoadCounter = 0;
    Engine::SubscriptionSet subscriptions_;
};

}  // namespace Tavrick::FirebaseSDK
