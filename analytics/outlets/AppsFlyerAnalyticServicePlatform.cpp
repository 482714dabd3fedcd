/*
 * Feeds the game's analytics into the AppsFlyer SDK. Start-up checks the settings, waits for a
 * usable user id, hands that id over and starts the SDK; while the id is not usable, a coroutine
 * tries again after a second. Events then pass through one dispatcher, which translates known
 * keys, routes ad revenue and purchases to their own helpers and forwards the rest under their own
 * key. The SDK's callbacks come back to the same object, where conversion data can raise a static
 * deep link event for other code.
 */
#include "analytics/outlets/AppsFlyerAnalyticServicePlatform.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>

#include "analytics/service/InvariantNumbers.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Record.h"
#include "eventsdk/TRD.h"
#include "framework/contracts/IAdsManager.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Analytics {

namespace {

using Network = Platform::AppsFlyerAdRevenueMediationNetworkType;

constexpr const char* kPublicKeyHelp = "https://support.google.com/googleplay/android-developer/answer/186113";

std::string Replace(std::string text, char from, char to) {
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

}  // namespace

// Runs the check early just for its log lines; the result that stops start-up is taken in
// TryToInit.
void AppsFlyerAnalyticServicePlatform::Awake() { (void)ValidateSettings(); }

// Goes through all the settings before it returns, so one run logs every missing value and not
// just the first. The iOS number is required only on an iPhone, the other two on every platform.
bool AppsFlyerAnalyticServicePlatform::ValidateSettings() {
    bool ok = true;
    if (AppsflyerDevKey.empty()) {
        Engine::Debug::LogError("AppsFlyerAnalyticServicePlatform: AppsflyerDevKey is not setuped!", this);
        ok = false;
    }
    if (Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer && IosAppNumberID.empty()) {
        Engine::Debug::LogError("AppsFlyerAnalyticServicePlatform: IosAppNumberID is not setuped!", this);
        ok = false;
    }
    if (GooglePublicKey.empty()) {
        Engine::Debug::LogError(std::string("AppsFlyerAnalyticServicePlatform: GooglePublicKey is not setuped! ") +
                                    kPublicKeyHelp,
                                this);
        ok = false;
    }
    return ok;
}

void AppsFlyerAnalyticServicePlatform::TryToInit() {
    // A call after success or after failed settings does nothing. The failure flag is never
    // cleared, so settings filled in later are not picked up by this object.
    if (IsInited || _settingsFailed) return;
    // An exception ends the attempt with a log line and schedules no retry; only the two waits for
    // a user id below start the coroutine.
    try {
        (void)ServiceLocator::Get<IAnalyticsManager>();
        LogDebug("AppsFlyerAnalyticServicePlatform init", false);
        if (!ValidateSettings()) {
            Engine::Debug::LogError("AppsFlyerAnalyticServicePlatform: appsflyer ValidateSettings error", this);
            _settingsFailed = true;
            return;
        }
        // The SDK's own debug output only in development builds.
        const bool debug = Engine::Application::isDevelopmentBuild();
        Platform::AppsFlyer::setIsDebug(debug);
        // The event SDK keeps a forgotten player's id only to repeat the forget-me request:
        // attribution never takes it, and waits for the new install's own id.
        if (ForgetMeOfSdkUserPending()) {
            // The check repeats every second while the request stands, so the flag keeps this
            // notice to a single log line.
            if (!_forgottenIdNoted)
                LogDebug(
                    "AppsFlyerAnalyticServicePlatform can't start, cause the TRD user asked to be forgotten",
                    true);
            _forgottenIdNoted = true;
            StartCoroutine(RetryInit(), "RetryInit");
            return;
        }
        TavrickDL::TRD* sdk = TavrickDL::TRD::Instance();
        const std::optional<std::string> userID = sdk ? sdk->UserID() : std::nullopt;
        // A missing SDK instance, a missing id and an empty id are treated alike: nothing has been
        // started yet, and the whole method runs again after a second.
        if (!userID || userID->empty()) {
            LogDebug("AppsFlyerAnalyticServicePlatform can't start, cause TRD.Instance.UserID IsNullOrEmpty", true);
            StartCoroutine(RetryInit(), "RetryInit");
            return;
        }
        // The id has to be set before startSDK, so that what the SDK sends from its first launch
        // report on already carries it.
        setCustomerUserID(*userID);
        // Passing this object makes it the receiver of the conversion callbacks further down.
        Platform::AppsFlyer::initSDK(AppsflyerDevKey, Engine::Application::identifier(), this);
        Platform::AppsFlyerAdRevenue::start();
        // The ad revenue module stays quiet even in development builds, unlike the main SDK above.
        Platform::AppsFlyerAdRevenue::setIsDebug(false);
        Platform::AppsFlyer::startSDK();
        InitComplete();
        LogDebug("AppsFlyerAnalyticServicePlatform InitComplete IosAppNumberID: " + IosAppNumberID +
                     " UwpAppID: " + UwpAppID + " AppIdentifier: " + Engine::Application::identifier() +
                     " DebugLogging: " + (debug ? "True" : "False"),
                 true);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("AppsflyerAnalyticsServicePlatform:Init error ") + e.what(), this);
    }
}

