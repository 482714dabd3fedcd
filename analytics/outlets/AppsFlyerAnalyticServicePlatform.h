#pragma once

#include <string>

#include "analytics/service/AnalyticsServicePlatform.h"
#include "engine/core/Event.h"
#include "platform/AppsFlyer.h"

namespace Tavrick::Analytics {

/// The attribution outlet: starts the attribution SDK under the event SDK's user id (retrying
/// once a second until that id exists), maps a few events to the SDK's standard ones, reports
/// ad revenue and sends purchases to receipt validation.
class AppsFlyerAnalyticServicePlatform : public AnalyticsServicePlatform,
                                         public Platform::IAppsFlyerConversionData,
                                         public Platform::IAppsFlyerValidateReceipt {
public:
    std::string AppsflyerDevKey;
    std::string UwpAppID;
    std::string GooglePublicKey;
    std::string IosAppNumberID;

    void TryToInit() override;
    bool CanTesterBeTracked() override { return false; }
    void TrackEvent(AnalyticsEvent& currentEvent) override;

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;
    void didFinishValidateReceipt(const std::string& result) override;
    void didFinishValidateReceiptWithError(const std::string& error) override;
    void onDeepLinking(const std::string& response);
    virtual void setCustomerUserID(const std::string& userID);

    /// The install attribution's deep-link value ("deep_link_value" of the conversion data),
    /// raised when the conversion data carries one; the partner play-time report listens.
    static Engine::Event<const std::string&>& DeepLinkValueReceived();

    /// Logs what is missing; true when nothing is.
    bool ValidateSettings();
    /// Whether the event SDK's stored user asked to be forgotten (request pending or answered).
    static bool ForgetMeOfSdkUserPending();
    /// The mediation network of a network's name (case and blanks ignored).
    static Platform::AppsFlyerAdRevenueMediationNetworkType GetNetworkType(const std::string& network);

protected:
    void Awake() override;

private:
    Engine::Task<void> RetryInit();
    void AdRevenue(AnalyticsEvent& currentEvent);
    void PurchaseSuccess(const std::string& currency, const std::string& price, const std::string& itemID,
                         const std::string& placement, const std::string& receipt);
    bool _settingsFailed = false;
    bool _forgottenIdNoted = false;
};

}  // namespace Tavrick::Analytics
