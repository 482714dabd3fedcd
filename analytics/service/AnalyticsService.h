/*
 * Turns game calls into analytics events and passes them to a list of outlets. Events can wait in
 * two places: custom and loading events made before loading wait here as EventData, and each
 * outlet then has its own filter, queue and paced loop. An outlet that shares identifiers also
 * waits for the player's consent before it starts.
 */
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/service/AnalyticsServiceConfig.h"
#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/services/ServiceWithConfig.h"

namespace Tavrick::Analytics {

// A forward declaration is enough for the handles and signatures here; code that calls into an
// outlet taken from Platforms() must include AnalyticsServicePlatform.h.
class AnalyticsServicePlatform;

/// One custom event waiting for the service to load.
struct EventData {
    // Each outlet's filter compares this text by prefix, so renaming a key can change which
    // outlets keep the event.
    std::string EventKey;
    int Value = 0;
    AnalyticsParameters Parameters;
};

/// The one door for analytics: turns each call into one event per outlet of the build's store.
/// Custom events (and the loading events) made before loading are held and sent in call
/// order once loaded; typed operations reach only the outlets that exist when called.
class AnalyticsService : public ServiceWithConfigOf<Internal::AnalyticsServiceConfig>, public IAnalyticsManager {
    // Outlets look the service up as IAnalyticsManager through ServiceLocator, not by this class.
    TAVRICK_SERVICE_BIND(IAnalyticsManager)

public:
    AnalyticsService();

    void Load() override;

    void LoadingConfigs(const std::string& loadingStage, const std::string& loadingReason,
                        int iterationCount) override;
    void LoadingStart() override;
    void LoadingStep(int stepNumber, int time) override;
    void LoadingEnd(int time) override;
    // The default nullptr converts to a temporary AnalyticsParameters value; custom is a
    // reference, so there is no pointer to test. Defaults of virtual functions follow the static
    // type at the call: a call through IAnalyticsManager uses the default declared there, so keep
    // the two declarations in agreement.
    void TutorialCompleted(int step, const AnalyticsParameters& custom = nullptr) override;
    void TutorialStarted(const AnalyticsParameters& custom = nullptr) override;
    void TutorialStep(const std::string& stepName, const AnalyticsParameters& custom = nullptr);
    void UserLevelAchieved(int level, const AnalyticsParameters& custom = nullptr) override;
    void LevelCompleted(int level, const std::string& levelType, int score,
                        const AnalyticsParameters& custom = nullptr) override;
    void LevelFailed(int level, const std::string& levelType, int score,
                     const AnalyticsParameters& custom = nullptr) override;
    void LevelOpened(int level, const std::string& levelType, const AnalyticsParameters& custom = nullptr) override;
    void LevelStarted(int level, const std::string& levelType, const AnalyticsParameters& custom = nullptr) override;
    void NewScore(int level, const std::string& levelType, int score,
                  const AnalyticsParameters& custom = nullptr) override;
    void AchievementUnlocked(const std::string& achievementID, const AnalyticsParameters& custom = nullptr) override;
    void ResourcesBalance(OptionalCurrency currency, int balanceAmount,
                          const AnalyticsParameters& custom = nullptr) override;
    void ResourceAdd(OptionalCurrency currency, int amount, const std::string& itemID, const std::string& itemType,
                     PLACE placement, int userBalance, const AnalyticsParameters& custom = nullptr) override;
    void ResourceAdd(const std::string& currency, int amount, const std::string& itemID, const std::string& itemType,
                     const std::string& placement, int userBalance,
                     const AnalyticsParameters& custom = nullptr) override;
    void ResourceRemove(OptionalCurrency currency, int amount, const std::string& itemID,
                        const std::string& itemType, PLACE placement, int userBalance,
                        const AnalyticsParameters& custom = nullptr) override;
    void ResourceRemove(const std::string& currency, int amount, const std::string& itemID,
                        const std::string& itemType, const std::string& placement, int userBalance,
                        const AnalyticsParameters& custom = nullptr) override;
    void PurchaseCanceled(const std::string& currency, const std::string& price, const std::string& itemID,
                          const std::string& placement) override;
    void PurchaseFailed(const std::string& currency, const std::string& price, const std::string& itemID,
                        Platform::PurchaseFailureReason reason, const std::string& placement) override;
    void PurchaseInitiatedCheckout(const std::string& currency, const std::string& price, const std::string& itemID,
                                   const std::string& placement) override;
    void PurchaseSuccess(const std::string& currency, const std::string& price, const std::string& itemID,
                         const std::string& placement, const std::string& receipt) override;
    // The argument count alone selects the overload: five strings leave out the item type, six put
    // it fourth, before placement. Since every parameter is a string, swapped arguments still
    // compile, so check the order at each call.
    void PurchaseSuccess(const std::string& currency, const std::string& price, const std::string& itemID,
                         const std::string& itemType, const std::string& placement,
                         const std::string& receipt) override;
    void AdRevenue(const std::string& currency, double revenue, const std::string& network, const std::string& format,
                   const std::string& placement) override;
    void RequestCheckout(const std::string& id, PLACE placement, const AnalyticsParameters& custom = nullptr) override;
    void RequestCheckout(const std::string& id, const std::string& placement,
                         const AnalyticsParameters& custom = nullptr) override;
    void RequestSuccess(const std::string& id, PLACE placement, const AnalyticsParameters& custom = nullptr) override;
    void RequestSuccess(const std::string& id, const std::string& placement,
                        const AnalyticsParameters& custom = nullptr) override;
    void ShareCheckout(const std::string& id, PLACE placement, const AnalyticsParameters& custom = nullptr) override;
    void ShareCheckout(const std::string& id, const std::string& placement,
                       const AnalyticsParameters& custom = nullptr);
    void ShareSuccess(const std::string& id, PLACE placement, const AnalyticsParameters& custom = nullptr) override;
    void ShareSuccess(const std::string& id, const std::string& placement,
                      const AnalyticsParameters& custom = nullptr);
    void SocialSignUp(const AnalyticsParameters& custom = nullptr) override;
    void CustomEvent(const std::string& eventKey, int amount, const AnalyticsParameters& parameters = nullptr) override;
    bool IsTesterUser() override;
    // Outlets report through this method too: AnalyticsServicePlatform::LogDebug finds the service
    // and passes on its message and force flag. An implementation that called back into an
    // outlet's LogDebug would recurse.
    void LogDebug(const std::string& newMessage, bool force = false) final;
    // RegisterEvent in the outlets strips entries with a null value and logs a warning for each,
    // so a null set here would not be sent.
    void SetGeneralParameterToAllEvents(const std::string& parameterKey,
                                        const Engine::Json::OrderedValue& parameterValue) final;

