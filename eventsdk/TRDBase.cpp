#include "eventsdk/TRDBase.h"

#include "eventsdk/Logger.h"
#include "eventsdk/Network.h"
#include "eventsdk/TRD.h"
#include "eventsdk/Utils.h"

namespace TavrickDL {

namespace {
// Real time throughout: an advertisement may stop the game's clock with a time scale of 0.
Engine::Task<void> RepeatLoop(double delay, double rate, std::function<void()> fn) {
    if (delay > 0) co_await Engine::WaitForSecondsRealtime(delay);
    else co_await Engine::NextFrame();
    for (;;) {
        fn();
        if (rate <= 0) co_return;
        co_await Engine::WaitForSecondsRealtime(rate);
    }
}
}  // namespace

EventAction TRDBase::RecordEvent(std::string_view eventName) { return RecordEvent(GameEventTRD(std::string(eventName))); }

EventAction TRDBase::RecordEvent(std::string_view eventName, const ParamMap& eventParams) {
    GameEventTRD e{std::string(eventName)};
    for (const auto& [k, v] : eventParams) e.AddParam(k, v);
    return RecordEvent(e);
}

void TRDBase::NewSession() {
    trd.NewSession();
    trd.EventNumber = 0;
}

std::optional<std::string> TRDBase::GetCurrentTimestamp() {
    std::string text;
    if (!AppendCurrentTimestamp(text)) return std::nullopt;
    return text;
}

bool TRDBase::AppendCurrentTimestamp(std::string& out) {
    std::optional<Engine::DateTime> now = TimestampFunc ? TimestampFunc() : std::nullopt;
    if (!now) return false;
    const size_t start = out.size();
    Utils::AppendTimestamp(out, *now);
    if (out.size() - start >= 5 && out.compare(out.size() - 5, 5, ".1000") == 0) out.replace(out.size() - 5, 5, ".999");
    return true;
}

std::optional<Engine::DateTime> TRDBase::DefaultTimestampFunc() { return Engine::Clock::UtcNow(); }

void TRDBase::UseCollectTimestamp(bool useCollect) {
    if (useCollect) TimestampFunc = [] { return std::optional<Engine::DateTime>(); };
    else TimestampFunc = DefaultTimestampFunc;
}

void TRDBase::SetTimestampFunc(std::function<std::optional<Engine::DateTime>()> func) { TimestampFunc = std::move(func); }

Engine::RoutineHandle TRDBase::StartRoutine(Engine::Task<void> routine, std::string_view name) {
    return trd.StartCoroutine(std::move(routine), name);
}

void TRDBase::StartRepeating(double delaySeconds, double rateSeconds, std::function<void()> fn) {
    // One timer only: a second start replaces it rather than doubling the uploads.
    trd.repeating.Stop();
    trd.repeating = trd.StartCoroutine(RepeatLoop(delaySeconds, rateSeconds, std::move(fn)), "Upload");
}

void TRDBase::CancelRepeating() { trd.repeating.Stop(); }

bool TRDBase::IsRepeating() const { return trd.repeating.IsRunning(); }

Engine::Task<TRDBase::SendResult> TRDBase::SendWithRetries(HttpRequest request, bool logFailures) {
    const int maxAttempts = std::max(1, trd.Settings.HttpRequestMaxRetries);
    const double retryDelay = trd.Settings.HttpRequestRetryDelaySeconds;
    SendResult result;
    for (int attempt = 1;; ++attempt) {
        NetworkResult reply = co_await Network::SendRequest(request);
        result.statusCode = reply.statusCode;
        if (!reply.sent) {
            result.sent = false;
            break;
        }
        result.succeeded = reply.statusCode >= 1 && reply.statusCode <= 399;
        if (result.succeeded) break;
        if (logFailures) Logger::LogDebug("Error posting events: " + reply.error + " " + reply.data);
        if (attempt >= maxAttempts) break;
        co_await Engine::WaitForSecondsRealtime(retryDelay);
    }
    co_return result;
}

}  // namespace TavrickDL
