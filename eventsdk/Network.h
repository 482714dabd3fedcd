#pragma once

#include <string>

#include "engine/core/Task.h"
#include "eventsdk/HttpRequest.h"

namespace TavrickDL {

/// The reply to one request: the status (0 when nothing answered), the reply text and the
/// transport error text; `sent` is false when the request's preparation found nothing to send.
struct NetworkResult {
    int statusCode = 0;
    std::string data;
    std::string error;
    bool sent = true;
};

class Network {
public:
    /// Sends the request through the engine's web requests and completes on a later frame. A
    /// routine stopped while it waits abandons the request. The web worker runs the request's
    /// `Prepare` and `OnAnswer`; once an answer is in, `request` holds what `Prepare` made and
    /// no longer its `Prepare`. `request` must outlive the task.
    static Engine::Task<NetworkResult> SendRequest(HttpRequest& request);
};

}  // namespace TavrickDL
