#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace TavrickDL {

/// The SDK's settings, one object per facade. Making one puts the logger at WARNING.
class Settings {
public:
    static constexpr std::string_view SDK_VERSION = "DDUSDK v4.13.1|TRD 0.1";
    /// The folder of everything the SDK writes: its event and action files.
    static constexpr std::string_view STORAGE_PATH = "{persistent_path}/trdsdk";
    static constexpr std::string_view EVENT_STORAGE_PATH = "{persistent_path}/trdsdk/events/";
    static constexpr std::string_view ACTIONS_STORAGE_PATH = "{persistent_path}/trdsdk/actions/";
    static constexpr std::string_view EVENT_TIMESTAMP_FORMAT = "yyyy-MM-dd HH:mm:ss.fff";
    static constexpr std::string_view COLLECT_URL_PATTERN = "{host}?app_name={env_key}&bulk";
    static constexpr std::string_view COLLECT_HASH_URL_PATTERN = "{host}/{env_key}/bulk/hash/{hash}";

    Settings();

    bool DebugMode() const { return debugMode_; }
    /// True logs from DEBUG up, false from WARNING up.
    void SetDebugMode(bool on);

    bool OnFirstRunSendNewPlayerEvent = true;
    bool OnInitSendClientDeviceEvent = true;
    bool OnInitSendGameStartedEvent = true;
    float HttpRequestRetryDelaySeconds = 2.0f;
    int HttpRequestMaxRetries = 5;
    int HttpRequestCollectTimeoutSeconds = 55;
    bool BackgroundEventUpload = true;
    int BackgroundEventUploadStartDelaySeconds = 0;
    int BackgroundEventUploadRepeatRateSeconds = 60;
    bool UseEventStore = true;
    /// Bound on the bytes of every stored record not yet sent (about 17,000 records of 1 KB):
    /// past it a record is dropped, and its `EventAction` says so.
    int64_t EventStoreMaxBytes = 16 * 1024 * 1024;
    int SessionTimeoutSeconds = 600;

    // Carried for completeness; nothing reads them.
    int ImageCacheLimitMB = 50;
    int MaxConcurrentImageCacheFetches = 3;
    bool AdvertiserGdprUserConsent = false;
    bool AdvertiserGdprAgeRestrictedUser = false;
    bool MultipleActionsForEventTriggerEnabled = false;
    bool MultipleActionsForImageMessagesEnabled = false;
    std::function<void()> DefaultGameParameterHandler;
    int HttpRequestConfigurationTimeoutSeconds = 30;
    int HttpRequestConfigurationMaxRetries = 5;
    int HttpRequestConfigurationRetryBackoffFactorSeconds = 5;

private:
    bool debugMode_ = false;
};

}  // namespace TavrickDL
