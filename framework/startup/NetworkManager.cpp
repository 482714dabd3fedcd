/*
 * Completes the service's loading at once when blocking is off or a network is reachable.
 * Otherwise it raises the missing-network event one time and polls in a coroutine, which completes
 * the loading when the network returns or the time limit runs out.
 */
#include "framework/startup/NetworkManager.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace Tavrick {

bool NetworkManager::IsReachable() {
    return Engine::Application::internetReachability() != Engine::NetworkReachability::NotReachable;
}

void NetworkManager::Load() {
    Engine::Debug::Log("NetworkManager: Load", this);
    if (!_blockLoadingWithoutInternet || IsReachable()) {
        ServiceLoadingComplete();
        return;
    }
    NoNetworkOnCheck.Invoke();
    StartCoroutine(WaitForNetwork(), "WaitForNetwork");
}

Engine::Task<void> NetworkManager::WaitForNetwork() {
    // Fixed before the loop, so the limit covers the whole wait. It is tested once per poll, so
    // the wait can overrun by about one interval; a limit of 0 gives up at the first check.
    const double giveUpAt = Engine::Time::realtimeSinceStartup + _blockTimeLimit;
    while (!IsReachable()) {
        if (Engine::Time::realtimeSinceStartup >= giveUpAt) {
            Engine::Debug::LogWarning("NetworkManager: still no network, loading goes on without it", this);
            break;
        }
        co_await Engine::WaitForSecondsRealtime(kPollInterval);
    }
    ServiceLoadingComplete();
}

bool NetworkManager::CheckNetworkConnection(bool noNetworkActions) {
    if (IsReachable()) return true;
    Engine::Debug::Log("NetworkManager CheckNetworkConnection: NotReachable", this);
    if (noNetworkActions) NoNetworkOnCheck.Invoke();
    return false;
}

}  // namespace Tavrick
