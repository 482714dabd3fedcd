/*
 * Starts the event SDK and feeds it. TryToInit resolves the injected services, builds the SDK
 * configuration from them and starts the SDK; the device and advertising identifiers are set on
 * the running instance afterwards. TrackEvent turns each event into an SDK game event, passing a
 * purchase success through PurchaseSuccess first. The SDK instance is fetched anew at each use and
 * tested for null, because it can be gone by then. Init errors end in the log, while tracking
 * errors are logged and thrown on to the caller.
 */
#include "analytics/outlets/TavrickDataLakeAnalyticServicePlatform.h"

#include <cstdint>
#include <exception>
#include <stdexcept>

#include "analytics/outlets/EndpointSettings.h"
#include "analytics/outlets/ReceiptSignature.h"
#include "analytics/service/InvariantNumbers.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "eventsdk/GameEventTRD.h"
#include "eventsdk/ProductTRD.h"
#include "eventsdk/TRD.h"
#include "eventsdk/TransactionTRD.h"
#include "platform/DeviceServices.h"

namespace Tavrick::Analytics {

namespace {

// Picks the SDK value type by the JSON kind. The unsigned test stands before the signed one, so a
// value stored as unsigned goes out as uint64_t however small it is. Signed values take the
// narrowest fit: -5 becomes an int, a signed 3000000000 is past INT32_MAX and becomes a long long.
// Null, arrays and objects fall through to the last line and are sent as their JSON text.
TavrickDL::Value ValueOf(const AnalyticsParameters& v) {
    if (v.is_string()) return TavrickDL::Value(v.get<std::string>());
    if (v.is_boolean()) return TavrickDL::Value(v.get<bool>());
    if (v.is_number_unsigned()) return TavrickDL::Value(v.get<uint64_t>());
    if (v.is_number_integer()) {
        const auto n = v.get<int64_t>();
        if (n >= INT32_MIN && n <= INT32_MAX) return TavrickDL::Value(static_cast<int>(n));
        return TavrickDL::Value(static_cast<long long>(n));
    }
    if (v.is_number_float()) return TavrickDL::Value(v.get<double>());
    return TavrickDL::Value(v.dump());
}

}  // namespace

std::string TavrickDataLakeAnalyticServicePlatform::CollectUrl() {
    return EndpointSettings::FromEnvironment(EndpointSettings::COLLECT_URL_VARIABLE, DefaultCollectUrl, false);
}

void TavrickDataLakeAnalyticServicePlatform::TryToInit() {
    if (IsInited) return;
    // Must come before the first use of the two injected services; each is still tested for null
    // below, so init goes on without them.
    ServiceLocator::ResolveServicesInComponent(this);
    if (_analyticsManager) _analyticsManager->LogDebug("TavrickDataLakeAnalyticServicePlatform init", true);
    try {
        TavrickDL::ConfigurationTRD config;
        config.useApplicationVersion = true;
        // The && binds tighter than the ?:, so a missing analytics manager gives 1, the same as a
        // player who is not a tester.
        config.environmentKey = _analyticsManager && _analyticsManager->IsTesterUser() ? 0 : 1;
        config.collectUrl = CollectUrl();
        const std::string code = _projectConfig ? _projectConfig->ProjectCode() : std::string();
        // A project code "abc" gives the keys "abc_dev" and "abc_prod"; the keys in configuration
        // count only when the code is empty.
        if (!code.empty()) {
            config.environmentKeyDev = code + "_dev";
            config.environmentKeyLive = code + "_prod";
        } else {
            config.environmentKeyDev = configuration.environmentKeyDev;
            config.environmentKeyLive = configuration.environmentKeyLive;
        }
        config.hashSecret = std::string(HashSecret);
        TavrickDL::TRD* sdk = TavrickDL::TRD::Instance();
        if (!sdk) throw std::runtime_error("the event SDK is gone");
        sdk->StartSDK(config);
        // Needs the started SDK, as the identifiers are written to its instance. Init does not
        // wait for the advertising id, so InitComplete may come before the callback.
        if (GetDeviceAndAdIdByTRD) {
            sdk->DeviceID = Engine::SystemInfo::deviceUniqueIdentifier;
            Platform::AdvertisingIdentifier::RequestAdvertisingIdentifierAsync(
                [](const std::string& advertisingId, bool trackingEnabled, const std::string&) {
                    // The callback captures nothing and looks the instance up again, so it depends
                    // on neither this outlet nor the SDK still being alive when the answer comes.
                    TavrickDL::TRD* trd = TavrickDL::TRD::Instance();
                    if (!trd) return;
                    // A player who limited ad tracking is not reported under the advertising id.
                    trd->AdvertisingID = trackingEnabled ? advertisingId : std::string();
                });
        }
        InitComplete();
        // The identifiers stay out of the log.
        Engine::Debug::Log("TavrickDataLakeAnalyticServicePlatform InitComplete.", this);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("TavrickDataLakeAnalyticServicePlatform: init error ") + e.what(), this);
    }
}

