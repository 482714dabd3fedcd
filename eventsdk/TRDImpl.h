#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "eventsdk/ActionStore.h"
#include "eventsdk/EventStore.h"
#include "eventsdk/ExecutionCountManager.h"
#include "eventsdk/ImageMessageStore.h"
#include "eventsdk/TRDBase.h"

namespace TavrickDL {

/// The tracking implementation: records go to the event store and are uploaded in batches.
class TRDImpl : public TRDBase {
public:
    explicit TRDImpl(TRD& trd);
    ~TRDImpl() override;

    using TRDBase::RecordEvent;
    void OnPauseChange(bool paused) override;
    void Teardown() override;
    void StartSDK(bool newPlayer) override;
    void StopSDK() override;
    EventAction RecordEvent(const GameEventBase& gameEvent) override;
    void RecordPushNotification(const ParamMap& payload) override;
    void RequestSessionConfiguration() override;
    void Upload() override;
    void ClearPersistentData() override;
    /// Stops without a last upload and clears both event files: nothing recorded for the
    /// forgotten user leaves the device afterwards.
    void ForgetMe() override;
    void StopTrackingMe() override;
    bool HasStarted() const override { return started; }
    bool IsUploading() const override { return uploading; }
    std::optional<std::string> CrossGameUserID() const override;
    void SetCrossGameUserID(std::string_view value) override;
    const std::string& AndroidRegistrationID() const override { return androidRegistrationId; }
    void SetAndroidRegistrationID(std::string_view value) override;
    const std::string& PushNotificationToken() const override { return pushNotificationToken; }
    void SetPushNotificationToken(std::string_view value) override;
    ImageMessageStore* GetImageMessageStore() override { return imageMessageStore.get(); }

    EventStore& Store() { return *eventStore; }
    /// Events dropped since the tracker was made: refused by a full store, or not serialised.
    int64_t DroppedEvents() const { return droppedTotal; }

private:
    Engine::Task<void> UploadRoutine(std::shared_ptr<TRDBase> self);
    struct BatchReport;
    /// The request that sends the out file: the batch is read, checked and joined on the web
    /// worker, which leaves what the main thread should log in `report`, and the out file is
    /// cleared there once the collector took it.
    HttpRequest BatchRequest(std::shared_ptr<BatchReport> report) const;
    /// Logs the records refused since the last report, at most once a minute of real time.
    void ReportDroppedEvents();
    void TriggerDefaultEvents(bool isNewPlayer);
    /// Appends the record of an event as JSON to `out`; false, with the reason in `error`, when
    /// it cannot be written (`out` then holds a part of it).
    bool WriteRecord(const GameEventBase& gameEvent, std::string& out, std::string* error);

    /// Shared with the web worker, which reads and clears the batch of a running upload.
    std::shared_ptr<EventStore> eventStore;
    std::unique_ptr<ActionStore> actionStore;
    std::unique_ptr<ExecutionCountManager> executionCountManager;
    std::unique_ptr<ImageMessageStore> imageMessageStore;
    bool started = false;
    bool uploading = false;
    Engine::DateTime lastActive = Engine::DateTime::MinValue();
    std::optional<GameEventTRD> launchNotificationEvent;
    std::string pushNotificationToken;
    std::string androidRegistrationId;
    const std::vector<std::string> whitelistDps;
    const std::vector<std::string> whitelistEvents;
    const std::vector<std::string> cacheImages;
    bool hasSentDefaultEvents = false;
    bool newPlayer = false;
    int retryAttempts = 0;
    Engine::RoutineHandle uploadRoutine;
    std::string recordBuffer;
    /// Records refused by a full store since the last report, and when that report was logged.
    int droppedEvents = 0;
    std::optional<double> lastDropReport;
    int64_t droppedTotal = 0;
    /// A session date's text as last read and its parsed value: records read the dates every
    /// time, but they change once a session.
    struct ParsedDate {
        std::string text;
        std::optional<Engine::DateTime> value;
        const std::optional<Engine::DateTime>& Parse(const std::string& stored);
    };
    ParsedDate firstSessionDate;
    ParsedDate lastSessionDate;
};

}  // namespace TavrickDL
