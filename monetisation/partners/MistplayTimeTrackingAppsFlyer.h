#pragma once

#include <cstdint>
#include <string>

namespace Mistplay {

/// The partner play-time report: for players who installed through the partner (deep-link
/// value "mistplay_install", any letter case), a "Playtime" event goes to the attribution SDK
/// at each play-time checkpoint of the analytics timer tracker. Per process: after a restart it
/// is off until the deep-link value arrives again.
class MistplayTimeTrackingAppsFlyer {
public:
    static constexpr const char* eventKey = "Playtime";

    /// Sends "Playtime" {"ID": running count from 0, "Session": the engine analytics' session id}
    /// when tracking is on; nothing otherwise.
    static void SendEvent();
    static void OnDeepLinkValueReceived(const std::string& deepLinkValue);
    /// Listens, for the rest of the process, to the attribution outlet's deep-link value and the
    /// timer tracker's checkpoints. Idempotent.
    static void Connect();

    static bool ShouldTrack() { return shouldTrack; }
    static int EventCount() { return eventCount; }
    static void ResetForTests();

private:
    static inline int eventCount = 0;
    static inline int64_t sessionId = 0;
    static inline bool shouldTrack = false;
};

}  // namespace Mistplay