// Reads the stored preferences and not the SDK instance, so it can answer before that instance
// exists. Either key alone is enough, whatever its value.
bool AppsFlyerAnalyticServicePlatform::ForgetMeOfSdkUserPending() {
    return Engine::PlayerPrefs::HasKey(TavrickDL::TRD::PF_KEY_FORGET_ME) ||
           Engine::PlayerPrefs::HasKey(TavrickDL::TRD::PF_KEY_FORGOTTEN);
}

// Waits once and calls TryToInit once. The repetition comes from TryToInit starting a new
// coroutine when the id is still not usable, so the chain ends by itself on success or on failed
// settings.
Engine::Task<void> AppsFlyerAnalyticServicePlatform::RetryInit() {
    co_await Engine::WaitForSeconds(1.0);
    TryToInit();
}

void AppsFlyerAnalyticServicePlatform::setCustomerUserID(const std::string& userID) {
    Platform::AppsFlyer::setCustomerUserId(userID);
    // The id itself stays out of the log.
    LogDebug("AppsFlyerAnalyticServicePlatform::setCustomerUserID - User ID is set", true);
}

// Works on the event's parameters by reference, so the quantity and the rewritten revenue are
// still in them after the call. Keys are compared whole and with case, and exactly one branch runs
// for each event.
void AppsFlyerAnalyticServicePlatform::TrackEvent(AnalyticsEvent& currentEvent) {
    try {
        AnalyticsParameters& parameters = currentEvent.Parameters();
        // A caller's own "af_quantity" gives way to the event's amount rather than failing it.
        parameters["af_quantity"] = currentEvent.Quantity();
        // Turns a decimal comma into a point, so "4,99" is sent as "4.99". This has to come before
        // the loop below, which copies the parameters as text.
        if (parameters.contains("pr_revenue")) parameters["pr_revenue"] = Replace(currentEvent.pr_revenue(), ',', '.');
        // Only the final branch sends this copy. The translated events build their own short value
        // lists, so a parameter not named there does not reach the SDK with them.
        Platform::AppsFlyerValues values;
        for (auto it = parameters.begin(); it != parameters.end(); ++it)
            values[it.key()] = InvariantNumbers::ParameterText(*it);

        const std::string& key = currentEvent.EventKey();
        if (key == "tk_ads_revenue") {
            AdRevenue(currentEvent);
        } else if (key == "tk_tutorial_completed") {
            Platform::AppsFlyer::sendEvent("af_tutorial_completion", {{"af_success", "true"}});
        } else if (key == "tk_user_level") {
            Platform::AppsFlyer::sendEvent("af_level_achieved", {{"af_level", std::to_string(currentEvent.pr_level())}});
        } else if (key == "tk_achievement") {
            Platform::AppsFlyer::sendEvent("af_achievement_unlocked", {{"af_content_id", currentEvent.pr_content_id()}});
        } else if (key == "tk_social_signup") {
            Platform::AppsFlyer::sendEvent("af_login", {});
        } else if (key == "tk_purchase_checkout") {
            LogDebug("AppsFlyerAnalyticServicePlatform: TrackPurchase : " + key, true);
            Platform::AppsFlyer::sendEvent("af_initiated_checkout", {{"af_content_id", currentEvent.pr_content_id()},
                                                                     {"af_price", currentEvent.pr_revenue()},
                                                                     {"af_currency", currentEvent.pr_currency()}});
            LogDebug("AppsFlyerAnalyticServicePlatform: PurchaseInitiatedCheckout sent", true);
        } else if (key == "tk_purchase_success") {
            // No sendEvent call is made for a successful purchase: its receipt goes to the SDK's
            // validation, and the outcome arrives later in the didFinishValidateReceipt callbacks.
            LogDebug("AppsFlyerAnalyticServicePlatform: TrackPurchase : " + key, true);
            PurchaseSuccess(currentEvent.pr_currency(), currentEvent.pr_revenue(), currentEvent.pr_content_id(),
                            currentEvent.pr_placement(), currentEvent.pr_receipt());
        } else {
            // An event without a translation keeps the game's own key and takes all its parameters
            // along.
            Platform::AppsFlyer::sendEvent(key, values);
        }
        LogDebug("AppsFlyerAnalyticServicePlatform: TrackEvent : " + key, true);
    } catch (const std::exception& e) {
        Engine::Debug::Log("AppsFlyerAnalyticServicePlatform: Exception", this);
        Engine::Debug::Log(e.what(), this);
        // Thrown on after logging, so the caller learns that the event failed, for example because
        // a purchase receipt could not be read.
        throw;
    }
}

