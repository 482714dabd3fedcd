/*
 * Supplies the status that Firebase users poll before touching the SDK: on Android it comes from
 * the asynchronous dependency check, elsewhere it is set at once. An engine reset puts it back to
 * UnavailableUpdating, so pollers wait again.
 */
#include "analytics/outlets/FirebaseDependencies.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace Tavrick::FirebaseSDK {

namespace {
// The verdict belongs to one run of the engine; a reset starts over.
const bool kResetHooked = [] {
    Engine::OnReset([] { FirebaseDependencies::SetStatusForTests(DependencyStatus::UnavailableUpdating); });
    return true;
}();
}  // namespace

void FirebaseDependencies::Start() {
    (void)kResetHooked;
    // Other platforms skip the check, and without this store their pollers would wait forever.
    if (Engine::Application::platform() != Engine::RuntimePlatform::Android) {
        _status.store(DependencyStatus::Available);
        return;
    }
    Engine::Debug::Log("FirebaseDependencies CheckAndFixDependenciesAsync started");
    Platform::FirebaseApp::CheckAndFixDependenciesAsync([](DependencyStatus result) {
        _status.store(result);
        Engine::Debug::Log("FirebaseDependencies CheckAndFixDependenciesAsync completed");
    });
}

}  // namespace Tavrick::FirebaseSDK