    /// The outlets in creation order (for diagnostics and the runner's report).
    const std::vector<Engine::Ref<AnalyticsServicePlatform>>& Platforms() const { return _analyticsPlatforms; }
    /// Whether the device is a test lab's ("firebase.test.lab" is "true").
    static bool IsTestEnvironment();
    /// Adds every entry of `additional` whose key `target` lacks: the first writer of a key wins.
    static void MergeParameters(AnalyticsParameters& target, const AnalyticsParameters& additional);

    bool _readme = false;

private:
    void SendCustomEvent(const std::string& eventKey, int amount, const AnalyticsParameters& parameters);
    void CheckLoaded();
    // The fixed map is taken by value, so it can be the target of MergeParameters without touching
    // the caller's map. With target {level: 3} and additional {level: 9, mode: 1}, MergeParameters
    // leaves {level: 3, mode: 1}: the fixed value wins over a custom one of the same key.
    void SendTyped(const std::string& eventKey, bool testerRule, AnalyticsParameters fixed,
                   const AnalyticsParameters& custom);
    void SendToOutlets(const std::string& eventKey, bool testerRule, AnalyticsParameters fixed,
                       const AnalyticsParameters& custom);
    void PlacementCheck(const std::string& placement, const std::string& message, bool warningLevel = false);
    std::string CurrentLevelText();
    // Takes the arguments of the text forms of ResourceAdd and ResourceRemove plus an event key
    // and a log text, so one body can serve both directions.
    void ResourceEvent(const char* eventKey, const char* logText, const std::string& currency, int amount,
                       const std::string& itemID, const std::string& itemType, const std::string& placement,
                       int userBalance, const AnalyticsParameters& custom);
    // Static, with the handle passed by value, so that the coroutine frame holds its own Ref
    // across suspensions. A member coroutine would keep only a bare this pointer, and a reference
    // parameter would not be copied into the frame.
    static Engine::Task<void> SendEventsAfterServiceLoad(Engine::Ref<AnalyticsService> self);
    /// Starts the outlet now, or once the player accepted the terms when it shares identifiers.
    void StartOutlet(AnalyticsServicePlatform& platform);
    // Concerns the outlets whose WaitsForConsent flag is set. Their events can queue meanwhile,
    // because RegisterEvent checks neither that flag nor IsInited.
    void StartOutletsHeldForConsent();

    std::vector<Engine::Ref<AnalyticsServicePlatform>> _analyticsPlatforms;
    Engine::DateTime _lastTutorialStepTime;
    // Starts as an empty object rather than null, so it is already a valid map before the first
    // SetGeneralParameterToAllEvents call.
    AnalyticsParameters _generalEventParameters = AnalyticsParameters::object();
    // Holds events that have not met any outlet's filter yet. Take from the front and add at the
    // back, or the promised call order is lost; the container itself sets no size limit.
    std::deque<EventData> _eventQueue;
    Engine::Subscription _consentAccepted;
};

}  // namespace Tavrick::Analytics
