/*
 * Lets this service's loading complete at once or, when blocking is switched on and the network is
 * unreachable, only after polling has found a connection. CheckNetworkConnection is the on-demand
 * probe beside it and can raise the same NoNetworkOnCheck event.
 */
#include "framework/NetworkManager.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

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
    // Raised once per Load, before the wait; the polling raises nothing further.
    NoNetworkOnCheck.Invoke();
    StartCoroutine(WaitForNetwork(), "WaitForNetwork");
}

Engine::Task<void> NetworkManager::WaitForNetwork() {
    while (!IsReachable()) co_await Engine::WaitForSecondsRealtime(kPollInterval);
    ServiceLoadingComplete();
}

bool NetworkManager::CheckNetworkConnection(bool noNetworkActions) {
    if (IsReachable()) return true;
    Engine::Debug::Log("NetworkManager CheckNetworkConnection: NotReachable", this);
    if (noNetworkActions) NoNetworkOnCheck.Invoke();
    return false;
}

}  // namespace Tavrick
