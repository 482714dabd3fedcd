#pragma once

#include <string>

#include "engine/core/Task.h"
#include "eventsdk/HttpRequest.h"

namespace TavrickDL {

/// The reply to one request: the status (0 when nothing answered), the reply text and the
/// transport error text.
struct NetworkResult {
    int statusCode = 0;
    std::string data;
    std::string error;
};

class Network {
public:
    /// Sends the request through the engine's web requests and completes on a later frame. A
    /// routine stopped while it waits abandons the request.
    static Engine::Task<NetworkResult> SendRequest(HttpRequest request);
};

}  // namespace TavrickDL
