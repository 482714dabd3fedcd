#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// The attribution SDK's mediation networks for ad revenue.
enum class AppsFlyerAdRevenueMediationNetworkType {
    GoogleAdMob = 1,
    IronSource = 2,
    ApplovinMax = 3,
    Fyber = 4,
    Appodeal = 5,
    Admost = 6,
    Topon = 7,
    Tradplus = 8,
    Yandex = 9,
    ChartBoost = 10,
    Unity = 11,
    CustomMediation = 12,
};

/// The attribution SDK's conversion-data listener.
class IAppsFlyerConversionData {
public:
    virtual ~IAppsFlyerConversionData() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

/// The receiver of the receipt validation's answer.
class IAppsFlyerValidateReceipt {
public:
    virtual ~IAppsFlyerValidateReceipt() = default;
    virtual void didFinishValidateReceipt(const std::string& result) = 0;
    virtual void didFinishValidateReceiptWithError(const std::string& error) = 0;
};

using AppsFlyerValues = std::map<std::string, std::string>;

/// Stand-in for the attribution SDK: records every call; sends nothing anywhere.
class AppsFlyer {
public:
    struct Validation {
        std::string publicKey, signature, purchaseData, price, currency;
    };
    struct State {
        bool debug = false;
        std::string customerUserId;
        std::vector<std::string> initDevKeys;
        int starts = 0;
        bool stopped = false;
        std::vector<std::pair<std::string, AppsFlyerValues>> events;
        std::vector<Validation> validations;
        std::vector<std::string> afLogs;  // method names only
        std::vector<std::string> uninstallTokens;
        /// The install's conversion data, handed to the listener at `initSDK` when set.
        std::optional<std::string> conversionData;
    };

    static void setIsDebug(bool debug) { state().debug = debug; }
    static void setCustomerUserId(const std::string& id) { state().customerUserId = id; }
    /// The conversion data (JSON text) that the next `initSDK` delivers.
    static void ScriptConversionData(std::string json) { state().conversionData = std::move(json); }
    static void initSDK(const std::string& devKey, const std::string& appId, IAppsFlyerConversionData* listener);
    static void startSDK() { ++state().starts; }
    static void stopSDK(bool stop) { state().stopped = stop; }
    /// The push registration token by which the SDK measures uninstalls.
    static void updateServerUninstallToken(const std::string& token) { state().uninstallTokens.push_back(token); }
    static void sendEvent(const std::string& name, const AppsFlyerValues& values);
    static void validateAndSendInAppPurchase(const std::string& publicKey, const std::string& signature,
                                             const std::string& purchaseData, const std::string& price,
                                             const std::string& currency, const AppsFlyerValues* additional,
                                             IAppsFlyerValidateReceipt* callback);
    /// The SDK's own log; the stand-in keeps the method name and drops the text.
    static void AFLog(const std::string& methodName, const std::string& text);
    /// A flat JSON object of the SDK's callback as texts; empty when it is not one.
    static AppsFlyerValues CallbackStringToDictionary(const std::string& text);

    static State& state();
};

/// Stand-in for the attribution SDK's ad-revenue module.
class AppsFlyerAdRevenue {
public:
    struct Revenue {
        std::string monetizationNetwork;
        AppsFlyerAdRevenueMediationNetworkType mediationNetwork;
        double revenue;
        std::string currency;
        AppsFlyerValues values;
    };
    struct State {
        bool started = false;
        bool debug = false;
        std::vector<Revenue> revenues;
    };
    static void start() { state().started = true; }
    static void setIsDebug(bool debug) { state().debug = debug; }
    static void logAdRevenue(const std::string& monetizationNetwork,
                             AppsFlyerAdRevenueMediationNetworkType mediationNetwork, double revenue,
                             const std::string& currency, const AppsFlyerValues& values) {
        state().revenues.push_back({monetizationNetwork, mediationNetwork, revenue, currency, values});
    }
    static State& state();
};

}  // namespace Platform
