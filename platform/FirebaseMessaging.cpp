#include "platform/FirebaseMessaging.h"

#include "platform/StandIn.h"

namespace Platform {

namespace {

// Events cannot be assigned, so the reset empties them instead of replacing them.
template <class E>
E& ResetEvent() {
    static E event;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Engine::OnReset([] { event.UnsubscribeAll(); });
    }
    return event;
}

}  // namespace

FirebaseMessaging::State& FirebaseMessaging::state() { return StandInState<State>(); }

Engine::Event<const std::string&>& FirebaseMessaging::TokenReceived() {
    return ResetEvent<Engine::Event<const std::string&>>();
}

Engine::Event<const FirebaseMessage&>& FirebaseMessaging::MessageReceived() {
    return ResetEvent<Engine::Event<const FirebaseMessage&>>();
}

}  // namespace Platform
