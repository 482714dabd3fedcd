#pragma once

#include "engine/core/Event.h"

namespace Tavrick::Utils {

/// The social SDK's initialisation signal, passed to the SDK as its callback.
class FacebookUtils {
public:
    static inline Engine::Event<> FacebookInitializedEvent;
    /// Someone has called the SDK's initialisation (it must be called once).
    static inline bool IsFacebookInitializingStarted = false;

    static void OnFacebookInitialized() { FacebookInitializedEvent.Invoke(); }
};

}  // namespace Tavrick::Utils
