#include "engine/web/Web.h"

#include <curl/curl.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {

struct Transfer {
    int id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    WebRequest request;  // keeps the body alive while curl reads it
    Web::Callback onComplete;
    std::string reply;
    double startedAt = 0;  // engine real time
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

struct State {
    CURLM* multi = nullptr;
    std::map<int, std::unique_ptr<Transfer>> active;
    int nextId = 1;
    bool hooked = false;  // poll hook and reset handler installed (once per process)
};

State& S() {
    static State s;
    return s;
}

size_t WriteReply(char* data, size_t size, size_t count, void* user) {
    static_cast<Transfer*>(user)->reply.append(data, size * count);
    return size * count;
}

WebError ErrorOf(CURLcode code) {
    switch (code) {
        case CURLE_OK: return WebError::None;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return WebError::CouldNotResolve;
        case CURLE_COULDNT_CONNECT: return WebError::CouldNotConnect;
        case CURLE_OPERATION_TIMEDOUT: return WebError::Timeout;
        default: return WebError::Other;
    }
}

void Deliver(std::unique_ptr<Transfer> t, WebResponse response) {
    if (!t->onComplete) return;
    try {
        t->onComplete(response);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Web: completion of ") + t->request.url + " threw: " + e.what());
    } catch (...) {
        Debug::LogError("Web: completion of " + t->request.url + " threw");
    }
}

std::unique_ptr<Transfer> Detach(int id) {
    State& s = S();
    auto it = s.active.find(id);
    if (it == s.active.end()) return nullptr;
    std::unique_ptr<Transfer> t = std::move(it->second);
    s.active.erase(it);
    curl_multi_remove_handle(s.multi, t->easy);
    return t;
}

void Poll() {
    State& s = S();
    if (s.active.empty()) return;
    int running = 0;
    curl_multi_perform(s.multi, &running);

    // Gather first, deliver after: callbacks may send or abort requests.
    std::vector<std::pair<std::unique_ptr<Transfer>, WebResponse>> done;
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(s.multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* raw = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
        CURLcode code = msg->data.result;
        if (!raw) continue;
        auto t = Detach(raw->id);
        if (!t) continue;
        WebResponse r;
        long status = 0;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        r.error = ErrorOf(code);
        r.statusCode = r.error == WebError::None ? status : 0;
        if (r.error != WebError::None)
            r.errorText = t->errorBuffer[0] ? t->errorBuffer : curl_easy_strerror(code);
        r.text = std::move(t->reply);
        done.emplace_back(std::move(t), std::move(r));
    }

    // Time-outs count the engine's real time, so a test's virtual clock drives them too.
    std::vector<int> late;
    for (const auto& [id, t] : s.active)
        if (t->request.timeoutSeconds > 0 && Time::realtimeSinceStartup - t->startedAt >= t->request.timeoutSeconds)
            late.push_back(id);
    for (int id : late) {
        auto t = Detach(id);
        WebResponse r;
        r.error = WebError::Timeout;
        r.errorText = "Request timeout after " + std::to_string(t->request.timeoutSeconds) + " s";
        done.emplace_back(std::move(t), std::move(r));
    }

    for (auto& [t, r] : done) Deliver(std::move(t), std::move(r));
}

void EnsureRunning() {
    State& s = S();
    if (!s.multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        s.multi = curl_multi_init();
    }
    if (!s.hooked) {
        s.hooked = true;
        Engine::OnReset([] {
            State& st = S();
            auto active = std::move(st.active);
            st.active.clear();
            for (auto& [id, t] : active) curl_multi_remove_handle(st.multi, t->easy);
        });
        AddFacilityHook(FramePhase::Input, [] { Poll(); });
    }
}

}  // namespace

int Web::Send(WebRequest request, Callback onComplete) {
    EnsureRunning();
    State& s = S();
    auto t = std::make_unique<Transfer>();
    t->id = s.nextId++;
    t->request = std::move(request);
    t->onComplete = std::move(onComplete);
    t->startedAt = Time::realtimeSinceStartup;
    t->easy = curl_easy_init();

    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, t->request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteReply);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    if (t->request.timeoutSeconds > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT, static_cast<long>(t->request.timeoutSeconds));

    if (t->request.method == "GET") {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else {
        if (t->request.method == "POST") curl_easy_setopt(e, CURLOPT_POST, 1L);
        else curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, t->request.method.c_str());
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->request.body.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->request.body.size()));
    }
    for (const auto& [name, value] : t->request.headers)
        t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
    // The whole body goes at once; waiting for "100 Continue" only costs a round trip.
    t->headers = curl_slist_append(t->headers, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);

    int id = t->id;
    curl_multi_add_handle(s.multi, e);
    s.active.emplace(id, std::move(t));
    return id;
}

Task<WebResponse> Web::SendAsync(WebRequest request) {
    TaskCompletionSource<WebResponse> done;
    Send(std::move(request), [done](const WebResponse& r) mutable { done.SetResult(r); });
    co_return co_await done;
}

bool Web::Abort(int id, bool notify) {
    auto t = Detach(id);
    if (!t) return false;
    if (!notify) return true;
    WebResponse r;
    r.error = WebError::Aborted;
    r.errorText = "Request aborted";
    Deliver(std::move(t), std::move(r));
    return true;
}

bool Web::IsPending(int id) { return S().active.count(id) != 0; }

int Web::PendingCount() { return static_cast<int>(S().active.size()); }

void Web::WaitForActivity(double maxSeconds) {
    State& s = S();
    if (s.active.empty() || maxSeconds <= 0) return;
    int running = 0;
    curl_multi_perform(s.multi, &running);
    int numfds = 0;
    curl_multi_poll(s.multi, nullptr, 0, static_cast<int>(maxSeconds * 1000), &numfds);
}

}  // namespace Engine