void AppsFlyerAnalyticServicePlatform::AdRevenue(AnalyticsEvent& currentEvent) {
    // A missing ads manager does not stop the report; the revenue is then logged under the
    // platform name "undefined".
    auto* ads = ServiceLocator::Get<Ads::IAdsManager>(true);
    // Text that does not parse as a decimal counts as 0.0, so the ad is still reported with its
    // network and format.
    const double revenue = InvariantNumbers::ParseDecimal(currentEvent.pr_revenue()).value_or(0.0);
    Platform::AppsFlyerAdRevenue::logAdRevenue(ads ? ads->AdsPlatformName() : std::string("undefined"),
                                               GetNetworkType(currentEvent.pr_ad_network()), revenue,
                                               currentEvent.pr_currency(),
                                               {{"pr_ad_network", currentEvent.pr_ad_network()},
                                                {"pr_ad_format", currentEvent.pr_ad_format()}});
}

// Lowers the case and drops spaces, then looks for an exact match. "Google AdMob" becomes
// "googleadmob" and is found; "Unity Ads" becomes "unityads", which is not "unity", and so falls
// through to CustomMediation. Other characters, such as a hyphen, stay in the name.
Network AppsFlyerAnalyticServicePlatform::GetNetworkType(const std::string& network) {
    std::string name;
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    for (char c : network)
        if (c != ' ') name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A new entry must be written in lower case and without spaces, or the normalised name can
    // never equal it.
    static const std::pair<const char*, Network> table[] = {
        {"googleadmob", Network::GoogleAdMob}, {"ironsource", Network::IronSource}, {"applovin", Network::ApplovinMax},
        {"fyber", Network::Fyber},             {"appodeal", Network::Appodeal},     {"admost", Network::Admost},
        {"topon", Network::Topon},             {"tradplus", Network::Tradplus},     {"yandex", Network::Yandex},
        {"chartboost", Network::ChartBoost},   {"unity", Network::Unity},
    };
    for (const auto& [text, type] : table)
        if (name == text) return type;
    return Network::CustomMediation;
}

