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

private:
    Engine::Task<void> UploadRoutine(std::shared_ptr<TRDBase> self);
    /// The upload routine one frame on, unless one runs by then or the SDK stopped.
    Engine::Task<void> UploadAfterNextFrame(std::shared_ptr<TRDBase> self);
    void TriggerDefaultEvents(bool isNewPlayer);
    /// Appends the record of an event as JSON to `out`; false, with the reason in `error`, when
    /// it cannot be written (`out` then holds a part of it).
    bool WriteRecord(const GameEventBase& gameEvent, std::string& out, std::string* error);

    std::unique_ptr<EventStore> eventStore;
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
