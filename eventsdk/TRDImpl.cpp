#include "eventsdk/TRDImpl.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/util/SecureRandom.h"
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

// The text under `key`, nothing when the key is absent. A record reads several preferences,
// so the usual case takes one look-up: the stand-in default is only taken for absence after a
// second look confirms it (the key might hold that very text, or a number).
std::optional<std::string> StoredText(std::string_view key) {
    static constexpr std::string_view kAbsent = "\x01<absent>";
    std::string text = PlayerPrefs::GetString(key, kAbsent);
    if (text != kAbsent) return text;
    if (!PlayerPrefs::HasKey(key)) return std::nullopt;
    return PlayerPrefs::GetString(key);
}

// Milliseconds from a stored session date to now; 0 when there is none or it does not parse.
double MillisecondsSince(const std::optional<Engine::DateTime>& then, const Engine::DateTime& now) {
    return then ? (now - *then).TotalMilliseconds() : 0.0;
}

// Appends ,"key": and the text; `key` is one of the record's own names, which need no escaping.
void AppendMember(std::string& out, std::string_view key, std::string_view text) {
    out += ",\"";
    out += key;
    out += "\":";
    Json::AppendString(out, text);
}
void AppendIfPresent(std::string& out, std::string_view key, const std::string& value) {
    if (!value.empty()) AppendMember(out, key, value);
}
void AppendIfPresent(std::string& out, std::string_view key, const std::optional<std::string>& value) {
    if (value && !value->empty()) AppendMember(out, key, *value);
}

// The members taken from the device's facts, which stay the same for the whole process, are
// written once: "sdkVersion" to "manufacturer" before the facade's platform, and
// "operatingSystem" with "userLanguage" after it.
struct DeviceMembers {
    std::optional<int> timezoneOffset;
    std::string beforePlatform;
    std::string afterPlatform;
};

const DeviceMembers& Device() {
    static const DeviceMembers members = [] {
        DeviceMembers d;
        if (const std::string& tz = ClientInfo::TimezoneOffset(); !tz.empty()) d.timezoneOffset = std::atoi(tz.c_str());
        AppendMember(d.beforePlatform, "sdkVersion", Settings::SDK_VERSION);
        AppendIfPresent(d.beforePlatform, "deviceName", ClientInfo::DeviceName());
        AppendIfPresent(d.beforePlatform, "hardwareVersion", ClientInfo::DeviceModel());
        AppendIfPresent(d.beforePlatform, "deviceType", ClientInfo::DeviceType());
        AppendIfPresent(d.beforePlatform, "operatingSystemVersion", ClientInfo::OperatingSystemVersion());
        AppendIfPresent(d.beforePlatform, "manufacturer", ClientInfo::Manufacturer());
        AppendIfPresent(d.afterPlatform, "operatingSystem", ClientInfo::OperatingSystem());
        AppendIfPresent(d.afterPlatform, "userLanguage", ClientInfo::LanguageCode());
        return d;
    }();
    return members;
}

// Event ids are version-4 GUIDs as `Engine::Guid::NewGuid` makes them, but each call to the
// secure generator has a fixed cost that showed in every record, so its bytes come in blocks.
class EventIdSource {
public:
    void AppendQuoted(std::string& out) {
        // A failed fill has logged and zeroed the block: this id is all zero, as a GUID made
        // from a failed fill is, and the next id asks the generator again.
        if (used == pool.size() && Engine::SecureRandom::Fill(pool)) used = 0;
        std::array<uint8_t, kIdBytes> b{};
        if (used < pool.size()) {
            std::memcpy(b.data(), pool.data() + used, kIdBytes);
            used += kIdBytes;
        }
        b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x40);  // version 4
        b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
        static constexpr char digits[] = "0123456789abcdef";
        out.push_back('"');
        for (size_t i = 0; i < kIdBytes; ++i) {
            if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
            out.push_back(digits[b[i] >> 4]);
            out.push_back(digits[b[i] & 0x0F]);
        }
        out.push_back('"');
    }

