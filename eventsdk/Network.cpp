/*
 * Turns an HttpRequest into an engine web request, suspends the calling routine until the answer
 * arrives and returns the reply as a NetworkResult. A POST with a Prepare step has a private copy
 * prepared on the worker and left in a locked slot, from which the resumed routine moves the URL
 * and body back into the caller's request. Worker closure and routine share ownership of the slot,
 * so a late preparation can still write to it after the routine is gone.
 */
#include "eventsdk/Network.h"

#include <memory>
#include <mutex>
#include <optional>

#include "engine/web/Web.h"

namespace TavrickDL {

namespace {
// Abandons a request whose routine was stopped, so nothing answers into a gone frame.
struct AbandonOnExit {
    int id;
    ~AbandonOnExit() { Engine::Web::Abort(id, false); }
};

// What the worker's preparation made, handed to the main thread. An attempt given up by its
// time-out may still be preparing while the next one starts, hence the lock.
struct Prepared {
    std::mutex lock;
    std::optional<HttpRequest> request;
};
}  // namespace

Engine::Task<NetworkResult> Network::SendRequest(HttpRequest& request) {
    Engine::WebRequest web;
    web.url = request.URL;
    web.timeoutSeconds = request.TimeoutSeconds;
    std::shared_ptr<Prepared> prepared;
    if (request.HTTPMethod == HTTPMethodType::POST) {
        web.method = "POST";
        for (const auto& [name, value] : request.getHeaders()) web.SetRequestHeader(name, value);
        web.sharedBody = request.HTTPBody;
        if (request.Prepare) {
            prepared = std::make_shared<Prepared>();
            // The worker gets this copy, without Prepare or OnAnswer, and so never touches
            // `request`, which may be gone once the routine is stopped.
            HttpRequest plain(request.URL, request.TimeoutSeconds);
            plain.HTTPMethod = request.HTTPMethod;
            plain.headers = request.headers;
            web.prepare = [prepared, plain = std::move(plain), prepare = request.Prepare](Engine::WebRequest& w) mutable {
                // Returning here leaves the slot empty, so `request` keeps its Prepare and its old
                // URL and body.
                if (!prepare(plain)) return false;
                w.url = plain.URL;
                w.sharedBody = plain.HTTPBody;
                std::lock_guard lock(prepared->lock);
                prepared->request = std::move(plain);
                return true;
            };
        }
    } else {
        web.method = "GET";
    }
    if (request.OnAnswer)
        web.onTransferEnded = [onAnswer = request.OnAnswer](const Engine::WebResponse& r) {
            onAnswer(static_cast<int>(r.statusCode));
        };
    Engine::TaskCompletionSource<Engine::WebResponse> done;
    // `web` is moved away here, so its fields and callbacks must be set before this line.
    AbandonOnExit guard{Engine::Web::Send(std::move(web), [done](const Engine::WebResponse& r) mutable { done.SetResult(r); })};
    Engine::WebResponse r = co_await done;
    if (prepared) {
        std::lock_guard lock(prepared->lock);
        if (prepared->request) {
            request.URL = std::move(prepared->request->URL);
            request.HTTPBody = std::move(prepared->request->HTTPBody);
            // Sending the same request again then reuses the finished URL and body instead of
            // preparing them twice.
            request.Prepare = nullptr;
        }
    }
    co_return NetworkResult{static_cast<int>(r.statusCode), std::move(r.text), std::move(r.errorText),
                            r.error != Engine::WebError::NotSent};
}

}  // namespace TavrickDL
