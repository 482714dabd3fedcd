#pragma once

#include <atomic>

#include "engine/core/Component.h"
#include "platform/Firebase.h"

namespace Tavrick::FirebaseSDK {

using Platform::DependencyStatus;

/// Runs the mobile backend's dependency check once, on its first frame, and publishes the
/// verdict in `Status`, which the backend's outlet, remote configuration and push poll until
/// it reads `Available`.
class FirebaseDependencies : public Engine::Behaviour {
public:
    /// Written once by the check's completion (which may come from a worker), read by pollers.
    static DependencyStatus Status() { return _status.load(); }
    static void SetStatusForTests(DependencyStatus status) { _status.store(status); }

protected:
    void Start() override;

private:
    static inline std::atomic<DependencyStatus> _status{DependencyStatus::UnavailableUpdating};
};

}  // namespace Tavrick::FirebaseSDK