// Unpacks a receipt that is JSON within JSON: the outer object holds a Payload string, and that
// string is itself an object with the signed text and its signature. Anything that breaks this
// nesting throws, which TrackEvent logs and passes on. The placement is accepted but has no part
// in validation.
void AppsFlyerAnalyticServicePlatform::PurchaseSuccess(const std::string& currency, const std::string& price,
                                                       const std::string& itemID, const std::string&,
                                                       const std::string& receipt) {
    LogDebug("Appsflyer receipt validation ANDROID currency:" + currency + " price:" + price + " itemID:" + itemID,
             false);
    auto outer = Engine::Json::Parse(receipt);
    // The tests run from left to right, so Payload is looked up only in a real object. Unreadable
    // text, a non-object and a Payload that is not a string all end in the same error.
    if (!outer || !outer->is_object() || !(*outer)["Payload"].is_string())
        throw std::runtime_error("the receipt has no Payload");
    auto payload = Engine::Json::Parse((*outer)["Payload"].get<std::string>());
    if (!payload || !payload->is_object()) throw std::runtime_error("the receipt's Payload is not JSON");
    // A missing signature or json field becomes empty text and is still handed to the SDK, whereas
    // a missing Payload stops the purchase above.
    const std::string signature = payload->value("signature", std::string());
    const std::string json = payload->value("json", std::string());
    // The json text goes on exactly as it was extracted, because a Google Play signature covers
    // those very characters; parsing and writing it again could make the verification fail.
    // Passing this object lets the result come back to the callbacks below.
    Platform::AppsFlyer::validateAndSendInAppPurchase(GooglePublicKey, signature, json, price, currency, nullptr, this);
}

// Attribution data, receipts and deep links stay out of the log; only the SDK's own log
// (development builds) sees them.
void AppsFlyerAnalyticServicePlatform::onConversionDataSuccess(const std::string& conversionData) {
    Platform::AppsFlyer::AFLog("onConversionDataSuccess", conversionData);
    Engine::Debug::Log("AppsFlyerAnalyticServicePlatform: onConversionDataSuccess", this);
    const Platform::AppsFlyerValues values = Platform::AppsFlyer::CallbackStringToDictionary(conversionData);
    // Raised only when the key is present, so conversion data without a deep link causes no call
    // to the listeners; an empty value would still be passed on.
    if (auto it = values.find("deep_link_value"); it != values.end()) DeepLinkValueReceived().Invoke(it->second);
}

// The event is a function-local static: it is built on first use and shared by all instances, so a
// listener can subscribe before any outlet object exists.
Engine::Event<const std::string&>& AppsFlyerAnalyticServicePlatform::DeepLinkValueReceived() {
    static Engine::Event<const std::string&> event;
    return event;
}
void AppsFlyerAnalyticServicePlatform::onConversionDataFail(const std::string& error) {
    Platform::AppsFlyer::AFLog("onConversionDataFail", error);
}
void AppsFlyerAnalyticServicePlatform::onAppOpenAttribution(const std::string& attributionData) {
    Platform::AppsFlyer::AFLog("onAppOpenAttribution", attributionData);
    Engine::Debug::Log("AppsFlyerAnalyticServicePlatform: onAppOpenAttribution", this);
    (void)Platform::AppsFlyer::CallbackStringToDictionary(attributionData);
}
void AppsFlyerAnalyticServicePlatform::onAppOpenAttributionFailure(const std::string& error) {
    Platform::AppsFlyer::AFLog("onAppOpenAttributionFailure", error);
}
void AppsFlyerAnalyticServicePlatform::didFinishValidateReceipt(const std::string& result) {
    Platform::AppsFlyer::AFLog("didFinishValidateReceipt", result);
    Engine::Debug::Log("Appsflyer didFinishValidateReceipt", this);
}
void AppsFlyerAnalyticServicePlatform::didFinishValidateReceiptWithError(const std::string& error) {
    Platform::AppsFlyer::AFLog("didFinishValidateReceiptWithError", error);
    Engine::Debug::LogError("Appsflyer didFinishValidateReceiptWithError result:" + error, this);
}
// The response is left unnamed and unread, so the log records only that the callback ran. No deep
// link event is raised here; listeners get their value from the conversion data.
void AppsFlyerAnalyticServicePlatform::onDeepLinking(const std::string&) {
    Engine::Debug::Log("AppsFlyerAnalyticServicePlatform: onDeepLinking", this);
}

}  // namespace Tavrick::Analytics
