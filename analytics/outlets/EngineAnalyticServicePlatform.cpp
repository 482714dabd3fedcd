/*
 * Feeds the game's events to the engine's analytics once the cloud services are up. TryToInit
 * starts a coroutine that polls for the services frame by frame and then calls InitComplete.
 * TrackEvent picks the form of each event by its exact key: a transaction, an ad impression or
 * custom data. Names are normalised with the static helpers of the GameAnalytics outlet, so a
 * change there changes what is sent here too.
 */
#include "analytics/outlets/EngineAnalyticServicePlatform.h"

#include <exception>

#include "analytics/outlets/GameAnalyticsAnalyticServicePlatform.h"
#include "analytics/outlets/UsdCents.h"
#include "engine/core/Debug.h"
#include "framework/services/ServiceLocator.h"
#include "framework/startup/EngineServicesInitializer.h"
#include "platform/EngineCloudServices.h"

namespace Tavrick::Analytics {

using Platform::EngineAnalytics;

void EngineAnalyticServicePlatform::TryToInit() {
    if (!IsInited) StartCoroutine(TryToInitAsync(), "TryToInitAsync");
}

Engine::Task<void> EngineAnalyticServicePlatform::TryToInitAsync() {
    // A missing initializer is only reported. The coroutine still goes on to the wait below, and
    // as long as nothing else initialises the services it stays there and InitComplete is not
    // reached.
    if (!ServiceLocator::Get<EngineServicesInitializer>())
        Engine::Debug::LogError(
            "EngineAnalyticServicePlatform: add EngineServicesInitializer to the Loader ahead of this outlet", this);
    Engine::Debug::Log("EngineAnalyticServicePlatform: Waiting For Initializing EngineServices...", this);
    while (!Platform::EngineCloudServices::IsInitialized()) co_await Engine::NextFrame();
    Engine::Debug::Log("EngineAnalyticServicePlatform: EngineServices initialization complete");
    try {
        (void)ServiceLocator::Get<IAnalyticsManager>();
        LogDebug("EngineAnalyticsServicePlatform init", false);
        InitComplete();
        LogDebug("EngineAnalyticsServicePlatform InitCompleted", false);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("EngineAnalyticServicePlatform:Init error ") + e.what(), this);
    }
}

EngineAnalytics::AdProvider EngineAnalyticServicePlatform::GetCurrentAdProvider(const std::string& network) {
    // Lower-casing first makes the match ignore case: "AdMob" becomes "admob" and gives AdMob. An
    // unknown or empty network ends up as AppLovin.
    const std::string name = GameAnalyticsAnalyticServicePlatform::PrepareAdsPlatformName(network);
    if (name == "vungle") return EngineAnalytics::AdProvider::Vungle;
    if (name == "admob") return EngineAnalytics::AdProvider::AdMob;
    return EngineAnalytics::AdProvider::AppLovin;
}

void EngineAnalyticServicePlatform::AdImpression(AnalyticsEvent& e, EngineAnalytics::AdCompletionStatus completion,
                                                 EngineAnalytics::AdPlacementType type) {
    // The placement is passed twice because it fills two neighbouring fields of the impression.
    EngineAnalytics::AdImpressionEvent(
        {completion, GetCurrentAdProvider(e.pr_ad_network()), e.pr_placement(), e.pr_placement(), type});
}

void EngineAnalyticServicePlatform::TrackEvent(AnalyticsEvent& e) {
    using Status = EngineAnalytics::AdCompletionStatus;
    using Type = EngineAnalytics::AdPlacementType;
    const std::string& key = e.EventKey();
    // Keys are compared whole, so one differing letter sends an event to the last branch as custom
    // data. Only there is the key cleaned, for example "shop.open now" to "shop_open_now"; the
    // parameters go along as they are.
    if (key == "tk_purchase_success") SendTransitionEvent(e);
    else if (key == "tk_ads_rewarded_complete") AdImpression(e, Status::Completed, Type::REWARDED);
    else if (key == "tk_ads_rewarded_canceled") AdImpression(e, Status::Partial, Type::REWARDED);
    else if (key == "tk_ads_insterstitial_closed") AdImpression(e, Status::Completed, Type::INTERSTITIAL);
    else if (key == "tk_ads_banner_showed") AdImpression(e, Status::Completed, Type::BANNER);
    else EngineAnalytics::CustomData(GameAnalyticsAnalyticServicePlatform::PrepareEventName(key), e.Parameters());
}

void EngineAnalyticServicePlatform::SendTransitionEvent(AnalyticsEvent& e) {
    EngineAnalytics::Transaction transaction;
    transaction.transactionName = "IAP - " + e.pr_content_id();
    transaction.transactionType = EngineAnalytics::TransactionType::PURCHASE;
    transaction.transactionServer = EngineAnalytics::TransactionServer::GOOGLE;
    transaction.transactionReceipt = e.pr_receipt();
    transaction.productsReceived.push_back({e.pr_content_id(), "ShopItem", 1});
    transaction.realCurrencyType = "USD";
    // The amount is in cents, which keeps it consistent with the fixed "USD" above: a price of
    // "4.99" in USD gives 499, and a price in another currency gives 0.
    transaction.realCurrencyAmount = UsdCents(e.pr_currency(), e.pr_revenue());
    EngineAnalytics::TransactionEvent(transaction);
}

}  // namespace Tavrick::Analytics
