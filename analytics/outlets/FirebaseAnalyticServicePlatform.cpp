/*
 * Logs the game's events to Firebase once its dependency check has passed. TryToInit starts the
 * Init coroutine, which polls the status that FirebaseDependencies publishes, switches collection
 * on and then calls InitComplete. TrackEvent sends an event under its own key with its parameters
 * as a list, except ad revenue, which AdRevenue turns into the standard ad-impression event.
 */
#include "analytics/outlets/FirebaseAnalyticServicePlatform.h"

#include <exception>

#include "analytics/outlets/FirebaseDependencies.h"
#include "analytics/service/InvariantNumbers.h"
#include "engine/core/Debug.h"
#include "framework/services/ServiceLocator.h"
#include "platform/Firebase.h"

namespace Tavrick::Analytics {

using Platform::FirebaseAnalytics;

void FirebaseAnalyticServicePlatform::TryToInit() { StartCoroutine(Init(), "Init"); }

Engine::Task<void> FirebaseAnalyticServicePlatform::Init() {
    // Only Available ends the wait. Under any other verdict the coroutine keeps polling each frame
    // and the outlet stays uninitialised.
    while (FirebaseSDK::FirebaseDependencies::Status() != FirebaseSDK::DependencyStatus::Available)
        co_await Engine::NextFrame();
    (void)ServiceLocator::Get<IAnalyticsManager>();
    LogDebug("FirebaseAnalyticServicePlatform init", true);
    try {
        FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
        // The timeout is in milliseconds; the default of 180000 is three minutes.
        FirebaseAnalytics::SetSessionTimeoutDuration(_sessionTimeoutDurationMS);
        InitComplete();
        FirebaseAnalytics::LogEvent(FirebaseAnalytics::EventAppOpen);
        FirebaseAnalytics::LogEvent(FirebaseAnalytics::EventLogin);
        LogDebug("FirebaseAnalyticServicePlatform InitComplete", true);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("FirebaseAnalyticServicePlatform:Init error ") + e.what(), this);
    }
    co_await Engine::NextFrame();
}

void FirebaseAnalyticServicePlatform::OnApplicationPause(bool paused) {
    // The IsInited test keeps a resume from logging before Init has enabled collection. The first
    // app-open event comes from Init itself, later ones from here.
    if (!paused && IsInited) FirebaseAnalytics::LogEvent(FirebaseAnalytics::EventAppOpen);
}

void FirebaseAnalyticServicePlatform::TrackEvent(AnalyticsEvent& currentEvent) {
    try {
        // This is a reference, so the value written below stays in the event after the method
        // returns, for whoever reads its parameters next.
        AnalyticsParameters& parameters = currentEvent.Parameters();
        // A caller's own "value" gives way to the event's amount rather than failing it.
        parameters[FirebaseAnalytics::ParameterValue] = currentEvent.Quantity();
        // Ad revenue leaves early and is not logged under its own key as well. AdRevenue works out
        // its own value from the revenue text, so the quantity stored above plays no part in it.
        if (currentEvent.EventKey() == "tk_ads_revenue") {
            AdRevenue(currentEvent.pr_currency(), currentEvent.pr_revenue(), currentEvent.pr_ad_network(),
                      currentEvent.pr_ad_format(), currentEvent.pr_placement());
            return;
        }
        std::vector<Platform::FirebaseParameter> list;
        // An explicit iterator is used because both the key and the value of each parameter are
        // needed.
        for (auto it = parameters.begin(); it != parameters.end(); ++it)
            list.push_back({it.key(), InvariantNumbers::ParameterText(*it)});
        FirebaseAnalytics::LogEvent(currentEvent.EventKey(), std::move(list));
    } catch (const std::exception& e) {
        Engine::Debug::LogError("FirebaseAnalyticServicePlatform Exception", this);
        Engine::Debug::LogError(e.what(), this);
        // Rethrown after logging, so the caller also learns that the event failed.
        throw;
    }
}

void FirebaseAnalyticServicePlatform::AdRevenue(const std::string& currency, const std::string& revenue,
                                                const std::string& network, const std::string& format,
                                                const std::string& placement) {
    // Text that is not a number counts as 0.0 and the impression is still sent. The log line below
    // shows the raw text beside the parsed value, which tells a true zero from a failed parse.
    const double value = InvariantNumbers::ParseDecimal(revenue).value_or(0.0);
    Engine::Debug::Log("FirebaseAnalyticServicePlatform: AdRevenue currency " + currency + ",revenue " + revenue +
                           ",revenueValue " + InvariantNumbers::DecimalText(value) + ",network " + network +
                           ",format " + format + ",placement " + placement,
                       this);
    // The platform is a fixed name, while the network that filled the advertisement goes in as the
    // source.
    FirebaseAnalytics::LogEvent(FirebaseAnalytics::EventAdImpression,
                                {{FirebaseAnalytics::ParameterAdPlatform, std::string("AppLovin")},
                                 {FirebaseAnalytics::ParameterAdSource, network},
                                 {FirebaseAnalytics::ParameterAdUnitName, placement},
                                 {FirebaseAnalytics::ParameterAdFormat, format},
                                 {FirebaseAnalytics::ParameterCurrency, currency},
                                 {FirebaseAnalytics::ParameterValue, value}});
}

}  // namespace Tavrick::Analytics
