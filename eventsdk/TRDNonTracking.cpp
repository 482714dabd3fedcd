/*
 * Stands in for the tracker once the user is forgotten or has stopped tracking: events are
 * answered with empty actions, and the one thing sent is the forget-me request. Two stored keys
 * carry its state across runs: PF_KEY_FORGET_ME is set when the request is wanted,
 * PF_KEY_FORGOTTEN after a send succeeded. StartSDK tries again while the first stands without the
 * second, and the uploading flag keeps two requests from running at once.
 */
#include "eventsdk/TRDNonTracking.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/util/Guid.h"
#include "eventsdk/Json.h"
#include "eventsdk/Logger.h"
#include "eventsdk/TRD.h"

namespace TavrickDL {

using Engine::PlayerPrefs;

namespace {
// Searches from the start after each erase, so a part that forms when the ends join goes too:
// removing "/bulk" from "a/bu/bulklk" gives "a/bulk", then "a". The part must not be empty, or the
// loop would never end.
std::string RemoveAll(std::string text, std::string_view part) {
    for (size_t at; (at = text.find(part)) != std::string::npos;) text.erase(at, part.size());
    return text;
}
}  // namespace

void TRDNonTracking::StartSDK(bool newPlayer) {
    started = true;
    NewSession();
    if (PlayerPrefs::HasKey(TRD::PF_KEY_FORGET_ME) && !PlayerPrefs::HasKey(TRD::PF_KEY_FORGOTTEN)) ForgetMe();
}

EventAction TRDNonTracking::RecordEvent(const GameEventBase& gameEvent) {
    // The action holds its own copy, so it does not depend on the caller's event staying alive.
    return EventAction::CreateEmpty(std::make_shared<GameEventBase>(gameEvent));
}

void TRDNonTracking::RequestSessionConfiguration() { trd.NotifyOnSessionConfigured(false); }

void TRDNonTracking::ForgetMe() {
    // Lines that carry the user id are debug lines: off unless the game asks for them.
    const std::string user = trd.UserID().value_or("");
    if (PlayerPrefs::HasKey(TRD::PF_KEY_FORGOTTEN)) {
        Logger::LogDebug("Already forgotten user " + user);
        return;
    }
    Logger::LogDebug("Forgetting user " + user);
    // Stored before anything can return or fail, so that a request that is not built or not
    // delivered is tried again by the next StartSDK.
    PlayerPrefs::SetInt(TRD::PF_KEY_FORGET_ME, 1);
    if (uploading) return;

    auto params = MakeMap({{"platform", Value(trd.Platform)}, {"sdkVersion", Value(Settings::SDK_VERSION)}});
    std::string advertisingId = PlayerPrefs::GetString(TRD::PF_KEY_ADVERTISING_ID);
    if (!advertisingId.empty()) params->Set("trdAdvertisingId", Value(advertisingId));
    auto body = MakeMap({
        {"eventName", "trdForgetMe"},
        {"eventTimestamp", Value(GetCurrentTimestamp())},
        {"eventUUID", Value(Engine::Guid::NewGuid().ToString())},
        {"sessionID", trd.SessionID.empty() ? Value() : Value(trd.SessionID)},
        {"userID", Value(trd.UserID())},
        {"eventParams", Value(params)},
    });
    std::string error;
    auto text = Json::Serialize(Value(body), &error);
    if (!text) {
        Logger::LogWarning("Unable to generate JSON for 'trdForgetMe' event. " + error);
        return;
    }
    // The hash covers the exact text that becomes the body, so the text must not change from here
    // on, and the URL has to be built before SetBody moves the text away.
    std::string url = !trd.HashSecret.empty()
                          ? TRD::FormatURI(RemoveAll(std::string(Settings::COLLECT_HASH_URL_PATTERN), "/bulk"),
                                           trd.CollectURL(), trd.EnvironmentKey, TRD::GenerateHash(*text, trd.HashSecret))
                          : TRD::FormatURI(RemoveAll(std::string(Settings::COLLECT_URL_PATTERN), "/bulk"), trd.CollectURL(),
                                           trd.EnvironmentKey, std::nullopt);
    HttpRequest request(url, trd.Settings.HttpRequestCollectTimeoutSeconds);
    request.HTTPMethod = HTTPMethodType::POST;
    request.SetBody(std::move(*text));
    request.setHeader("Content-Type", "application/json");
    StartRoutine(ForgetMeRoutine(shared_from_this(), std::move(request)), "ForgetMe");
}

// `self` keeps the object alive while the routine is suspended. As a parameter it also outlives
// `flag`, whose destructor still writes to the member when the routine ends in any way.
Engine::Task<void> TRDNonTracking::ForgetMeRoutine(std::shared_ptr<TRDBase> self, HttpRequest request) {
    struct Flag {
        bool& f;
        explicit Flag(bool& f) : f(f) { f = true; }
        ~Flag() { f = false; }
    } flag(uploading);
    SendResult result = co_await SendWithRetries(std::move(request), false);
    if (result.succeeded) {
        Logger::LogDebug("Forgot user " + trd.UserID().value_or(""));
        PlayerPrefs::SetInt(TRD::PF_KEY_FORGOTTEN, 1);
    }
}

void TRDNonTracking::StopTrackingMe() {
    const std::string user = trd.UserID().value_or("");
    // Forgotten outranks stopped: the stop key is written when neither key is there yet.
    if (PlayerPrefs::HasKey(TRD::PF_KEY_FORGOTTEN)) {
        Logger::LogDebug("Already forgotten user " + user);
    } else if (PlayerPrefs::HasKey(TRD::PF_KEY_STOP_TRACKING_ME)) {
        Logger::LogDebug("Already stopped tracking user " + user);
    } else {
        Logger::LogDebug(" Stopped Tracking " + user);
        PlayerPrefs::SetInt(TRD::PF_KEY_STOP_TRACKING_ME, 1);
    }
}

}  // namespace TavrickDL
