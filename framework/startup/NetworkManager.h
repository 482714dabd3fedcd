#pragma once

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "framework/contracts/INetworkManager.h"
#include "framework/services/InjectService.h"
#include "framework/services/Service.h"

namespace Tavrick {

/// Answers whether the device has a network and, when the scene asks for it, holds start-up
/// until it has one again.
class NetworkManager : public Service, public INetworkManager {
    TAVRICK_SERVICE_BIND(INetworkManager)

public:
    static constexpr float kPollInterval = 1.0f;

    /// Loading waits for a network (scene data)...
    bool _blockLoadingWithoutInternet = false;
    /// ...for at most this many seconds of real time: a start-up service that never reports
    /// loaded would hold back every save of the session.
    float _blockTimeLimit = 30.0f;
    /// The scene's reaction to a missing network.
    Engine::Event<> NoNetworkOnCheck;

    void Load() override;
    bool CheckNetworkConnection(bool noNetworkActions = true) override;

private:
    static bool IsReachable();
    Engine::Task<void> WaitForNetwork();
};

}  // namespace Tavrick
