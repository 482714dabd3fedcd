#pragma once

namespace Tavrick {

/// Whether the device has a network, before going online.
class INetworkManager {
public:
    virtual ~INetworkManager() = default;

    /// True when the device reports internet reachability; otherwise logs
    /// "NetworkManager CheckNetworkConnection: NotReachable", runs the scene's no-network
    /// reaction when `noNetworkActions`, and returns false.
    virtual bool CheckNetworkConnection(bool noNetworkActions = true) = 0;
};

}  // namespace Tavrick
