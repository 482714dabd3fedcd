#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "eventsdk/ConfigurationTRD.h"
#include "eventsdk/EventAction.h"
#include "eventsdk/Logger.h"
#include "eventsdk/Settings.h"
#include "eventsdk/Singleton.h"
#include "eventsdk/TransactionTRD.h"
#include "eventsdk/Value.h"

namespace TavrickDL {

class TRDBase;
class ImageMessageStore;

/// The SDK's facade: identifiers, start and stop, recording, upload and forget-me. It picks
/// the tracking or the non-tracking implementation and forwards to it. Fetch it with
/// `TRD::Instance()`; everything runs on the main thread.
class TRD : public Singleton<TRD> {
public:
    static constexpr std::string_view PF_KEY_USER_ID = "TRDSDK_USER_ID";
    static constexpr std::string_view PF_KEY_FIRST_SESSION = "TRDSDK_FIRST_SESSION";
    static constexpr std::string_view PF_KEY_LAST_SESSION = "TRDSDK_LAST_SESSION";
    static constexpr std::string_view PF_KEY_CROSS_GAME_USER_ID = "TRDSDK_CROSS_GAME_USER_ID";
    static constexpr std::string_view PF_KEY_ADVERTISING_ID = "TRDSDK_ADVERTISING_ID";
    static constexpr std::string_view PF_KEY_FORGET_ME = "TRDSDK_FORGET_ME";
    static constexpr std::string_view PF_KEY_STOP_TRACKING_ME = "TRDSKD_STOP_TRACKING_ME";
    static constexpr std::string_view PF_KEY_FORGOTTEN = "TRDSK_FORGOTTEN";
    static constexpr std::string_view PF_KEY_ACTIONS_SALT = "TRDSDK_ACTIONS_SALT";

    TRD();
    ~TRD() override;

    Engine::Event<> OnNewSession;
    Engine::Event<bool> OnSessionConfigured;
    Engine::Event<> OnSessionConfigurationFailed;
    Engine::Event<> OnImageCachePopulated;
    Engine::Event<std::string> OnImageCachingFailed;

    /// Starts tracking (or the non-tracking state after a forget-me) for the stored user, a new
    /// one when none is stored, or `userID` when given; a different given id is a new player.
    void StartSDK(const ConfigurationTRD& config);
    void StartSDK(const ConfigurationTRD& config, std::string_view userID);
    /// As above with the configuration of the resource "trd_configuration".
    void StartSDK();
    void StartSDK(std::string_view userID);
    void StartSDK(std::string_view envKey, std::string_view collectURL, std::string_view userID);

    void StopSDK();
    void Upload();
    void ClearPersistentData();
    /// Once per install: stops tracking, drops the stored events and asks the collector to
    /// forget the user; the request is repeated at each start until it succeeds.
    void ForgetMe();
    void StopTrackingMe();

    /// What `WipeLocalState` did.
    struct LocalWipe {
        /// The keys to repeat the forget-me request were kept: the preferences file must stay.
        bool keptForgetMeKeys = false;
        /// Why the SDK's files could not all be deleted; empty when they went.
        std::string filesError;
    };
    /// Whether the collector answered this install's forget-me request.
    static bool ForgetMeAnswered();
    /// Whether a forget-me request was made here and is not answered yet.
    static bool ForgetMePending();
    /// Whether the forget-me request must be sent again at the next start: it is not
    /// `answered`, and there is a stored user the collector could forget.
    static bool ForgetMeToRepeat(bool answered);
    /// Erases what the SDK keeps on this device for a player who asked to be forgotten: every
    /// preference (the store is shared, so the game's keys go too) and the SDK's folder of
    /// event and action files. While the request must be repeated (see `ForgetMeToRepeat`),
    /// the keys it needs stay, and the preferences are saved with them. Call it once nothing
    /// of the SDK records any more (after `ForgetMe`).
    static LocalWipe WipeLocalState(bool answered);
    /// At a start after the collector confirmed an earlier forget-me: drops the keys kept to
    /// repeat it, so the SDK starts as on a new install, with a new user id. True when there
    /// was such an answer.
    static bool FinishAnsweredForgetMe();
    void RecordPushNotification(const ParamMap& payload);
    void RequestSessionConfiguration();

    EventAction RecordEvent(const GameEventTRD& gameEvent);
    EventAction RecordEvent(const TransactionTRD& gameEvent);
    EventAction RecordEvent(std::string_view eventName);
    EventAction RecordEvent(std::string_view eventName, const ParamMap& eventParams);

    /// The stored user id; nothing until the first start on this install.
    std::optional<std::string> UserID() const;
    /// Stores a non-empty id and saves the preferences; an empty one is ignored.
    void SetUserID(std::string_view userID);

    bool HasStarted() const;
    bool IsUploading() const;
    std::optional<std::string> CrossGameUserID() const;
    void SetCrossGameUserID(std::string_view value);
    std::string AndroidRegistrationID() const;
    void SetAndroidRegistrationID(std::string_view value);
    std::string PushNotificationToken() const;
    void SetPushNotificationToken(std::string_view value);

    const std::string& CollectURL() const { return collectURL; }
    void SetCollectURL(std::string_view url);

    // Plain values; empty stands for none.
    std::string EnvironmentKey;
    std::string GameDeviceID;
    std::string DeviceID;
    std::string ExternalID;
    std::string GameLanguage;
    std::string Vendor;
    int UserLevel = 0;
    std::string AdvertisingID;
    std::string GameNetwork;
    std::string SessionID;
    std::string HashSecret;
    std::string ClientVersion;
    std::string Platform;
    int EventNumber = 0;

    TavrickDL::Settings Settings;

    void NewSession();
    static std::string GenerateUserID();
    static std::string GenerateSessionID();
    ImageMessageStore* GetImageMessageStore();
    void NotifyOnSessionConfigured(bool cached);
    void NotifyOnSessionConfigurationFailed();
    void NotifyOnImageCachePopulated();
    void NotifyOnImageCachingFailed(const std::string& cause);

    static void UseCollectTimestamp(bool useCollect);
    static void SetTimestampFunc(std::function<std::optional<Engine::DateTime>()> func);
    static void SetLoggingLevel(Logger::Level level) { Logger::SetLogLevel(level); }

    /// Upper-case hexadecimal MD5 of `data` followed by `secret`.
    static std::string GenerateHash(std::string_view data, std::string_view secret);
    /// Fills the URL pattern; the environment key and the hash are percent-encoded, a missing
    /// hash removes its placeholder.
    static std::string FormatURI(std::string_view pattern, std::string_view host, std::string_view envKey,
                                 const std::optional<std::string>& hash);

    /// The current implementation (for diagnostics and tests).
    const TRDBase* Implementation() const { return delegated.get(); }

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    friend class TRDBase;
    friend class TRDImpl;
    friend class TRDNonTracking;
    // Tests keep a plain collect address, to talk to a loopback server without TLS.
    friend struct TRDTestAccess;

    static std::optional<ConfigurationTRD> LoadConfiguration();
    static bool AnyConsentKey();
    std::shared_ptr<TRDBase> MakeImpl();

    std::shared_ptr<TRDBase> delegated;
    std::string collectURL;
    Engine::RoutineHandle repeating;
    static inline std::recursive_mutex _lock;
    static inline bool plainCollectURLForTests_ = false;
};

}  // namespace TavrickDL
