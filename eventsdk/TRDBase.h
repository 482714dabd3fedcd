#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/core/Task.h"
#include "eventsdk/EventAction.h"
#include "eventsdk/GameEventTRD.h"
#include "eventsdk/HttpRequest.h"
#include "eventsdk/Value.h"

namespace TavrickDL {

class TRD;
class ImageMessageStore;

/// What the facade delegates to: the tracking implementation or the non-tracking one. Routines
/// and timers run on the facade's object; a routine keeps its implementation alive while it
/// runs, also after the facade switched to another.
class TRDBase : public std::enable_shared_from_this<TRDBase> {
public:
    explicit TRDBase(TRD& trd) : trd(trd) {}
    virtual ~TRDBase() = default;
    TRDBase(const TRDBase&) = delete;
    TRDBase& operator=(const TRDBase&) = delete;

    virtual void OnPauseChange(bool paused) = 0;
    virtual void Teardown() = 0;
    virtual void StartSDK(bool newPlayer) = 0;
    virtual void StopSDK() = 0;
    virtual EventAction RecordEvent(const GameEventBase& gameEvent) = 0;
    virtual EventAction RecordEvent(std::string_view eventName);
    virtual EventAction RecordEvent(std::string_view eventName, const ParamMap& eventParams);
    virtual void RecordPushNotification(const ParamMap& payload) = 0;
    virtual void RequestSessionConfiguration() = 0;
    virtual void Upload() = 0;
    virtual void ClearPersistentData() = 0;
    virtual void ForgetMe() = 0;
    virtual void StopTrackingMe() = 0;
    virtual bool HasStarted() const = 0;
    virtual bool IsUploading() const = 0;
    virtual std::optional<std::string> CrossGameUserID() const = 0;
    virtual void SetCrossGameUserID(std::string_view value) = 0;
    virtual const std::string& AndroidRegistrationID() const = 0;
    virtual void SetAndroidRegistrationID(std::string_view value) = 0;
    virtual const std::string& PushNotificationToken() const = 0;
    virtual void SetPushNotificationToken(std::string_view value) = 0;
    virtual ImageMessageStore* GetImageMessageStore() { return nullptr; }

    /// The facade's new session, then the event counter back to 0 (the default events recorded
    /// inside it are numbered on from the old value).
    void NewSession();

    /// Now in UTC as "yyyy-MM-dd HH:mm:ss.fff", or nothing when the timestamp function gives
    /// none (the collector then stamps the records).
    static std::optional<std::string> GetCurrentTimestamp();
    /// The same text appended to `out`; false (nothing appended) when there is none.
    static bool AppendCurrentTimestamp(std::string& out);
    static std::optional<Engine::DateTime> DefaultTimestampFunc();
    static void UseCollectTimestamp(bool useCollect);
    static void SetTimestampFunc(std::function<std::optional<Engine::DateTime>()> func);

protected:
    /// Starts a routine on the facade's object.
    Engine::RoutineHandle StartRoutine(Engine::Task<void> routine, std::string_view name);
    /// Calls `fn` after `delaySeconds`, then every `rateSeconds`, of real time, on the facade's
    /// object; replaces a timer already running.
    void StartRepeating(double delaySeconds, double rateSeconds, std::function<void()> fn);
    void CancelRepeating();
    bool IsRepeating() const;

    /// The outcome of a request sent with retries: whether it succeeded (status 1 to 399) and
    /// the last status; `sent` is false when its preparation found nothing to send.
    struct SendResult {
        bool succeeded = false;
        int statusCode = 0;
        bool sent = true;
    };
    /// Sends `request` up to `HttpRequestMaxRetries` times, `HttpRequestRetryDelaySeconds` of
    /// real time apart, until it succeeds. Failures log at DEBUG when `logFailures`. The
    /// request's `Prepare` runs once, before the first attempt.
    Engine::Task<SendResult> SendWithRetries(HttpRequest request, bool logFailures);

    TRD& trd;

private:
    static inline std::function<std::optional<Engine::DateTime>()> TimestampFunc = DefaultTimestampFunc;
};

}  // namespace TavrickDL
