/*
 * Answers the tracker interface without recording: pausing, uploading, push records and clearing
 * do nothing, while the started flag, the ids and the tokens still read back as they were last
 * set. Those values live in members alone, so a new object starts without them.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "eventsdk/HttpRequest.h"
#include "eventsdk/TRDBase.h"

namespace TavrickDL {

/// The implementation after a forget-me or stop-tracking: records nothing, and sends the
/// forget-me request until the collector confirmed it.
class TRDNonTracking : public TRDBase {
public:
    explicit TRDNonTracking(TRD& trd) : TRDBase(trd) {}

    using TRDBase::RecordEvent;
    void OnPauseChange(bool paused) override {}
    void Teardown() override {}
    void StartSDK(bool newPlayer) override;
    // Clears the flag and nothing else; a forget-me request already running goes on.
    void StopSDK() override { started = false; }
    EventAction RecordEvent(const GameEventBase& gameEvent) override;
    void RecordPushNotification(const ParamMap& payload) override {}
    void RequestSessionConfiguration() override;
    void Upload() override {}
    // Leaves the stored keys alone, so a forget-me still waiting for its confirmation survives
    // this call.
    void ClearPersistentData() override {}
    /// The forget-me request.
    void ForgetMe() override;
    void StopTrackingMe() override;
    bool HasStarted() const override { return started; }
    bool IsUploading() const override { return uploading; }
    std::optional<std::string> CrossGameUserID() const override { return crossGameUserID; }
    void SetCrossGameUserID(std::string_view value) override { crossGameUserID = std::string(value); }
    const std::string& AndroidRegistrationID() const override { return androidRegistrationID; }
    void SetAndroidRegistrationID(std::string_view value) override { androidRegistrationID = value; }
    const std::string& PushNotificationToken() const override { return pushNotificationToken; }
    void SetPushNotificationToken(std::string_view value) override { pushNotificationToken = value; }

private:
    // Takes the request by value, so the routine owns it across its suspensions.
    Engine::Task<void> ForgetMeRoutine(std::shared_ptr<TRDBase> self, HttpRequest request);

    bool started = false;
    // True while ForgetMeRoutine runs, retries included.
    bool uploading = false;
    // Empty until the first set, which differs from holding an empty text.
    std::optional<std::string> crossGameUserID;
    std::string pushNotificationToken;
    std::string androidRegistrationID;
};

}  // namespace TavrickDL
