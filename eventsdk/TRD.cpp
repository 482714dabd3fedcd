/*
 * Routes the facade's calls to one delegate, either the tracking implementation or the
 * non-tracking one. Awake picks it from the consent keys in PlayerPrefs, and StartSDK, ForgetMe,
 * StopTrackingMe and ClearPersistentData can swap it later. Most forwarding methods need the
 * delegate to exist, so Awake has to run before them. The user id and the consent keys outlast the
 * process, and the static forget-me helpers work on the stored state without an instance.
 */
#include "eventsdk/TRD.h"

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/util/Guid.h"
#include "engine/web/WebRequest.h"
#include "eventsdk/ClientInfo.h"
#include "eventsdk/TRDImpl.h"
#include "eventsdk/TRDNonTracking.h"
#include "eventsdk/Utils.h"

namespace TavrickDL {

using Engine::PlayerPrefs;

TRD::TRD() = default;

TRD::~TRD() = default;

bool TRD::AnyConsentKey() {
    return PlayerPrefs::HasKey(PF_KEY_FORGET_ME) || PlayerPrefs::HasKey(PF_KEY_FORGOTTEN) ||
           PlayerPrefs::HasKey(PF_KEY_STOP_TRACKING_ME);
}

std::shared_ptr<TRDBase> TRD::MakeImpl() { return std::make_shared<TRDImpl>(*this); }

void TRD::Awake() {
    std::lock_guard lock(_lock);
    // One stored key of the three is enough to begin without tracking, so a choice made in an
    // earlier run holds from the first call.
    if (AnyConsentKey()) delegated = std::make_shared<TRDNonTracking>(*this);
    else delegated = MakeImpl();
}

void TRD::OnApplicationPause(bool paused) {
    // The system may end a paused app without another callback, so the preferences are saved now.
    if (paused) PlayerPrefs::Save();
    if (delegated) delegated->OnPauseChange(paused);
}

void TRD::OnDestroy() {
    PlayerPrefs::Save();
    if (delegated) delegated->Teardown();
    // Comes last because it makes Instance answer null; Teardown still runs before that.
    Singleton<TRD>::OnDestroy();
}

std::optional<ConfigurationTRD> TRD::LoadConfiguration() {
    auto* asset = Engine::Resources::TryLoad<Engine::TextAsset>("eventsdk/trd_configuration");
    if (!asset) return std::nullopt;
    return ConfigurationTRD::FromXml(asset->text);
}

void TRD::StartSDK(const ConfigurationTRD& config) { StartSDK(config, ""); }

void TRD::StartSDK() { StartSDK(std::string_view()); }

// An empty id means no id was given: the stored user goes on, or a new one is generated.
void TRD::StartSDK(std::string_view userID) {
    auto config = LoadConfiguration();
    if (!config) {
        Logger::LogWarning("Failed to find TRD SDK configuration");
        // A missing resource does not stop the start, which goes on with the default
        // configuration.
        config = ConfigurationTRD{};
    }
    StartSDK(*config, userID);
}

void TRD::StartSDK(std::string_view envKey, std::string_view collectURL, std::string_view userID) { StartSDK(userID); }

void TRD::StartSDK(const ConfigurationTRD& config, std::string_view userID) {
    std::lock_guard lock(_lock);
    // Read before SetUserID overwrites it, because the comparison below needs the previous id.
    std::optional<std::string> stored = UserID();
    std::string id(userID);
    bool newPlayer;
    if (!stored) {
        if (id.empty()) id = GenerateUserID();
        newPlayer = true;
    } else {
        // With "A" stored, an empty id or "A" continues the existing user, and "B" starts a new
        // player.
        newPlayer = !id.empty() && id != *stored;
    }
    // For an existing user the id may still be empty here; SetUserID ignores that and the stored
    // id stays.
    SetUserID(id);
    Logger::LogInfo((newPlayer ? "Starting TRD SDK with new user " : "Starting TRD SDK with existing user ") +
                    UserID().value_or(""));

    // Zero selects the development key, and any other value the live key.
    EnvironmentKey = config.environmentKey != 0 ? config.environmentKeyLive : config.environmentKeyDev;
    SetCollectURL(config.collectUrl);
    // A platform set before the start is kept. The secret and the client version below likewise
    // keep their present values when the configuration offers none.
    if (Platform.empty()) Platform = ClientInfo::Platform();
    if (!config.hashSecret.empty()) HashSecret = config.hashSecret;
    if (config.useApplicationVersion) ClientVersion = Engine::Application::version();
    else if (!config.clientVersion.empty()) ClientVersion = config.clientVersion;

    if (newPlayer) {
        // The session times and the cross-game id belong to the previous user and must not pass to
        // the new one.
        PlayerPrefs::DeleteKey(PF_KEY_FIRST_SESSION);
        PlayerPrefs::DeleteKey(PF_KEY_LAST_SESSION);
        PlayerPrefs::DeleteKey(PF_KEY_CROSS_GAME_USER_ID);
        // The previous user's consent choice does not bind a new player. The keys go together with
        // the delegate; if they stayed, the next Awake would pick the non-tracking one again.
        if (dynamic_cast<TRDNonTracking*>(delegated.get())) {
            PlayerPrefs::DeleteKey(PF_KEY_FORGET_ME);
            PlayerPrefs::DeleteKey(PF_KEY_FORGOTTEN);
            PlayerPrefs::DeleteKey(PF_KEY_STOP_TRACKING_ME);
            delegated = MakeImpl();
        }
    }
    // Runs last, so the delegate starts with the identifiers, the collect address and the consent
    // state settled.
    delegated->StartSDK(newPlayer);
}

void TRD::StopSDK() {
    std::lock_guard lock(_lock);
    delegated->StopSDK();
}

void TRD::Upload() { delegated->Upload(); }

void TRD::ClearPersistentData() {
    if (delegated->HasStarted()) Logger::LogWarning("SDK has not been stopped before clearing persistent data");
    for (std::string_view key : {PF_KEY_USER_ID, PF_KEY_FIRST_SESSION, PF_KEY_LAST_SESSION, PF_KEY_CROSS_GAME_USER_ID,
                                 PF_KEY_ADVERTISING_ID, PF_KEY_FORGET_ME, PF_KEY_FORGOTTEN, PF_KEY_STOP_TRACKING_ME,
                                 PF_KEY_ACTIONS_SALT})
        PlayerPrefs::DeleteKey(key);
    delegated->ClearPersistentData();
    std::lock_guard lock(_lock);
    // The consent keys were deleted above, so a non-tracking delegate would no longer match the
    // stored state.
    if (dynamic_cast<TRDNonTracking*>(delegated.get())) delegated = MakeImpl();
}

void TRD::ForgetMe() {
    std::lock_guard lock(_lock);
    // The stored key makes a repeated call do nothing.
    if (PlayerPrefs::HasKey(PF_KEY_FORGET_ME)) return;
    bool wasStarted = delegated->HasStarted();
    // The old delegate hears the request before it is replaced, and its successor hears it again
    // below, once it has taken over the running state.
    delegated->ForgetMe();
    delegated = std::make_shared<TRDNonTracking>(*this);
    // False because the same user goes on; this is a handover, not a new player.
    if (wasStarted) delegated->StartSDK(false);
    delegated->ForgetMe();
}

// Makes the same handover as ForgetMe but is guarded by its own key, so a player who stopped
// tracking can still ask to be forgotten later.
void TRD::StopTrackingMe() {
    std::lock_guard lock(_lock);
    if (PlayerPrefs::HasKey(PF_KEY_STOP_TRACKING_ME)) return;
    bool wasStarted = delegated->HasStarted();
    delegated->StopTrackingMe();
    delegated = std::make_shared<TRDNonTracking>(*this);
    if (wasStarted) delegated->StartSDK(false);
    delegated->StopTrackingMe();
}

namespace {

// The keys the SDK needs to send a forget-me request again at the next start.
constexpr std::string_view FORGET_ME_RETRY_KEYS[] = {TRD::PF_KEY_USER_ID, TRD::PF_KEY_FORGET_ME,
                                                     TRD::PF_KEY_ADVERTISING_ID};

}  // namespace

bool TRD::ForgetMeAnswered() { return PlayerPrefs::HasKey(PF_KEY_FORGOTTEN); }

bool TRD::ForgetMePending() { return PlayerPrefs::HasKey(PF_KEY_FORGET_ME) && !ForgetMeAnswered(); }

bool TRD::ForgetMeToRepeat(bool answered) { return !answered && PlayerPrefs::HasKey(PF_KEY_USER_ID); }

// With `answered` false and a user id stored, the retry keys that exist survive the wipe. With
// `answered` true, or no stored id, no preference does.
TRD::LocalWipe TRD::WipeLocalState(bool answered) {
    LocalWipe wipe;
    // Without a stored user id there is nobody the collector could forget.
    wipe.keptForgetMeKeys = ForgetMeToRepeat(answered);
    // Copied out first, because DeleteAll empties the whole store.
    std::vector<std::pair<std::string_view, std::string>> kept;
    if (wipe.keptForgetMeKeys)
        for (std::string_view key : FORGET_ME_RETRY_KEYS)
            if (PlayerPrefs::HasKey(key)) kept.emplace_back(key, PlayerPrefs::GetString(key));
    // The flag goes back as an integer, not as text, so its presence is noted apart and its copy
    // in `kept` is skipped below.
    const bool keptForgetFlag = wipe.keptForgetMeKeys && PlayerPrefs::HasKey(PF_KEY_FORGET_ME);
    PlayerPrefs::DeleteAll();
    for (const auto& [key, value] : kept)
        if (key != PF_KEY_FORGET_ME) PlayerPrefs::SetString(key, value);
    if (keptForgetFlag) PlayerPrefs::SetInt(PF_KEY_FORGET_ME, 1);
    // Saved before the files are touched, so a failed or interrupted folder removal cannot cost
    // the retry keys.
    PlayerPrefs::Save();

    std::string folder(Settings::STORAGE_PATH);
    const std::string placeholder = "{persistent_path}";
    // The result of find is used directly, so STORAGE_PATH must contain the placeholder; with
    // npos, replace would throw.
    folder.replace(folder.find(placeholder), placeholder.size(), Engine::Application::persistentDataPath());
    std::error_code error;
    // The overload with an error code reports a failure instead of throwing, and a folder that
    // does not exist counts as success.
    std::filesystem::remove_all(folder, error);
    if (error) wipe.filesError = error.message();
    return wipe;
}

bool TRD::FinishAnsweredForgetMe() {
    // Without an answer nothing is touched, so a pending request keeps the keys it needs.
    if (!ForgetMeAnswered()) return false;
    // With the user id gone, the next StartSDK sees a new player; with the forget-me key gone,
    // ForgetMe can be used again.
    for (std::string_view key : FORGET_ME_RETRY_KEYS) PlayerPrefs::DeleteKey(key);
    PlayerPrefs::DeleteKey(PF_KEY_FORGOTTEN);
    PlayerPrefs::Save();
    return true;
}

void TRD::RecordPushNotification(const ParamMap& payload) { delegated->RecordPushNotification(payload); }

void TRD::RequestSessionConfiguration() { delegated->RequestSessionConfiguration(); }

EventAction TRD::RecordEvent(const GameEventTRD& gameEvent) { return delegated->RecordEvent(gameEvent); }

EventAction TRD::RecordEvent(const TransactionTRD& gameEvent) { return delegated->RecordEvent(gameEvent); }

EventAction TRD::RecordEvent(std::string_view eventName) { return delegated->RecordEvent(eventName); }

EventAction TRD::RecordEvent(std::string_view eventName, const ParamMap& eventParams) {
    return delegated->RecordEvent(eventName, eventParams);
}

std::optional<std::string> TRD::UserID() const {
    std::string id = PlayerPrefs::GetString(PF_KEY_USER_ID);
    // A missing id and an empty one both read as none, which StartSDK takes for a new player.
    if (id.empty()) return std::nullopt;
    return id;
}

void TRD::SetUserID(std::string_view userID) {
    if (userID.empty()) return;
    PlayerPrefs::SetString(PF_KEY_USER_ID, userID);
    PlayerPrefs::Save();
}

bool TRD::HasStarted() const { return delegated->HasStarted(); }

bool TRD::IsUploading() const { return delegated->IsUploading(); }

std::optional<std::string> TRD::CrossGameUserID() const { return delegated->CrossGameUserID(); }

void TRD::SetCrossGameUserID(std::string_view value) { delegated->SetCrossGameUserID(value); }

std::string TRD::AndroidRegistrationID() const { return delegated->AndroidRegistrationID(); }

void TRD::SetAndroidRegistrationID(std::string_view value) { delegated->SetAndroidRegistrationID(value); }

std::string TRD::PushNotificationToken() const { return delegated->PushNotificationToken(); }

void TRD::SetPushNotificationToken(std::string_view value) { delegated->SetPushNotificationToken(value); }

void TRD::SetCollectURL(std::string_view url) {
    collectURL = plainCollectURLForTests_ ? std::string(url) : Utils::FixURL(url);
}

void TRD::NewSession() {
    // Set first, so the configuration request and the OnNewSession handlers already see the new
    // id.
    SessionID = GenerateSessionID();
    Logger::LogInfo("Starting new session " + SessionID);
    delegated->RequestSessionConfiguration();
    std::string now = Utils::FormatTimestamp(Engine::Clock::UtcNow());
    // The first session's time is written once and stays until its key is deleted, while the last
    // session's time is replaced at each new session.
    if (!PlayerPrefs::HasKey(PF_KEY_FIRST_SESSION)) PlayerPrefs::SetString(PF_KEY_FIRST_SESSION, now);
    PlayerPrefs::SetString(PF_KEY_LAST_SESSION, now);
    if (!OnNewSession.Empty()) OnNewSession.Invoke();
}

std::string TRD::GenerateUserID() { return Engine::Guid::NewGuid().ToString(); }

std::string TRD::GenerateSessionID() { return Engine::Guid::NewGuid().ToString(); }

// Null as long as Awake has not chosen a delegate.
ImageMessageStore* TRD::GetImageMessageStore() { return delegated ? delegated->GetImageMessageStore() : nullptr; }

void TRD::NotifyOnSessionConfigured(bool cached) {
    if (!OnSessionConfigured.Empty()) OnSessionConfigured.Invoke(cached);
}

void TRD::NotifyOnSessionConfigurationFailed() {
    if (!OnSessionConfigurationFailed.Empty()) OnSessionConfigurationFailed.Invoke();
}

void TRD::NotifyOnImageCachePopulated() {
    if (!OnImageCachePopulated.Empty()) OnImageCachePopulated.Invoke();
}

void TRD::NotifyOnImageCachingFailed(const std::string& cause) {
    if (!OnImageCachingFailed.Empty()) OnImageCachingFailed.Invoke(cause);
}

void TRD::UseCollectTimestamp(bool useCollect) { TRDBase::UseCollectTimestamp(useCollect); }

void TRD::SetTimestampFunc(std::function<std::optional<Engine::DateTime>()> func) {
    TRDBase::SetTimestampFunc(std::move(func));
}

std::string TRD::GenerateHash(std::string_view data, std::string_view secret) {
    std::string joined;
    joined.reserve(data.size() + secret.size());
    // Joined without a separator: data "ab" and secret "cd" are hashed as "abcd".
    joined.append(data).append(secret);
    return Utils::ComputeMD5Hash(joined);
}

std::string TRD::FormatURI(std::string_view pattern, std::string_view host, std::string_view envKey,
                           const std::optional<std::string>& hash) {
    auto replace = [](std::string& text, std::string_view key, std::string_view with) {
        // The search resumes after the inserted text, so a value that contains the key itself is
        // not expanded again and the loop ends.
        for (size_t at = 0; (at = text.find(key, at)) != std::string::npos; at += with.size()) text.replace(at, key.size(), with);
    };
    // For example "{host}/{env_key}/bulk/hash/{hash}" with host "H", key "K" and hash "9F" gives
    // "H/K/bulk/hash/9F"; without a hash it ends in "hash/".
    std::string out(pattern);
    // Placeholders first that the host cannot contain again; the values are encoded so they
    // cannot change the address's shape.
    replace(out, "{env_key}", Engine::EscapeURL(envKey));
    replace(out, "{hash}", hash ? Engine::EscapeURL(*hash) : std::string());
    replace(out, "{host}", host);
    return out;
}

}  // namespace TavrickDL
