#include "eventsdk/Network.h"

#include "engine/web/Web.h"

namespace TavrickDL {

namespace {
// Abandons a request whose routine was stopped, so nothing answers into a gone frame.
struct AbandonOnExit {
    int id;
    ~AbandonOnExit() { Engine::Web::Abort(id, false); }
};
}  // namespace

Engine::Task<NetworkResult> Network::SendRequest(HttpRequest request) {
    Engine::WebRequest web;
    web.url = request.URL;
    web.timeoutSeconds = request.TimeoutSeconds;
    if (request.HTTPMethod == HTTPMethodType::POST) {
        web.method = "POST";
        for (const auto& [name, value] : request.getHeaders()) web.SetRequestHeader(name, value);
        web.body = request.HTTPBody;
    } else {
        web.method = "GET";
    }
    Engine::TaskCompletionSource<Engine::WebResponse> done;
    AbandonOnExit guard{Engine::Web::Send(std::move(web), [done](const Engine::WebResponse& r) mutable { done.SetResult(r); })};
    Engine::WebResponse r = co_await done;
    co_return NetworkResult{static_cast<int>(r.statusCode), r.text, r.errorText};
}

}  // namespace TavrickDL
