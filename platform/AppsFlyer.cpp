/*
 * Keeps attribution calls as records in per-class state shared with the inline methods of the
 * header. Only initSDK calls back, handing over scripted conversion data, and
 * CallbackStringToDictionary can turn such JSON text into a flat map of strings.
 */
#include "platform/AppsFlyer.h"

#include "engine/core/Json.h"
#include "engine/core/Record.h"
#include "platform/StandIn.h"

namespace Platform {

AppsFlyer::State& AppsFlyer::state() { return StandInState<State>(); }
AppsFlyerAdRevenue::State& AppsFlyerAdRevenue::state() { return StandInState<State>(); }

void AppsFlyer::initSDK(const std::string& devKey, const std::string&, IAppsFlyerConversionData* listener) {
    state().initDevKeys.push_back(devKey);
    // The listener is called before initSDK returns, so it must be ready by then. Without scripted
    // data it hears neither success nor failure.
    if (listener && state().conversionData) listener->onConversionDataSuccess(*state().conversionData);
}

void AppsFlyer::sendEvent(const std::string& name, const AppsFlyerValues& values) {
    state().events.emplace_back(name, values);
}

void AppsFlyer::validateAndSendInAppPurchase(const std::string& publicKey, const std::string& signature,
                                             const std::string& purchaseData, const std::string& price,
                                             const std::string& currency, const AppsFlyerValues*,
                                             IAppsFlyerValidateReceipt*) {
    state().validations.push_back({publicKey, signature, purchaseData, price, currency});
}

void AppsFlyer::AFLog(const std::string& methodName, const std::string&) { state().afLogs.push_back(methodName); }

AppsFlyerValues AppsFlyer::CallbackStringToDictionary(const std::string& text) {
    AppsFlyerValues out;
    auto tree = Engine::Json::Parse(text);
    // Text that does not parse and JSON that is not an object, such as [1], both end here.
    if (!tree || !tree->is_object()) return out;
    // Strings are stored without their quotes and other values as JSON text: {"a":"x","b":2} gives
    // a = x and b = 2.
    for (auto it = tree->begin(); it != tree->end(); ++it)
        out[it.key()] = it->is_string() ? it->get<std::string>() : it->dump();
    return out;
}

}  // namespace Platform
