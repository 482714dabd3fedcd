/*
 * Creates the outlets configured for the current store and hands each event to them as one shared,
 * immutable object. Load fills the outlet list before it reports the service loaded, and holds
 * back the outlets that need consent until it is given. CustomEvent queues what arrives before
 * loading and sends it in order afterwards; the typed operations only warn and go straight to the
 * outlets listed so far. Both routes meet in SendToOutlets, which merges fixed, general and
 * caller's parameters, so the general ones are taken as they stand at sending time.
 */
#include "analytics/service/AnalyticsService.h"

#include <cmath>
#include <utility>

#include "analytics/consent/GDPRService.h"
#include "analytics/service/AnalyticsEvents.h"
#include "analytics/service/AnalyticsServicePlatform.h"
#include "analytics/service/InvariantNumbers.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "framework/config/EnumNames.h"
#include "framework/config/StoreConstants.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/services/ServiceLocator.h"
#include "platform/DeviceServices.h"

namespace Tavrick::Analytics {

namespace {

using P = AnalyticsProperties;

// Builds a new string on each call, unlike the overload for parameter keys below.
std::string K(AnalyticsEvents e) { return KeyOf(e); }

// Parameter keys go into every event: their texts are made once.
const std::string& K(AnalyticsProperties p) {
    // The static is initialised once, on the first call, and lives until the program ends, so the
    // references handed out stay valid.
    static const std::vector<std::pair<AnalyticsProperties, std::string>> keys = [] {
        std::vector<std::pair<AnalyticsProperties, std::string>> all;
        for (const auto& m : EnumMembers<AnalyticsProperties>())
            all.emplace_back(m.value, std::string(m.name));
        return all;
    }();
    // A plain scan of thirty entries; the returned reference points into the static list, so
    // callers may keep it but can't change it.
    for (const auto& [property, key] : keys)
        if (property == p) return key;
    // Static as well, since the function returns a reference: a local string would be gone by the
    // time the caller read it.
    static const std::string none;
    return none;
}

// No currency gives an empty text, so the parameter is still sent, with "" as its value.
std::string CurrencyName(const IAnalyticsManager::OptionalCurrency& currency) {
    return currency ? EnumToString(*currency) : std::string();
}

}  // namespace

// Starts the tutorial clock, so the first TutorialStep reports the seconds since this object was
// constructed.
AnalyticsService::AnalyticsService() : _lastTutorialStepTime(Engine::Clock::Now()) {}

// ---- loading --------------------------------------------------------------------------------

bool AnalyticsService::IsTestEnvironment() {
    std::optional<std::string> value = Platform::AndroidSystemSettings::GetString("firebase.test.lab");
    if (!value) {
        // An unreadable setting must not keep start-up waiting: the device counts as a player's.
        Engine::Debug::LogWarning("AnalyticsService: can't read the test lab setting, analytics stays on");
        return false;
    }
    // Only the exact text "true" counts; a setting that can be read but holds something else, such
    // as "1", leaves analytics on.
    return *value == "true";
}

// Both ways out end in ServiceLoadingComplete, whatever goes wrong with a single outlet.
// CustomEvent's queue waits for that signal, so a new early return has to give it too.
void AnalyticsService::Load() {
    Engine::Debug::Log("AnalyticsService: Load", gameObject());
    LoadServiceConfig();
    // On a test device the service still counts as loaded but has no outlets: queued events are
    // then taken out and dropped by SendToOutlets, instead of piling up.
    if (IsTestEnvironment()) {
        ServiceLoadingComplete();
        return;
    }
    const STORE current = StoreConstants::GetCurrentStore();
    const std::string storeName = EnumToString(current);
    // The loop doesn't stop at the first match, so several entries for the same store add their
    // outlets one after the other, in the order of the configuration.
    for (const Internal::AnalyticsServiceStoreConfig& entry : Config()->Stores) {
        if (entry.Store != current) continue;
        if (entry.AnalyticsPlatformConfigPrefabs.empty()) {
            // Logged, and loading still ends: an entry without outlets must not hold start-up
            // and every queued event for good.
            Engine::Debug::LogError("AnalyticsService::Load - Store " + storeName + " added but hasn't any config",
                                    this);
            continue;
        }
        for (size_t i = 0; i < entry.AnalyticsPlatformConfigPrefabs.size(); ++i) {
            const std::string& path = entry.AnalyticsPlatformConfigPrefabs[i];
            // A bad slot costs only its own outlet: the ones after it still start.
            if (path.empty()) {
                Engine::Debug::LogError("AnalyticsService::Load - Store " + storeName +
                                            " has empty GameObject in position " + std::to_string(i),
                                        this);
                continue;
            }
            const Engine::Prefab* prefab = Engine::Resources::TryLoad<Engine::Prefab>(path);
            // A path that names no loadable template is logged with its position, counted from 0,
            // and the loop goes on with the next slot.
            if (!prefab) {
                Engine::Debug::LogError("AnalyticsService::Load - Store " + storeName +
                                            " has no template \"" + path + "\" in position " +
                                            std::to_string(i),
                                        this);
                continue;
            }
            // The copy becomes a child of this service's transform, which ties the outlet to the
            // service in the scene.
            Engine::GameObject* copy = Engine::Instantiate(*prefab, transform());
            copy->SetActive(true);
            auto* platform = copy->GetComponent<AnalyticsServicePlatform>();
            // An outlet that is already initialised is refused as well as a missing component,
            // because starting it is the task of StartOutlet below.
            if (!platform || platform->IsInited) {
                Engine::Debug::LogError(
                    "AnalyticsService::Load - can't get component with analytics platform for " + copy->name, this);
                continue;
            }
            // Listed before it is started, and listed even if it has to wait for consent: events
            // are registered with it from now on, and StartOutletsHeldForConsent finds it here.
            _analyticsPlatforms.emplace_back(platform);
            LogDebug(copy->name + " added to list of analytics platforms", true);
            StartOutlet(*platform);
        }
    }
    // Has to follow the loop. Once the service counts as loaded, events may go straight to the
    // list, and an outlet added later would miss them.
    ServiceLoadingComplete();
}

// Outlets that hand identifiers to an outside party wait for the player's consent; their
// events queue meanwhile and leave in order once they start. Refused or pending: nothing leaves.
void AnalyticsService::StartOutlet(AnalyticsServicePlatform& platform) {
    // Consent matters only to an outlet that shares identifiers; the others start at once,
    // whatever the player has answered.
    if (!platform.SharesIdentifiers() || GDPR::GDPRService::IsAccepted()) {
        platform.WaitsForConsent = false;
        platform.TryToInit();
        return;
    }
    // Set before subscribing, because this flag is how StartOutletsHeldForConsent tells the held
    // outlets from those already started.
    platform.WaitsForConsent = true;
    LogDebug(platform.gameObject()->name + " waits for the player's consent", true);
    // One subscription serves all held outlets: the second and later ones find it active and only
    // set their flag. The callback holds a handle instead of a bare pointer, so it does nothing
    // once the service is destroyed.
    if (!_consentAccepted.Active())
        _consentAccepted =
            GDPR::GDPRService::GDPRAcceptedEvent().Subscribe([self = Engine::Ref<AnalyticsService>(this)] {
                if (self) self->StartOutletsHeldForConsent();
            });
}

void AnalyticsService::StartOutletsHeldForConsent() {
    // The state is read again instead of trusting the signal alone; if consent is not in force,
    // the outlets stay held and the subscription stays in place.
    if (!GDPR::GDPRService::IsAccepted()) return;
    // No longer needed: while consent holds, StartOutlet starts a new outlet directly. If one has
    // to wait later, the inactive subscription makes StartOutlet subscribe again.
    _consentAccepted.Reset();
    // A snapshot: an outlet's start may log through this service.
    const auto outlets = _analyticsPlatforms;
    for (const auto& ref : outlets) {
        AnalyticsServicePlatform* platform = ref.Get();
        // Passes over outlets destroyed since they were listed and those that never had to wait,
        // so the latter are not started a second time.
        if (!platform || !platform->WaitsForConsent) continue;
        // Cleared before the start, so that if starting leads back here, this outlet is no longer
        // taken for a held one.
        platform->WaitsForConsent = false;
        platform->TryToInit();
    }
}

// ---- custom events and the queue before loading ----------------------------------------------

void AnalyticsService::CustomEvent(const std::string& eventKey, int amount, const AnalyticsParameters& parameters) {
    // Being loaded is not enough for the direct path. Between the end of loading and the task's
    // next look, older events may still be queued, and a new one sent directly would overtake
    // them.
    if (IsLoaded() && _eventQueue.empty()) {
        SendCustomEvent(eventKey, amount, parameters);
        return;
    }
    // Only the event that finds the queue empty starts a task, so one task serves the whole batch.
    // The service can't be loaded here, or the direct path would have been taken; the task
    // therefore waits at least one frame, and the push below comes before it looks at the queue.
    if (_eventQueue.empty()) {
        LogDebug("Started waiting for the service to load to send the event in order.");
        Engine::RunTask(SendEventsAfterServiceLoad(Engine::Ref<AnalyticsService>(this)));
    }
    LogDebug("Added an event to the queue. Event: " + eventKey);
    _eventQueue.push_back({eventKey, amount, parameters});
}

Engine::Task<void> AnalyticsService::SendEventsAfterServiceLoad(Engine::Ref<AnalyticsService> self) {
    // A free task holding a handle: the service may not be active yet when the first event is
    // queued, and a destroyed service ends the wait.
    while (self && !self->IsLoaded()) co_await Engine::NextFrame();
    // The wait above ends for two reasons, loaded or destroyed; in the second case the queue is
    // gone with the service.
    if (!self) co_return;
    self->LogDebug("The service is loaded, start sending events from the queue.");
    // The handle is tested on every round, as sending runs outlet code that might destroy the
    // service. Events added during the loop join the end and are sent in the same run.
    while (self && !self->_eventQueue.empty()) {
        // Moved out and removed before it is sent: sending may call CustomEvent again and change
        // the queue, which would make a reference to its front element unreliable.
        EventData next = std::move(self->_eventQueue.front());
        self->_eventQueue.pop_front();
        self->SendCustomEvent(next.EventKey, next.Value, next.Parameters);
    }
}

void AnalyticsService::SendCustomEvent(const std::string& eventKey, int amount,
                                       const AnalyticsParameters& parameters) {
    if (IsTesterUser()) LogDebug("CustomEvent " + eventKey + " " + std::to_string(amount));
    AnalyticsParameters map = AnalyticsParameters::object();
    // The amount travels as text, so 5 becomes "5". Being a fixed key, it wins over a pr_amount in
    // the caller's parameters.
    map[K(P::pr_amount)] = std::to_string(amount);
    SendToOutlets(eventKey, false, std::move(map), parameters);
}

// Adds what the target lacks and never overwrites: a target with a = 1 and additions a = 2, b = 3
// ends as a = 1, b = 3. Null or other non-object parameters add nothing, which is why callers can
// pass nullptr for "none".
void AnalyticsService::MergeParameters(AnalyticsParameters& target, const AnalyticsParameters& additional) {
    if (!target.is_object() || !additional.is_object()) return;
    for (auto it = additional.begin(); it != additional.end(); ++it)
        if (!target.contains(it.key())) target[it.key()] = *it;
}

// ---- typed operations ----------------------------------------------------------------------

void AnalyticsService::CheckLoaded() {
    // A warning only; the caller goes on sending. Typed operations have no queue, so one made
    // before Load has listed an outlet reaches nobody.
    if (!IsLoaded())
        Engine::Debug::LogWarning(
            "AnalyticsService not loaded yet. Use IAnalyticsManager.IsLoaded for check service loading status before "
            "tracking events.");
}

void AnalyticsService::SendTyped(const std::string& eventKey, bool testerRule, AnalyticsParameters fixed,
                                 const AnalyticsParameters& custom) {
    SendToOutlets(eventKey, testerRule, std::move(fixed), custom);
}

// One map for the event, built once and shared by every outlet: the fixed keys, then the general
// parameters, then the caller's, the first writer of a key winning.
void AnalyticsService::SendToOutlets(const std::string& eventKey, bool testerRule, AnalyticsParameters fixed,
                                     const AnalyticsParameters& custom) {
    // Spares the merging when nobody listens, as on a test device.
    if (_analyticsPlatforms.empty()) return;
    // Two conditions: the operation must ask for the rule and the build must be a tester's. For a
    // player's build the outlets are never asked whether they track testers.
    const bool tester = testerRule && IsTesterUser();
    // Operations without keys of their own pass nullptr; MergeParameters ignores a target that
    // isn't an object, so without this step the general and caller's parameters would be lost.
    if (!fixed.is_object()) fixed = AnalyticsParameters::object();
    MergeParameters(fixed, _generalEventParameters);
    MergeParameters(fixed, custom);
    // Const and shared: outlets that queue the event keep it alive, and one that wants to change
    // parameters works on its own copy (see AnalyticsEvent::Parameters).
    const auto event = std::make_shared<const AnalyticsEventData>(eventKey, std::move(fixed));
    for (auto& ref : _analyticsPlatforms) {
        AnalyticsServicePlatform* platform = ref.Get();
        // The list holds handles, so an outlet destroyed in the meantime gives null here and is
        // passed over.
        if (!platform) continue;
        if (tester && !platform->CanTesterBeTracked()) continue;
        platform->RegisterEvent(event);
    }
}

// A hint for developers only: a blank placement is reported in tester builds, as an error unless
// the caller asks for a warning. It runs beside the sending and never stops an event.
void AnalyticsService::PlacementCheck(const std::string& placement, const std::string& message, bool warningLevel) {
    if (!placement.empty() || !IsTesterUser()) return;
    if (warningLevel) Engine::Debug::LogWarning(message, this);
    else Engine::Debug::LogError(message, this);
}

// One more than the wallet's Level amount, as text: an amount of 4 gives "5". Without a wallet it
// gives "-1", a value that amounts from 0 up can't produce.
std::string AnalyticsService::CurrentLevelText() {
    auto* wallet = ServiceLocator::Get<Currency::ICurrencyManager>();
    if (!wallet) return "-1";
    return std::to_string(wallet->GetCurrency(CURRENCY::Level) + 1);
}

void AnalyticsService::TutorialStarted(const AnalyticsParameters& custom) {
    LogDebug("TutorialStarted");
    CheckLoaded();
    // No fixed keys: the event carries just the general parameters and the caller's.
    SendTyped(K(AnalyticsEvents::tk_tutorial_started), false, nullptr, custom);
}

void AnalyticsService::TutorialStep(const std::string& stepName, const AnalyticsParameters& custom) {
    LogDebug("TutorialStep");
    CheckLoaded();
    const Engine::DateTime now = Engine::Clock::Now();
    // The cast cuts the fraction off, so 12.9 seconds are sent as 12. Here pr_amount is a number,
    // while custom and resource events send it as text.
    const auto seconds = static_cast<int64_t>((now - _lastTutorialStepTime).TotalSeconds());
    SendTyped(K(AnalyticsEvents::tk_tutorial_step), false, {{K(P::pr_content_id), stepName}, {K(P::pr_amount), seconds}},
              custom);
    // Moved on after the event is built, so a step reports the time since the step before it. With
    // steps 10 and 25.5 seconds after construction, the first sends 10 and the second 15.
    _lastTutorialStepTime = now;
}

void AnalyticsService::TutorialCompleted(int step, const AnalyticsParameters& custom) {
    LogDebug("TutorialCompleted");
    CheckLoaded();
    // The step goes out under pr_step as a number, which AnalyticsEvent::pr_step reads back
    // without parsing text.
    SendTyped(K(AnalyticsEvents::tk_tutorial_completed), false, {{K(P::pr_step), step}}, custom);
}

void AnalyticsService::UserLevelAchieved(int level, const AnalyticsParameters& custom) {
    LogDebug("UserLevelAchieved");
    CheckLoaded();
    // Sends the level as the caller gives it; the "+ 1" of CurrentLevelText applies only where the
    // level is read from the wallet.
    SendTyped(K(AnalyticsEvents::tk_user_level), false, {{K(P::pr_level), level}}, custom);
}

void AnalyticsService::LevelOpened(int level, const std::string& levelType, const AnalyticsParameters& custom) {
    LogDebug("LevelOpened");
    CheckLoaded();
    SendTyped(K(AnalyticsEvents::tk_level_opened), false, {{K(P::pr_level), level}, {K(P::pr_level_type), levelType}},
              custom);
}

void AnalyticsService::LevelStarted(int level, const std::string& levelType, const AnalyticsParameters& custom) {
    LogDebug("LevelStarted");
    CheckLoaded();
    SendTyped(K(AnalyticsEvents::tk_level_started), false,
              {{K(P::pr_level), level}, {K(P::pr_level_type), levelType}}, custom);
}

namespace {
// The three fixed keys shared by the failed, completed and new-score events, which keeps their
// parameters alike. Level and score stay numbers, and as fixed keys they win over the caller's
// entries of the same name.
AnalyticsParameters LevelScoreKeys(int level, const std::string& levelType, int score) {
    return {{K(P::pr_level), level}, {K(P::pr_level_type), levelType}, {K(P::pr_level_score), score}};
}
}  // namespace

void AnalyticsService::LevelFailed(int level, const std::string& levelType, int score,
                                   const AnalyticsParameters& custom) {
    LogDebug("LevelFailed");
    CheckLoaded();
    SendTyped(K(AnalyticsEvents::tk_level_failed), false, LevelScoreKeys(level, levelType, score), custom);
}

void AnalyticsService::LevelCompleted(int level, const std::string& levelType, int score,
                                      const AnalyticsParameters& custom) {
    LogDebug("LevelCompleted");
    CheckLoaded();
    SendTyped(K(AnalyticsEvents::tk_level_completed), false, LevelScoreKeys(level, levelType, score), custom);
}

void AnalyticsService::NewScore(int level, const std::string& levelType, int score, const AnalyticsParameters& custom) {
    LogDebug("PostScore");
    CheckLoaded();
    SendTyped(K(AnalyticsEvents::tk_new_score), false, LevelScoreKeys(level, levelType, score), custom);
}

void AnalyticsService::AchievementUnlocked(const std::string& achievementID, const AnalyticsParameters& custom) {
    LogDebug("AchievementUnlocked");
    CheckLoaded();
    SendTyped(K(AnalyticsEvents::tk_achievement), false, {{K(P::pr_content_id), achievementID}}, custom);
}

// The common body of ResourceAdd and ResourceRemove, which differ in event key and log text alone.
// The amount is sent as given, without a sign for a removal: the direction is told by the event
// key.
void AnalyticsService::ResourceEvent(const char* eventKey, const char* logText, const std::string& currency,
                                     int amount, const std::string& itemID, const std::string& itemType,
                                     const std::string& placement, int userBalance,
                                     const AnalyticsParameters& custom) {
    LogDebug(logText);
    CheckLoaded();
    // Filled in place, in the keys' order: a wallet change sends one of these to every outlet.
    AnalyticsParameters fixed = AnalyticsParameters::object();
    auto& members = fixed.get_ref<AnalyticsParameters::object_t&>();
    // Room for the seven keys below plus what SendToOutlets may merge in, so the map need not grow
    // on the way. The custom parameters count only if they are an object, as others are not
    // merged.
    members.reserve(7 + _generalEventParameters.size() + (custom.is_object() ? custom.size() : 0));
    members.emplace(K(P::pr_amount), std::to_string(amount));
    members.emplace(K(P::pr_currency), currency);
    members.emplace(K(P::pr_content_id), itemID);
    members.emplace(K(P::pr_content_type), itemType);
    members.emplace(K(P::pr_placement), placement);
    // The balance is written as text, like the amount, while ResourcesBalance sends the same key
    // as a number.
    members.emplace(K(P::pr_balance_amount), std::to_string(userBalance));
    members.emplace(K(P::pr_level), CurrentLevelText());
    // The reference "members" points into this map, so it must not be used after the move.
    SendTyped(eventKey, false, std::move(fixed), custom);
    // Tested here although PlacementCheck tests it again: the message is put together from pieces,
    // and this avoids that work for the usual filled placement.
    if (placement.empty())
        PlacementCheck(placement, std::string("AnalyticsService: ") + logText +
                                      " placement parameter must be not blank!");
}

// Turns the enumerations into their names and hands over to the text overload, so both forms
// produce the same event.
void AnalyticsService::ResourceAdd(OptionalCurrency currency, int amount, const std::string& itemID,
                                   const std::string& itemType, PLACE placement, int userBalance,
                                   const AnalyticsParameters& custom) {
    ResourceAdd(CurrencyName(currency), amount, itemID, itemType, EnumToString(placement), userBalance, custom);
}

void AnalyticsService::ResourceAdd(const std::string& currency, int amount, const std::string& itemID,
                                   const std::string& itemType, const std::string& placement, int userBalance,
                                   const AnalyticsParameters& custom) {
    ResourceEvent("tk_resources_add", "ResourceAdd", currency, amount, itemID, itemType, placement, userBalance,
                  custom);
}

// The enumeration form of the removal; a missing currency becomes "" here, as it does for
// ResourceAdd.
void AnalyticsService::ResourceRemove(OptionalCurrency currency, int amount, const std::string& itemID,
                                      const std::string& itemType, PLACE placement, int userBalance,
                                      const AnalyticsParameters& custom) {
    ResourceRemove(CurrencyName(currency), amount, itemID, itemType, EnumToString(placement), userBalance, custom);
}

void AnalyticsService::ResourceRemove(const std::string& currency, int amount, const std::string& itemID,
                                      const std::string& itemType, const std::string& placement, int userBalance,
                                      const AnalyticsParameters& custom) {
    ResourceEvent("tk_resources_remove", "ResourceRemove", currency, amount, itemID, itemType, placement,
                  userBalance, custom);
}

void AnalyticsService::PurchaseInitiatedCheckout(const std::string& currency, const std::string& price,
                                                 const std::string& itemID, const std::string& placement) {
    LogDebug("PurchaseInitiatedCheckout : " + itemID);
    CheckLoaded();
    // The "true" applies the tester rule: in a development build or the editor, only outlets that
    // accept testers get this event. The price is passed on as the text the caller supplies.
    SendTyped(K(AnalyticsEvents::tk_purchase_checkout), true,
              {{K(P::pr_currency), currency},
               {K(P::pr_revenue), price},
               {K(P::pr_content_id), itemID},
               {K(P::pr_placement), placement}},
              nullptr);
    PlacementCheck(placement, "AnalyticsService: PurchaseInitiatedCheckout placement parameter must be not blank!");
}

// The form without an item type: the event then has no pr_content_type key at all, instead of an
// empty one. A blank placement is only a warning here, unlike in the longer form.
void AnalyticsService::PurchaseSuccess(const std::string& currency, const std::string& price,
                                       const std::string& itemID, const std::string& placement,
                                       const std::string& receipt) {
    LogDebug("PurchaseSuccess");
    CheckLoaded();
    SendTyped(K(AnalyticsEvents::tk_purchase_success), true,
              {{K(P::pr_currency), currency},
               {K(P::pr_revenue), price},
               {K(P::pr_content_id), itemID},
               {K(P::pr_placement), placement},
               {K(P::pr_receipt), receipt}},
              nullptr);
    PlacementCheck(placement, "AnalyticsService: PurchaseSuccess placement parameter must be not blank!", true);
}

// Told apart from the form above only by the number of text arguments: with six, the fourth is the
// item type and the placement moves to fifth place. The compiler can't notice swapped texts.
void AnalyticsService::PurchaseSuccess(const std::string& currency, const std::string& price,
                                       const std::string& itemID, const std::string& itemType,
                                       const std::string& placement, const std::string& receipt) {
    LogDebug("PurchaseSuccess : " + itemID);
    CheckLoaded();
    SendTyped(K(AnalyticsEvents::tk_purchase_success), true,
              {{K(P::pr_currency), currency},
               {K(P::pr_revenue), price},
               {K(P::pr_content_id), itemID},
               {K(P::pr_content_type), itemType},
               {K(P::pr_placement), placement},
               {K(P::pr_receipt), receipt}},
              nullptr);
    PlacementCheck(placement, "AnalyticsService: PurchaseSuccess placement parameter must be not blank!");
}

void AnalyticsService::PurchaseFailed(const std::string& currency, const std::string& price,
                                      const std::string& itemID, Platform::PurchaseFailureReason reason,
                                      const std::string& placement) {
    // A purchase the player called off is not an error: it is sent as tk_purchase_canceled and the
    // method returns, so one attempt never yields both events. The price can be left empty because
    // PurchaseCanceled doesn't use it.
    if (reason == Platform::PurchaseFailureReason::UserCancelled) {
        PurchaseCanceled(currency, "", itemID, placement);
        return;
    }
    LogDebug("PurchaseFailed : " + itemID);
    CheckLoaded();
    // Carries the reason's name instead of the price, and goes to all outlets even in a tester's
    // build.
    SendTyped(K(AnalyticsEvents::tk_purchase_error), false,
              {{K(P::pr_currency), currency},
               {K(P::pr_content_id), itemID},
               {K(P::pr_placement), placement},
               {K(P::pr_reason), Platform::PurchaseFailureReasonName(reason)}},
              nullptr);
    PlacementCheck(placement, "AnalyticsService: PurchaseFailed placement parameter must be not blank!");
}

// The second argument, the price, has no name because it is ignored; the event holds currency,
// item and placement only.
void AnalyticsService::PurchaseCanceled(const std::string& currency, const std::string&, const std::string& itemID,
                                        const std::string& placement) {
    LogDebug("PurchaseCanceled : " + itemID);
    CheckLoaded();
    SendTyped(K(AnalyticsEvents::tk_purchase_canceled), false,
              {{K(P::pr_currency), currency}, {K(P::pr_content_id), itemID}, {K(P::pr_placement), placement}}, nullptr);
    PlacementCheck(placement, "AnalyticsService: PurchaseCanceled placement parameter must be not blank!");
}

void AnalyticsService::AdRevenue(const std::string& currency, double revenue, const std::string& network,
                                 const std::string& format, const std::string& placement) {
    // Invariant text: outlets parse it back, whatever the device's number format.
    const std::string revenueText = InvariantNumbers::DecimalText(revenue);
    LogDebug("AnalyticsService : AdRevenue : network:" + network + " placement:" + placement +
             " currency:" + currency + " revenue:" + revenueText);
    CheckLoaded();
    // Under the tester rule, like checkout and success, so revenue from a development build
    // doesn't reach outlets that exclude testers.
    SendTyped(K(AnalyticsEvents::tk_ads_revenue), true,
              {{K(P::pr_currency), currency},
               {K(P::pr_revenue), revenueText},
               {K(P::pr_ad_format), format},
               {K(P::pr_ad_network), network},
               {K(P::pr_placement), placement}},
              nullptr);
}

namespace {
// The two fixed keys shared by the request and share events below; an id or placement of the same
// name in the caller's parameters doesn't replace them.
AnalyticsParameters IdPlacement(const std::string& id, const std::string& placement) {
    return {{K(P::pr_content_id), id}, {K(P::pr_placement), placement}};
}
}  // namespace

// This overload and its three siblings below only turn the place into its name; logging, the
// loading check and sending happen once, in the text form.
void AnalyticsService::RequestCheckout(const std::string& id, PLACE placement, const AnalyticsParameters& custom) {
    RequestCheckout(id, EnumToString(placement), custom);
}
void AnalyticsService::RequestCheckout(const std::string& id, const std::string& placement,
                                       const AnalyticsParameters& custom) {
    LogDebug("RequestCheckout");
    CheckLoaded();
    SendTyped(K(AnalyticsEvents::tk_request_checkout), false, IdPlacement(id, placement), custom);
}
void AnalyticsService::RequestSuccess(const std::string& id, PLACE placement, const AnalyticsParameters& custom) {
    RequestSuccess(id, EnumToString(placement), custom);
}
void AnalyticsService::RequestSuccess(const std::string& id, const std::string& placement,
                                      const AnalyticsParameters& custom) {
    LogDebug("RequestSuccess");
    CheckLoaded();
    SendTyped(K(AnalyticsEvents::tk_request_success), false, IdPlacement(id, placement), custom);
}
void AnalyticsService::ShareCheckout(const std::string& id, PLACE placement, const AnalyticsParameters& custom) {
    ShareCheckout(id, EnumToString(placement), custom);
}
void AnalyticsService::ShareCheckout(const std::string& id, const std::string& placement,
                                     const AnalyticsParameters& custom) {
    LogDebug("ShareCheckout");
    CheckLoaded();
    SendTyped(K(AnalyticsEvents::tk_share_checkout), false, IdPlacement(id, placement), custom);
}
void AnalyticsService::ShareSuccess(const std::string& id, PLACE placement, const AnalyticsParameters& custom) {
    ShareSuccess(id, EnumToString(placement), custom);
}
void AnalyticsService::ShareSuccess(const std::string& id, const std::string& placement,
                                    const AnalyticsParameters& custom) {
    LogDebug("ShareSuccess");
    CheckLoaded();
    SendTyped(K(AnalyticsEvents::tk_share_success), false, IdPlacement(id, placement), custom);
}
void AnalyticsService::SocialSignUp(const AnalyticsParameters& custom) {
    LogDebug("SocialSignUp");
    CheckLoaded();
    SendTyped(K(AnalyticsEvents::tk_social_signup), false, nullptr, custom);
}

// ---- events through the queue ----------------------------------------------------------------

void AnalyticsService::LoadingStart() { CustomEvent(K(AnalyticsEvents::tk_loading_start), 0); }
// The step number is unnamed and not sent; only the time goes out, as the event's amount. These
// loading events use CustomEvent because they can occur before this service is loaded, and the
// queue then keeps them in order.
void AnalyticsService::LoadingStep(int, int time) { CustomEvent(K(AnalyticsEvents::tk_loading_step), time); }
void AnalyticsService::LoadingEnd(int time) { CustomEvent(K(AnalyticsEvents::tk_loading_end), time); }

// The count travels as pr_amount, while pr_step holds the stage as text. Reading it with
// AnalyticsEvent::pr_step, which wants an integer, gives 0 for a stage name.
void AnalyticsService::LoadingConfigs(const std::string& loadingStage, const std::string& loadingReason,
                                      int iterationCount) {
    CustomEvent(K(AnalyticsEvents::tk_loading_configs), iterationCount,
                {{K(P::pr_step), loadingStage}, {K(P::pr_reason), loadingReason}});
}

void AnalyticsService::ResourcesBalance(OptionalCurrency currency, int balanceAmount,
                                        const AnalyticsParameters& custom) {
    // Level and balance are read at the time of the call, so an event that waits in the queue
    // still reports the values from when it was raised.
    AnalyticsParameters map = {{K(P::pr_balance_amount), balanceAmount},
                               {K(P::pr_currency), CurrencyName(currency)},
                               {K(P::pr_level), CurrentLevelText()}};
    // Merged here because CustomEvent takes a single map: balance, currency and level win over the
    // caller's entries. In SendToOutlets this whole map ranks as caller's parameters, behind the
    // general ones.
    MergeParameters(map, custom);
    // The amount is a fixed 0, sent as "0"; the figure of interest is under pr_balance_amount.
    CustomEvent(K(AnalyticsEvents::tk_resources_balance), 0, map);
}

// ---- helpers of the interface ----------------------------------------------------------------

bool AnalyticsService::IsTesterUser() {
    // Depends on the build and not on the person: the editor and development builds count as a
    // tester's. Debug logging, the placement checks and the tester rule of SendToOutlets all hang
    // on this answer.
    return Engine::Application::isDevelopmentBuild() || Engine::Application::isEditor();
}

void AnalyticsService::LogDebug(const std::string& newMessage, bool force) {
    // Messages passed with force are logged in players' builds too; Load and StartOutlet use this
    // to record which outlets were added or are waiting.
    if (force || IsTesterUser()) Engine::Debug::Log("AnalyticsService: " + newMessage);
}

void AnalyticsService::SetGeneralParameterToAllEvents(const std::string& parameterKey,
                                                      const Engine::Json::OrderedValue& parameterValue) {
    // Setting a key again replaces its value. Events already handed to outlets keep the old one,
    // since it was copied into them; those still in this service's queue get the new one, as
    // merging happens when they are sent.
    _generalEventParameters[parameterKey] = parameterValue;
}

}  // namespace Tavrick::Analytics