private:
    static constexpr size_t kIdBytes = 16;
    std::array<uint8_t, kIdBytes * 128> pool{};
    size_t used = pool.size();
};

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
    eventStore = std::make_shared<EventStore>(dir, settings.UseEventStore);
    if (settings.UseEventStore && !eventStore->IsInitialised()) {
        Logger::LogWarning("Failed to access event store path, event caching disabled.");
        settings.UseEventStore = false;
        eventStore = std::make_shared<EventStore>(dir, false);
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

const std::optional<Engine::DateTime>& TRDImpl::ParsedDate::Parse(const std::string& stored) {
    // Starts as "" and nothing, which is what "" parses to.
    if (stored != text) {
        text = stored;
        value = Utils::ParseTimestamp(stored);
    }
    return value;
}

bool TRDImpl::WriteRecord(const GameEventBase& gameEvent, std::string& out, std::string* error) {
    // Written straight as text, member by member in the record's order: building a map of the
    // record first cost more than everything else together.
    const TRD& t = trd;
    const Engine::DateTime now = Engine::Clock::UtcNow();
    const std::optional<std::string> firstSession = StoredText(TRD::PF_KEY_FIRST_SESSION);
    // The number is taken even when the record then fails to serialise; a record the store
    // refuses gives it back (`RecordEvent`).
    const int eventNumber = ++trd.EventNumber;

    out += "{\"eventName\":";
    Json::AppendString(out, gameEvent.Name());
    // The parameters as they are, with "platform" and "sdkVersion" set: in place of the first
    // parameter of that name, else after the others.
    out += ",\"eventParams\":{";
    bool first = true, hasPlatform = false, hasSdkVersion = false;
    for (const auto& [key, value] : *gameEvent.parameters.AsDictionary()) {
        if (!first) out.push_back(',');
        first = false;
        Json::AppendString(out, key);
        out.push_back(':');
        if (!hasPlatform && key == "platform") {
            hasPlatform = true;
            Json::AppendString(out, t.Platform);
        } else if (!hasSdkVersion && key == "sdkVersion") {
            hasSdkVersion = true;
            Json::AppendString(out, Settings::SDK_VERSION);
        } else if (!Json::SerializeTo(value, out, error, 2)) {  // inside the record and its parameters
            return false;
        }
    }
    if (!hasPlatform) {
        if (!first) out.push_back(',');
        first = false;
        out += "\"platform\":";
        Json::AppendString(out, t.Platform);
    }
    if (!hasSdkVersion) {
        if (!first) out.push_back(',');
        out += "\"sdkVersion\":";
        Json::AppendString(out, Settings::SDK_VERSION);
    }
    out.push_back('}');

    if (auto id = t.UserID()) AppendMember(out, "userID", *id);
    else out += ",\"userID\":null";
    if (t.SessionID.empty()) out += ",\"sessionID\":null";
    else AppendMember(out, "sessionID", t.SessionID);
    thread_local EventIdSource eventIds;
    out += ",\"eventUUID\":";
    eventIds.AppendQuoted(out);
    out += ",\"eventNumber\":";
    Json::AppendInt(out, eventNumber);
    AppendIfPresent(out, "deviceID", t.DeviceID);
    AppendIfPresent(out, "gameDeviceID", t.GameDeviceID);
    AppendIfPresent(out, "externalID", t.ExternalID);
    AppendIfPresent(out, "advertisingID", t.AdvertisingID);
    AppendIfPresent(out, "gameNetwork", t.GameNetwork);
    AppendIfPresent(out, "clientVersion", t.ClientVersion);
    const size_t stampAt = out.size();
    out += ",\"eventTimestamp\":\"";
    if (AppendCurrentTimestamp(out)) out.push_back('"');  // digits and separators: no escapes
    else out.resize(stampAt);
    const DeviceMembers& device = Device();
    if (device.timezoneOffset) {
        out += ",\"timezoneOffset\":";
        Json::AppendInt(out, *device.timezoneOffset);
    }
    out += ",\"timeSinceFirstSession\":";
    Json::AppendDouble(out, firstSession ? MillisecondsSince(firstSessionDate.Parse(*firstSession), now) : 0.0);
    out += ",\"timeSinceLastSession\":";
    const std::optional<std::string> lastSession = StoredText(TRD::PF_KEY_LAST_SESSION);
    Json::AppendDouble(out, lastSession ? MillisecondsSince(lastSessionDate.Parse(*lastSession), now) : 0.0);
    out += device.beforePlatform;
    AppendIfPresent(out, "platform", t.Platform);
    out += device.afterPlatform;
    AppendIfPresent(out, "gameLanguage", t.GameLanguage);
    if (firstSession) AppendMember(out, "pr_install_date", std::string_view(*firstSession).substr(0, firstSession->find(' ')));
    AppendIfPresent(out, "vendor", t.Vendor);
    out.push_back('}');
    return true;
}

EventAction TRDImpl::RecordEvent(const GameEventBase& gameEvent) {
    auto shared = gameEvent.Referenced();
    if (!started) {
        Logger::LogError("You must first start the SDK via the StartSDK method");
        return EventAction::CreateEmpty(shared);
    }
    // The failed check of the builder was logged already.
    if (!gameEvent.IsValid()) return EventAction::CreateEmpty(shared);
    std::string error;
    // The record is built after room for the store's length prefix, so it is pushed as it is.
    recordBuffer.assign(EventStore::PREFIX_SIZE, '\0');
    const int numberBefore = trd.EventNumber;
    int64_t inLength = 0;
    bool dropped = false;
    eventStore->SetTotalLimit(trd.Settings.EventStoreMaxBytes);
    if (!WriteRecord(gameEvent, recordBuffer, &error)) {
        Logger::LogWarning("Unable to generate JSON for '" + gameEvent.Name() + "' event. " + error);
        dropped = true;
    } else if (bool full = false; eventStore->PushFramed(recordBuffer, &inLength, &full)) {
        // A burst would fill the in file long before the timer's next upload: the record that
        // takes it past a quarter of its cap starts one at once, and so does the first record of
        // an in file that follows a full one gone to the waiting files.
        constexpr int64_t soon = EventStore::MAX_FILE_SIZE_BYTES / 4;
        const auto size = static_cast<int64_t>(recordBuffer.size());
        if (!uploading && ((inLength >= soon && inLength - size < soon) ||
                           (inLength == size && eventStore->QueuedFiles() > 0)))
            Upload();
    } else {
        dropped = true;
        // Not kept: the numbers of the kept records stay consecutive.
        trd.EventNumber = numberBefore;
        // With the collector out of reach long enough a full store refuses every record: the
        // refusals are counted, not logged each (other refusals logged their error).
        if (full) {
            ++droppedEvents;
            ReportDroppedEvents();
        }
    }
    if (dropped) ++droppedTotal;
    return EventAction(shared, EventAction::EMPTY_TRIGGERS, actionStore.get(), &trd.Settings, dropped);
}

void TRDImpl::ReportDroppedEvents() {
    const double now = Engine::Time::realtimeSinceStartup;
    if (droppedEvents == 0 || (lastDropReport && now - *lastDropReport < 60.0)) return;
    Logger::LogWarning(std::to_string(droppedEvents) + " events dropped: event store full");
    droppedEvents = 0;
    lastDropReport = now;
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
    // The timer calls every minute: refusals of a spell with the collector out of reach end up
    // reported even when no record comes after them.
    ReportDroppedEvents();
    if (uploading) {
        Logger::LogWarning("Event upload already in progress, try again later.");
        return;
    }
    uploadRoutine = StartRoutine(UploadRoutine(shared_from_this()), "UploadRoutine");
}

// What the worker found wrong in the out file, for the main thread to log.
struct TRDImpl::BatchReport {
    std::mutex lock;
    size_t dropped = 0;
    const char* damage = nullptr;
};

HttpRequest TRDImpl::BatchRequest(std::shared_ptr<BatchReport> report) const {
    const bool hashed = !trd.HashSecret.empty();
    std::string url = hashed ? std::string() : TRD::FormatURI(Settings::COLLECT_URL_PATTERN, trd.CollectURL(),
                                                              trd.EnvironmentKey, std::nullopt);
    HttpRequest request(url, trd.Settings.HttpRequestCollectTimeoutSeconds);
    request.HTTPMethod = HTTPMethodType::POST;
    request.setHeader("Content-Type", "application/json");
    // Reading, checking and joining a batch of up to 1 MiB took the main thread most of a frame:
    // the web worker does it, then starts the transfer. What it needs is copied here.
    request.Prepare = [store = eventStore, report, hashed, secret = trd.HashSecret, host = trd.CollectURL(),
                       envKey = trd.EnvironmentKey](HttpRequest& r) {
        EventStore::Batch batch = store->ReadBatch();
        {
            std::lock_guard lock(report->lock);
            report->dropped = batch.dropped;
            report->damage = batch.damage;
        }
        if (batch.records == 0) return false;
        if (hashed)
            r.URL = TRD::FormatURI(Settings::COLLECT_HASH_URL_PATTERN, host, envKey, TRD::GenerateHash(*batch.body, secret));
        r.HTTPBody = std::move(batch.body);
        return true;
    };
    // Delivered or refused for good (400): cleared on the worker, at once and off the frame.
    // Kept for a later upload: only now put on the disk, which a delivered batch never needs (and
    // truncating a file on the disk costs milliseconds).
    request.OnAnswer = [store = eventStore](int status) {
        if (status >= 1 && status <= 400) store->ClearOut();
        else store->FlushOut();
    };
    return request;
}

Engine::Task<void> TRDImpl::UploadRoutine(std::shared_ptr<TRDBase> self) {
    // `uploading` holds from the first step to the end, also when the routine is stopped.
    struct Flag {
        bool& f;
        explicit Flag(bool& f) : f(f) { f = true; }
        ~Flag() { f = false; }
    } flag(uploading);

    for (;;) {
        // A batch taken from the waiting files is a backlog being worked off: the in file's
        // records follow it at once too, whatever their number.
        const bool backlog = eventStore->OutLength() == 0 && eventStore->QueuedFiles() > 0;
        eventStore->Swap();
        if (eventStore->OutLength() == 0) co_return;
        Logger::LogDebug("Starting event upload.");
        auto report = std::make_shared<BatchReport>();
        SendResult result = co_await SendWithRetries(BatchRequest(report), true);
        {
            std::lock_guard lock(report->lock);
            const size_t dropped = report->dropped;
            if (report->damage) Logger::LogError(report->damage);
            if (dropped)
                Logger::LogWarning("Dropping " + std::to_string(dropped) + " stored event" + (dropped == 1 ? "" : "s") +
                                   " that " + (dropped == 1 ? "is" : "are") + " not valid JSON.");
        }
        // Nothing left to send of a batch that held only damaged records (cleared already); the
        // waiting files still go.
        if (!result.sent) {
            if (eventStore->QueuedFiles() == 0) co_return;
            continue;
        }
        if (!result.succeeded && result.statusCode != 400) {
            Logger::LogWarning("Event upload failed - try again later.");
            co_return;
        }
        Logger::LogDebug(result.succeeded ? "Event upload successful." : "Collect rejected events, possible corruption.");
        eventStore->ClearOut();  // done on the worker; a no-op on the empty file
        // Waiting files, the rest of a backlog, and records that came in meanwhile and already
        // passed the mark go at once: the record that passed it found this upload running.
        if (!backlog && eventStore->QueuedFiles() == 0 && eventStore->InLength() < EventStore::MAX_FILE_SIZE_BYTES / 4)
            co_return;
    }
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
