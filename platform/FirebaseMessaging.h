#pragma once

#include <map>
#include <string>

#include "engine/core/Event.h"

namespace Platform {

/// One push message as the messaging SDK hands it over.
struct FirebaseMessage {
    std::string From;
    std::map<std::string, std::string> Data;
};

/// Stand-in for the mobile backend's cloud messaging: the token and message events, raised on
/// the main thread when a test (or the runner) delivers them, and the switch that registers a
/// token when the SDK initialises.
class FirebaseMessaging {
public:
    static Engine::Event<const std::string&>& TokenReceived();
    static Engine::Event<const FirebaseMessage&>& MessageReceived();

    static bool TokenRegistrationOnInitEnabled() { return state().tokenRegistrationOnInit; }
    static void SetTokenRegistrationOnInitEnabled(bool enabled) { state().tokenRegistrationOnInit = enabled; }

    /// Tests: the SDK received a registration token / a message.
    static void DeliverToken(const std::string& token) { TokenReceived().Invoke(token); }
    static void DeliverMessage(const FirebaseMessage& message) { MessageReceived().Invoke(message); }

    struct State {
        bool tokenRegistrationOnInit = false;
    };
    static State& state();
};

}  // namespace Platform
