/*
 * Hands out the messaging switch state and the two events through which deliveries reach
 * subscribers.
 */
#include "platform/FirebaseMessaging.h"

#include "platform/StandIn.h"

namespace Platform {

namespace {
// Never defined: as template arguments, the tags only tell the two events apart.
struct TokenTag;
struct MessageTag;
}  // namespace

FirebaseMessaging::State& FirebaseMessaging::state() { return StandInState<State>(); }

Engine::Event<const std::string&>& FirebaseMessaging::TokenReceived() {
    return StandInEvent<TokenTag, Engine::Event<const std::string&>>();
}

Engine::Event<const FirebaseMessage&>& FirebaseMessaging::MessageReceived() {
    return StandInEvent<MessageTag, Engine::Event<const FirebaseMessage&>>();
}

}  // namespace Platform
