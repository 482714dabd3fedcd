#include "engine/web/Web.h"

#include <curl/curl.h>
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {

// One transfer: queued on the main thread, then owned by the worker, which prepares it, sets up
// its handle and runs it, then handed back finished. Never used by both threads at once.
struct Transfer {
    int id = 0;
    WebRequest request;  // curl reads its url, headers and body while sending
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string reply;
    CURLcode result = CURLE_OK;
    long status = 0;
    bool tooLarge = false;  // the reply passed `request.maxResponseBytes`
    bool notSent = false;   // `request.prepare` found nothing to send
    std::string prepareError;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    WebResponse response;  // made on the worker once the transfer ended

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

// The main thread's side of a request, from `Send` until its callback runs.
struct Pending {
    std::string url;
    int timeoutSeconds = 0;
    double startedAt = 0;  // engine real time
    Web::Callback onComplete;
};

size_t WriteReply(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t maxReply = t->request.maxResponseBytes;
    if (maxReply > 0 && t->reply.size() + size * count > maxReply) {
        t->tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    t->reply.append(data, size * count);
    return size * count;
}

WebError ErrorOf(CURLcode code) {
    switch (code) {
        case CURLE_OK: return WebError::None;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return WebError::CouldNotResolve;
        case CURLE_COULDNT_CONNECT: return WebError::CouldNotConnect;
        case CURLE_OPERATION_TIMEDOUT: return WebError::Timeout;
        case CURLE_FILESIZE_EXCEEDED: return WebError::TooLarge;
        default: return WebError::Other;
    }
}

// Runs the request's preparation; false when there is nothing to send (or it failed).
bool Prepare(Transfer& t) {
    if (!t.request.prepare) return true;
    try {
        if (t.request.prepare(t.request)) return true;
    } catch (const std::exception& e) {
        t.prepareError = std::string("Preparing the request failed: ") + e.what();
    } catch (...) {
        t.prepareError = "Preparing the request failed";
    }
    t.notSent = true;
    return false;
}

// Sets up the curl handle from the prepared request.
void Configure(Transfer& t) {
    WebRequest& request = t.request;
    t.easy = curl_easy_init();
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteReply);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    if (request.timeoutSeconds > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
    // A declared length over the cap fails before any of the body arrives.
    if (request.maxResponseBytes > 0)
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxResponseBytes));

    if (request.method == "GET") {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else {
        if (request.method == "POST") curl_easy_setopt(e, CURLOPT_POST, 1L);
        else curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        const std::string& body = request.sharedBody ? *request.sharedBody : request.body;
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    }
    for (const auto& [name, value] : request.headers)
        t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
    // The whole body goes at once; waiting for "100 Continue" only costs a round trip.
    t.headers = curl_slist_append(t.headers, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
}

// The answer of an ended (or unsent) transfer, and the request's own follow-up to it.
void Finish(Transfer& t) {
    WebResponse& r = t.response;
    if (t.notSent) {
        r.error = WebError::NotSent;
        r.errorText = t.prepareError.empty() ? "Nothing to send" : t.prepareError;
        return;
    }
    r.error = t.tooLarge ? WebError::TooLarge : ErrorOf(t.result);
    r.statusCode = r.error == WebError::None ? t.status : 0;
    if (r.error == WebError::TooLarge)
        r.errorText = "Reply larger than " + std::to_string(t.request.maxResponseBytes) + " bytes";
    else if (r.error != WebError::None)
        r.errorText = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(t.result);
    if (r.error != WebError::TooLarge) r.text = std::move(t.reply);
    if (!t.request.onTransferEnded) return;
    try {
        t.request.onTransferEnded(r);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Web: follow-up of ") + t.request.url + " threw: " + e.what());
    } catch (...) {
        Debug::LogError("Web: follow-up of " + t.request.url + " threw");
    }
}

// A thread that drives the multi handle, so transfers move on between frames. It touches only
// the transfers handed to it; everything else crosses through the queues under `mutex_`.
class Worker {
public:
    Worker() : multi_(curl_multi_init()), thread_([this] { Run(); }) {}
    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        curl_multi_wakeup(multi_);
        thread_.join();
        curl_multi_cleanup(multi_);
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void Add(std::unique_ptr<Transfer> t) {
        {
            std::lock_guard lock(mutex_);
            toAdd_.push_back(std::move(t));
        }
        curl_multi_wakeup(multi_);
    }
    /// Drops the transfer, whether it is still queued, running or already finished.
    void Remove(int id) {
        {
            std::lock_guard lock(mutex_);
            toRemove_.push_back(id);
        }
        curl_multi_wakeup(multi_);
    }
    /// The transfers finished since the last call, in the order they finished.
    void TakeFinished(std::vector<std::unique_ptr<Transfer>>& out) {
        std::lock_guard lock(mutex_);
        out.swap(finished_);
    }
    /// Waits up to `seconds` until a transfer has finished; whether one has.
    bool WaitForFinished(double seconds) {
        std::unique_lock lock(mutex_);
        return finishedChanged_.wait_for(lock, std::chrono::duration<double>(seconds),
                                         [this] { return !finished_.empty(); });
    }

private:
    void Run() {
#ifdef SCHED_BATCH
        // Waking the worker (a request sent in the middle of a frame) must not hand it the CPU
        // of the main thread that woke it: without wake-up preemption it runs once one is free.
        sched_param none{};
        pthread_setschedparam(pthread_self(), SCHED_BATCH, &none);
#endif
        std::vector<std::unique_ptr<Transfer>> adds;
        std::vector<int> removes;
        std::vector<std::unique_ptr<Transfer>> done;
        for (;;) {
            {
                std::lock_guard lock(mutex_);
                if (stopping_) break;
                adds.swap(toAdd_);
                removes.swap(toRemove_);
            }
            // Adds first: a request aborted right after it was sent arrives in the same batch, and
            // is dropped before its preparation runs.
            for (auto& t : adds) {
                if (std::find(removes.begin(), removes.end(), t->id) != removes.end()) continue;
                if (!Prepare(*t)) {
                    Finish(*t);
                    done.push_back(std::move(t));
                    continue;
                }
                // An abort that came while it was being prepared: nothing of it goes out.
                if (RemovedSince(t->id)) continue;
                Configure(*t);
                curl_multi_add_handle(multi_, t->easy);
                running_.emplace(t->id, std::move(t));
            }
            adds.clear();
            for (int id : removes) {
                auto it = running_.find(id);
                if (it == running_.end()) continue;  // finished already; the main thread drops it
                curl_multi_remove_handle(multi_, it->second->easy);
                running_.erase(it);
            }
            removes.clear();

            int active = 0;
            curl_multi_perform(multi_, &active);
            int queued = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
                if (msg->msg != CURLMSG_DONE) continue;
                CURL* easy = msg->easy_handle;
                CURLcode code = msg->data.result;  // read before the handle leaves: msg dies with it
                Transfer* raw = nullptr;
                curl_easy_getinfo(easy, CURLINFO_PRIVATE, &raw);
                curl_multi_remove_handle(multi_, easy);
                if (!raw) continue;
                auto it = running_.find(raw->id);
                if (it == running_.end()) continue;
                std::unique_ptr<Transfer> t = std::move(it->second);
                running_.erase(it);
                t->result = code;
                curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &t->status);
                Finish(*t);
                done.push_back(std::move(t));
            }
            if (!done.empty()) {
                {
                    std::lock_guard lock(mutex_);
                    for (auto& t : done) finished_.push_back(std::move(t));
                }
                done.clear();
                finishedChanged_.notify_all();
            }
            // Sleeps until a socket is ready, curl's own timer is due, or the main thread wakes it.
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        for (auto& [id, t] : running_) curl_multi_remove_handle(multi_, t->easy);
        running_.clear();
    }

    bool RemovedSince(int id) {
        std::lock_guard lock(mutex_);
        return std::find(toRemove_.begin(), toRemove_.end(), id) != toRemove_.end();
    }

    CURLM* multi_;
    std::mutex mutex_;
    std::condition_variable finishedChanged_;
    std::vector<std::unique_ptr<Transfer>> toAdd_;
    std::vector<int> toRemove_;
    std::vector<std::unique_ptr<Transfer>> finished_;
    bool stopping_ = false;
    std::map<int, std::unique_ptr<Transfer>> running_;  // the worker's own
    std::thread thread_;  // last: starts once the rest is built
};

// Main-thread state.
struct State {
    std::map<int, Pending> pending;
    int nextId = 1;
    std::vector<std::unique_ptr<Transfer>> finished;  // reused between frames
    std::unique_ptr<Worker> worker;
};

State& S() {
    static State s;
    return s;
}

void Deliver(Pending& p, const WebResponse& response) {
    if (!p.onComplete) return;
    try {
        p.onComplete(response);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Web: completion of ") + p.url + " threw: " + e.what());
    } catch (...) {
        Debug::LogError("Web: completion of " + p.url + " threw");
    }
}

/// Takes the request off the pending list; false when it is not pending.
bool Detach(int id, Pending& out) {
    State& s = S();
    auto it = s.pending.find(id);
    if (it == s.pending.end()) return false;
    out = std::move(it->second);
    s.pending.erase(it);
    return true;
}

void Poll() {
    State& s = S();
    if (!s.worker) return;
    s.worker->TakeFinished(s.finished);
    if (s.finished.empty() && s.pending.empty()) return;

    // Gather first, deliver after: callbacks may send or abort requests.
    std::vector<std::pair<Pending, WebResponse>> done;
    for (auto& t : s.finished) {
        Pending p;
        if (!Detach(t->id, p)) continue;  // aborted, timed out or reset while it finished
        WebResponse r = std::move(t->response);
        done.emplace_back(std::move(p), std::move(r));
    }
    s.finished.clear();

    // Time-outs count the engine's real time, so a test's virtual clock drives them too (curl's
    // own wall-clock limit stands behind them).
    std::vector<int> late;
    for (const auto& [id, p] : s.pending)
        if (p.timeoutSeconds > 0 && Time::realtimeSinceStartup - p.startedAt >= p.timeoutSeconds) late.push_back(id);
    for (int id : late) {
        Pending p;
        Detach(id, p);
        s.worker->Remove(id);
        WebResponse r;
        r.error = WebError::Timeout;
        r.errorText = "Request timeout after " + std::to_string(p.timeoutSeconds) + " s";
        done.emplace_back(std::move(p), std::move(r));
    }

    for (auto& [p, r] : done) Deliver(p, r);
}

void EnsureRunning() {
    State& s = S();
    if (s.worker) return;
    curl_global_init(CURL_GLOBAL_DEFAULT);  // before any thread uses curl
    s.worker = std::make_unique<Worker>();
    Engine::OnReset([] {
        State& st = S();
        for (const auto& [id, p] : st.pending) st.worker->Remove(id);
        st.pending.clear();
        st.worker->TakeFinished(st.finished);
        st.finished.clear();
    });
    AddFacilityHook(FramePhase::Input, [] { Poll(); });
}

}  // namespace

int Web::Send(WebRequest request, Callback onComplete) {
    EnsureRunning();
    State& s = S();
    // The handle is set up on the worker, after the request's own preparation has run there.
    auto t = std::make_unique<Transfer>();
    t->id = s.nextId++;
    int id = t->id;
    s.pending.emplace(id, Pending{request.url, request.timeoutSeconds, Time::realtimeSinceStartup, std::move(onComplete)});
    t->request = std::move(request);
    s.worker->Add(std::move(t));
    return id;
}

Task<WebResponse> Web::SendAsync(WebRequest request) {
    TaskCompletionSource<WebResponse> done;
    Send(std::move(request), [done](const WebResponse& r) mutable { done.SetResult(r); });
    co_return co_await done;
}

bool Web::Abort(int id, bool notify) {
    Pending p;
    if (!Detach(id, p)) return false;
    S().worker->Remove(id);
    if (!notify) return true;
    WebResponse r;
    r.error = WebError::Aborted;
    r.errorText = "Request aborted";
    Deliver(p, r);
    return true;
}

bool Web::IsPending(int id) { return S().pending.count(id) != 0; }

int Web::PendingCount() { return static_cast<int>(S().pending.size()); }

bool Web::WaitForActivity(double maxSeconds) {
    State& s = S();
    if (s.pending.empty() || maxSeconds <= 0) return false;
    return s.worker->WaitForFinished(maxSeconds);
}

}  // namespace Engine
