#include "eventsdk/TRDImpl.h"

#include <charconv>
#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/util/Guid.h"
#include "eventsdk/ClientInfo.h"
#include "eventsdk/Json.h"
#include "eventsdk/Logger.h"
#include "eventsdk/TRD.h"
#include "eventsdk/Utils.h"

namespace TavrickDL {

using Engine::PlayerPrefs;

namespace {

std::string PersistentPath(std::string_view pattern) {
    std::string out(pattern);
    const std::string key = "{persistent_path}";
    out.replace(out.find(key), key.size(), Engine::Application::persistentDataPath());
    return out;
}

// Milliseconds from the session date stored under `key` to now; 0 when there is none.
double MillisecondsSince(std::string_view key, const Engine::DateTime& now) {
    if (!PlayerPrefs::HasKey(key)) return 0.0;
    auto then = Utils::ParseTimestamp(PlayerPrefs::GetString(key));
    return then ? (now - *then).TotalMilliseconds() : 0.0;
}

// Record members are all distinct, so they are appended without a lookup.
void SetIfPresent(ParamMap& map, std::string_view key, const std::string& value) {
    if (!value.empty()) map.Append(key, Value(value));
}
void SetIfPresent(ParamMap& map, std::string_view key, const std::optional<std::string>& value) {
    if (value && !value->empty()) map.Append(key, Value(*value));
}

// A payload value as a 64-bit integer: whole numbers as they are, texts parsed.
int64_t ToLong(const Value& v) {
    if (auto p = v.As<int32_t>()) return *p;
    if (auto p = v.As<int64_t>()) return *p;
    if (auto p = v.As<uint32_t>()) return *p;
    if (auto p = v.As<uint8_t>()) return *p;
    if (auto p = v.As<std::string>()) {
        int64_t out;
        auto r = std::from_chars(p->data(), p->data() + p->size(), out);
        if (r.ec == std::errc() && r.ptr == p->data() + p->size()) return out;
        throw std::invalid_argument("Input string was not in a correct format.");
    }
    throw std::invalid_argument("Value cannot be converted to a 64-bit integer.");
}

bool ToBool(const Value& v) {
    if (auto p = v.As<bool>()) return *p;
    if (auto p = v.As<std::string>()) {
        if (*p == "true" || *p == "True") return true;
        if (*p == "false" || *p == "False") return false;
    }
    throw std::invalid_argument("String was not recognized as a valid Boolean.");
}

}  // namespace

TRDImpl::TRDImpl(TRD& owner) : TRDBase(owner) {
    TavrickDL::Settings& settings = trd.Settings;
    std::optional<std::string> dir;
    if (settings.UseEventStore) {
        dir = PersistentPath(Settings::EVENT_STORAGE_PATH);
        if (!Utils::IsDirectoryWritable(*dir)) {
            Logger::LogWarning("Event store path unwritable, event caching disabled.");
            settings.UseEventStore = false;
        }
    }
    eventStore = std::make_unique<EventStore>(dir, settings.UseEventStore);
    if (settings.UseEventStore && !eventStore->IsInitialised()) {
        Logger::LogWarning("Failed to access event store path, event caching disabled.");
        settings.UseEventStore = false;
        eventStore = std::make_unique<EventStore>(dir, false);
    }
    actionStore = std::make_unique<ActionStore>(PersistentPath(Settings::ACTIONS_STORAGE_PATH));
    imageMessageStore = std::make_unique<ImageMessageStore>(&trd);
    executionCountManager = std::make_unique<ExecutionCountManager>();
}

TRDImpl::~TRDImpl() = default;

void TRDImpl::OnPauseChange(bool paused) {
    if (paused) {
        lastActive = Engine::Clock::UtcNow();
        eventStore->FlushBuffers();
        return;
    }
    // A resume reaching a tracker that never started would open a session nobody asked for.
    if (!started) return;
    if ((Engine::Clock::UtcNow() - lastActive).TotalSeconds() > trd.Settings.SessionTimeoutSeconds) {
        retryAttempts = 0;
        lastActive = Engine::DateTime::MinValue();
        NewSession();
    }
}

void TRDImpl::Teardown() {
    eventStore->FlushBuffers();
    eventStore->Dispose();
}

void TRDImpl::StartSDK(bool isNewPlayer) {
    started = true;
    newPlayer = isNewPlayer;
    if (isNewPlayer) {
        actionStore->Clear();
        hasSentDefaultEvents = false;
    }
    retryAttempts = 0;
    NewSession();
    const TavrickDL::Settings& s = trd.Settings;
    if (s.BackgroundEventUpload) {
        TRD* facade = &trd;
        StartRepeating(s.BackgroundEventUploadStartDelaySeconds, s.BackgroundEventUploadRepeatRateSeconds,
                       [facade] { facade->Upload(); });
    }
}

void TRDImpl::StopSDK() {
    if (!started) {
        Logger::LogDebug("SDK not running");
        return;
    }
    Logger::LogInfo("Stopping TRD SDK");
    RecordEvent("gameEnded").Run();
    CancelRepeating();
    Upload();
    started = false;
    hasSentDefaultEvents = false;
    newPlayer = false;
    retryAttempts = 0;
}

std::optional<std::string> TRDImpl::BuildRecord(const GameEventBase& gameEvent, std::string* error) {
    const TRD& t = trd;
    const Engine::DateTime now = Engine::Clock::UtcNow();
    const std::optional<std::string> firstSession =
        PlayerPrefs::HasKey(TRD::PF_KEY_FIRST_SESSION) ? std::optional(PlayerPrefs::GetString(TRD::PF_KEY_FIRST_SESSION))
                                                       : std::nullopt;

    auto record = gameEvent.AsDictionary();
    ParamMap& r = *record;
    r.reserve(28);
    if (const Value* params = r.Find("eventParams"))
        if (auto map = params->As<MapPtr>()) {
            (*map)->Set("platform", Value(t.Platform));
            (*map)->Set("sdkVersion", Value(Settings::SDK_VERSION));
        }
    r.Append("userID", Value(t.UserID()));
    r.Append("sessionID", t.SessionID.empty() ? Value() : Value(t.SessionID));
    r.Append("eventUUID", Value(Engine::Guid::NewGuid().ToString()));
    r.Append("eventNumber", Value(++trd.EventNumber));
    SetIfPresent(r, "deviceID", t.DeviceID);
    SetIfPresent(r, "gameDeviceID", t.GameDeviceID);
    SetIfPresent(r, "externalID", t.ExternalID);
    SetIfPresent(r, "advertisingID", t.AdvertisingID);
    SetIfPresent(r, "gameNetwork", t.GameNetwork);
    SetIfPresent(r, "clientVersion", t.ClientVersion);
    SetIfPresent(r, "eventTimestamp", GetCurrentTimestamp());
    if (const std::string& tz = ClientInfo::TimezoneOffset(); !tz.empty()) r.Append("timezoneOffset", Value(std::atoi(tz.c_str())));
    r.Append("timeSinceFirstSession", Value(MillisecondsSince(TRD::PF_KEY_FIRST_SESSION, now)));
    r.Append("timeSinceLastSession", Value(MillisecondsSince(TRD::PF_KEY_LAST_SESSION, now)));
    r.Append("sdkVersion", Value(Settings::SDK_VERSION));
    SetIfPresent(r, "deviceName", ClientInfo::DeviceName());
    SetIfPresent(r, "hardwareVersion", ClientInfo::DeviceModel());
    SetIfPresent(r, "deviceType", ClientInfo::DeviceType());
    SetIfPresent(r, "operatingSystemVersion", ClientInfo::OperatingSystemVersion());
    SetIfPresent(r, "manufacturer", ClientInfo::Manufacturer());
    SetIfPresent(r, "platform", t.Platform);
    SetIfPresent(r, "operatingSystem", ClientInfo::OperatingSystem());
    SetIfPresent(r, "userLanguage", ClientInfo::LanguageCode());
    SetIfPresent(r, "gameLanguage", t.GameLanguage);
    if (firstSession) r.Append("pr_install_date", Value(firstSession->substr(0, firstSession->find(' '))));
    SetIfPresent(r, "vendor", t.Vendor);

    recordBuffer.clear();
    if (!Json::SerializeTo(Value(record), recordBuffer, error)) return std::nullopt;
    return recordBuffer;
}

EventAction TRDImpl::RecordEvent(const GameEventBase& gameEvent) {
    auto shared = std::make_shared<GameEventBase>(gameEvent);
    if (!started) {
        Logger::LogError("You must first start the SDK via the StartSDK method");
        return EventAction::CreateEmpty(shared);
    }
    // The failed check of the builder was logged already.
    if (!gameEvent.IsValid()) return EventAction::CreateEmpty(shared);
    std::string error;
    if (auto text = BuildRecord(gameEvent, &error)) {
        if (!eventStore->Push(*text)) Logger::LogWarning("Event store full, dropping '" + gameEvent.Name() + "' event.");
    } else {
        Logger::LogWarning("Unable to generate JSON for '" + gameEvent.Name() + "' event. " + error);
    }
    return EventAction(shared, EventAction::EMPTY_TRIGGERS, actionStore.get(), &trd.Settings);
}

void TRDImpl::RequestSessionConfiguration() {
    Logger::LogDebug("Requesting session configuration");
    trd.NotifyOnSessionConfigured(false);
    TriggerDefaultEvents(newPlayer);
    Logger::LogDebug("Session configured");
}

void TRDImpl::TriggerDefaultEvents(bool isNewPlayer) {
    if (launchNotificationEvent) {
        RecordEvent(*launchNotificationEvent).Run();
        launchNotificationEvent.reset();
    }
    if (hasSentDefaultEvents) return;
    const TavrickDL::Settings& s = trd.Settings;
    if (s.OnFirstRunSendNewPlayerEvent && isNewPlayer) {
        Logger::LogDebug("Sending 'newPlayer' event");
        RecordEvent(GameEventTRD("newPlayer")).Run();
    }
    if (s.OnInitSendGameStartedEvent) {
        Logger::LogDebug("Sending 'gameStarted' event");
        GameEventTRD e("gameStarted");
        e.AddParam("clientVersion", Value(trd.ClientVersion));
        if (auto id = CrossGameUserID(); id && !id->empty()) e.AddParam("trdCrossGameUserID", Value(*id));
        if (!pushNotificationToken.empty()) e.AddParam("pushNotificationToken", Value(pushNotificationToken));
        if (!androidRegistrationId.empty()) e.AddParam("androidRegistrationID", Value(androidRegistrationId));
        RecordEvent(e).Run();
    }
    if (s.OnInitSendClientDeviceEvent) {
        Logger::LogDebug("Sending 'clientDevice' event");
        GameEventTRD e("clientDevice");
        e.AddParam("deviceName", Value(ClientInfo::DeviceName()));
        e.AddParam("deviceType", Value(ClientInfo::DeviceType()));
        e.AddParam("hardwareVersion", Value(ClientInfo::DeviceModel()));
        e.AddParam("operatingSystem", Value(ClientInfo::OperatingSystem()));
        e.AddParam("operatingSystemVersion", Value(ClientInfo::OperatingSystemVersion()));
        e.AddParam("timezoneOffset", Value(ClientInfo::TimezoneOffset()));
        e.AddParam("userLanguage", Value(ClientInfo::LanguageCode()));
        if (ClientInfo::Manufacturer()) e.AddParam("manufacturer", Value(ClientInfo::Manufacturer()));
        RecordEvent(e).Run();
    }
    hasSentDefaultEvents = true;
}

void TRDImpl::RecordPushNotification(const ParamMap& payload) {
    std::string text;
    Json::SerializeTo(Value(std::make_shared<ParamMap>(payload)), text);
    Logger::LogDebug("Received push notification: " + text);
    GameEventTRD e("notificationOpened");
    try {
        if (auto v = payload.Find("_dlId")) e.AddParam("notificationId", Value(static_cast<long long>(ToLong(*v))));
        if (auto v = payload.Find("_dlName")) e.AddParam("notificationName", *v);
        bool campaignOrCohort = false;
        if (auto v = payload.Find("_dlCampaign")) {
            e.AddParam("campaignId", Value(static_cast<long long>(ToLong(*v))));
            campaignOrCohort = true;
        }
        if (auto v = payload.Find("_dlCohort")) {
            e.AddParam("cohortId", Value(static_cast<long long>(ToLong(*v))));
            campaignOrCohort = true;
        }
        if (campaignOrCohort)
            if (auto v = payload.Find("_dlCommunicationSender")) {
                e.AddParam("communicationSender", *v);
                e.AddParam("communicationState", "OPEN");
            }
        if (auto v = payload.Find("_dlLaunch")) e.AddParam("notificationLaunch", Value(ToBool(*v)));
        if (auto v = payload.Find("_dlCampaign")) e.AddParam("campaignId", Value(static_cast<long long>(ToLong(*v))));
        if (auto v = payload.Find("_dlCohort")) e.AddParam("cohortId", Value(static_cast<long long>(ToLong(*v))));
        e.AddParam("communicationState", "OPEN");
    } catch (const std::exception& ex) {
        Logger::LogError(std::string("Error parsing push notification payload. ") + ex.what());
    }
    if (started) RecordEvent(e).Run();
    else launchNotificationEvent = e;
}

void TRDImpl::Upload() {
    if (!started) {
        Logger::LogError("You must first start the SDK via the StartSDK method.");
        return;
    }
    if (uploading) {
        Logger::LogWarning("Event upload already in progress, try again later.");
        return;
    }
    uploadRoutine = StartRoutine(UploadRoutine(shared_from_this()), "UploadRoutine");
}

Engine::Task<void> TRDImpl::UploadRoutine(std::shared_ptr<TRDBase> self) {
    // `uploading` holds from the first step to the end, also when the routine is stopped.
    struct Flag {
        bool& f;
        explicit Flag(bool& f) : f(f) { f = true; }
        ~Flag() { f = false; }
    } flag(uploading);

    eventStore->Swap();
    std::vector<std::string> events = eventStore->Read();
    if (events.empty()) co_return;
    Logger::LogDebug("Starting event upload.");

    size_t size = 16;
    for (const auto& e : events) size += e.size() + 1;
    std::string body;
    body.reserve(size);
    body += "{\"eventList\":[";
    for (size_t i = 0; i < events.size(); ++i) {
        if (i) body.push_back(',');
        body += events[i];
    }
    body += "]}";

    std::string url = !trd.HashSecret.empty()
                          ? TRD::FormatURI(Settings::COLLECT_HASH_URL_PATTERN, trd.CollectURL(), trd.EnvironmentKey,
                                           TRD::GenerateHash(body, trd.HashSecret))
                          : TRD::FormatURI(Settings::COLLECT_URL_PATTERN, trd.CollectURL(), trd.EnvironmentKey, std::nullopt);
    HttpRequest request(url, trd.Settings.HttpRequestCollectTimeoutSeconds);
    request.HTTPMethod = HTTPMethodType::POST;
    request.HTTPBody = std::move(body);
    request.setHeader("Content-Type", "application/json");

    SendResult result = co_await SendWithRetries(std::move(request), true);
    if (!result.succeeded && result.statusCode != 400) {
        Logger::LogWarning("Event upload failed - try again later.");
        co_return;
    }
    Logger::LogDebug(result.succeeded ? "Event upload successful." : "Collect rejected events, possible corruption.");
    eventStore->ClearOut();
}

void TRDImpl::ClearPersistentData() {
    eventStore->ClearAll();
    actionStore->Clear();
    imageMessageStore->Clear();
    executionCountManager->Clear();
}

void TRDImpl::ForgetMe() {
    if (started) {
        Logger::LogInfo("Stopping TRD SDK");
        CancelRepeating();
        started = false;
        hasSentDefaultEvents = false;
        newPlayer = false;
        retryAttempts = 0;
    }
    // Neither a running batch nor anything stored goes out for a forgotten user.
    uploadRoutine.Stop();
    uploading = false;
    eventStore->ClearAll();
}

void TRDImpl::StopTrackingMe() {
    if (started) StopSDK();
}

std::optional<std::string> TRDImpl::CrossGameUserID() const {
    if (!PlayerPrefs::HasKey(TRD::PF_KEY_CROSS_GAME_USER_ID)) return std::nullopt;
    return PlayerPrefs::GetString(TRD::PF_KEY_CROSS_GAME_USER_ID);
}

void TRDImpl::SetCrossGameUserID(std::string_view value) {
    if (value.empty()) {
        Logger::LogWarning("CrossGameUserID cannot be null or empty");
        return;
    }
    PlayerPrefs::SetString(TRD::PF_KEY_CROSS_GAME_USER_ID, value);
    if (started) RecordEvent(GameEventTRD("trdRegisterCrossGameUserID").AddParam("trdCrossGameUserID", Value(value)));
}

void TRDImpl::SetAndroidRegistrationID(std::string_view value) {
    if (value.empty() || value == androidRegistrationId) return;
    if (started) RecordEvent(GameEventTRD("notificationServices").AddParam("androidRegistrationID", Value(value)));
    androidRegistrationId = value;
}

void TRDImpl::SetPushNotificationToken(std::string_view value) {
    if (value.empty() || value == pushNotificationToken) return;
    if (started) RecordEvent(GameEventTRD("notificationServices").AddParam("pushNotificationToken", Value(value)));
    pushNotificationToken = value;
}

}  // namespace TavrickDL