// Both steps of a purchase share one try block: when PurchaseSuccess throws, the game event is not
// recorded either, and the caller gets the exception after it is logged.
void TavrickDataLakeAnalyticServicePlatform::TrackEvent(AnalyticsEvent& currentEvent) {
    try {
        if (currentEvent.EventKey().empty()) throw std::runtime_error("Name cannot be null or empty");
        if (currentEvent.EventKey() == KeyOf(AnalyticsEvents::tk_purchase_success))
            PurchaseSuccess(currentEvent.pr_currency(), currentEvent.pr_revenue(), currentEvent.pr_content_id(),
                            currentEvent.pr_content_type(), currentEvent.pr_placement(), currentEvent.pr_receipt());
        TavrickDL::GameEventTRD gameEvent(currentEvent.EventKey());
        const AnalyticsParameters& parameters = currentEvent.Parameters();
        // Parameters keep their names; ValueOf chooses the SDK type for each one.
        for (auto it = parameters.begin(); it != parameters.end(); ++it) gameEvent.AddParam(it.key(), ValueOf(*it));
        TavrickDL::TRD* sdk = TavrickDL::TRD::Instance();
        if (!sdk) throw std::runtime_error("the event SDK is gone");
        TavrickDL::EventAction action = sdk->RecordEvent(gameEvent);
        // A full event store is the one way an event is lost here: the report counts it.
        if (action.Dropped()) EventDropped();
        // Reached for a dropped event as well; EventDropped only adds to the report and does not
        // end the method.
        action.Run();
    } catch (const std::exception& e) {
        Engine::Debug::Log("TavrickDataLakeAnalyticServicePlatform: Exception", this);
        Engine::Debug::Log(e.what(), this);
        throw;
    }
}

void TavrickDataLakeAnalyticServicePlatform::PurchaseSuccess(const std::string& currency, const std::string& price,
                                                             const std::string& itemID, const std::string& itemType,
                                                             const std::string& placement,
                                                             const std::string& receipt) {
    // Every check comes before anything is recorded, so a bad purchase leaves no half record.
    if (receipt.empty()) throw std::runtime_error("receipt cannot be null or empty");
    // Throws by itself when the receipt is not of the expected form, still ahead of any recording.
    const std::string signature = ReceiptSignature(receipt);
    if (signature.empty()) throw std::runtime_error("receipt signature cannot be null or empty");
    if (itemID.empty()) throw std::runtime_error("Name cannot be null or empty");
    if (currency.empty()) throw std::runtime_error("Type cannot be null or empty");
    // The price stays text up to this point. An unreadable one gives an empty optional, which the
    // next line must reject before *amount is read.
    const std::optional<double> amount = InvariantNumbers::ParseDecimal(price);
    if (!amount) throw std::runtime_error("the price is not a decimal number");

    TavrickDL::ProductTRD received;
    // The transaction always gets a type and a placement: with both empty, the item is entered
    // once as "item" from "shop".
    received.AddItem(itemID, itemType.empty() ? "item" : itemType, placement.empty() ? "shop" : placement, 1);
    TavrickDL::ProductTRD spent;
    spent.SetRealCurrency(currency, TavrickDL::ProductTRD::ConvertCurrency(currency, *amount));
    TavrickDL::TransactionTRD transaction(itemID, "PURCHASE", received, spent);
    // The item id serves both as the first argument of the transaction and as its product id,
    // which is why an empty one is refused above. The receipt is passed on whole, next to the
    // signature taken from it.
    transaction.SetServer("GOOGLE").SetReceipt(receipt).SetReceiptSignature(signature).SetProductId(itemID);
    TavrickDL::TRD* sdk = TavrickDL::TRD::Instance();
    if (!sdk) throw std::runtime_error("the event SDK is gone");
    sdk->RecordEvent(transaction).Run();
}

}  // namespace Tavrick::Analytics
