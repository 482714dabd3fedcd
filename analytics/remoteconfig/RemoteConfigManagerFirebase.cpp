/*
 * Keeps remote configuration up to date from Firebase, with local override values ahead of it in
 * development builds. An update runs through three stages, waiting for dependencies, fetching and
 * activating, and retries each one until it succeeds. Load runs the first update; later ones come
 * from a timer, a return from pause or a direct request, and start only when the previous update
 * has completed. The stage, the reason and the try counters are members shared by all updates.
 * Loading can be reported early with the kept values while the first update is still trying.
 */
#include "analytics/remoteconfig/RemoteConfigManagerFirebase.h"

#include <exception>

#include "analytics/outlets/FirebaseDependencies.h"
#include "analytics/remoteconfig/DevelopmentRemoteConfigManager.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/services/ServiceLocator.h"
#include "platform/Firebase.h"
#include "platform/FirebaseRemoteConfig.h"

namespace Tavrick::FirebaseSDK {

TAVRICK_ASSET_RECORD_JSON(RemoteConfigManagerFirebaseConfig)

namespace {

constexpr double kRetrySeconds = 1.0;
// Failed tries of the start-up update after which the service reports loaded with the values it
// has, so that an offline start does not keep the saves waiting for a backend it cannot reach.
constexpr int kStartTriesBeforeKeptValues = 10;

// Runs `step` again each second until it completes without throwing; `failed()` after each failure.
template <class Step, class Failed>
Engine::Task<void> RetryEachSecond(Step step, const char* what, Failed failed) {
    while (true) {
        // Carries the message out of the handler, because C++ does not allow co_await inside a
        // catch block. An empty text after the try means the step succeeded.
        std::string failure;
        try {
            (void)co_await step();
        } catch (const std::exception& e) {
            failure = e.what();
        }
        if (failure.empty()) co_return;
        Engine::Debug::LogWarning(std::string("RemoteConfigManagerFirebase: ") + what + " failed, retrying: " + failure);
        co_await Engine::WaitForSeconds(kRetrySeconds);
        // Called after the wait, so a failure is counted one second after it happened, just before
        // the next try.
        failed();
    }
}

}  // namespace

// ReportStage sends these texts to analytics, so changing one changes the reported data.
const char* RemoteConfigManagerFirebase::StageName(RemoteConfigsStages stage) {
    switch (stage) {
        case RemoteConfigsStages::AwaitingDependencyFixes: return "AwaitingDependencyFixes";
        case RemoteConfigsStages::Fetching: return "Fetching";
        case RemoteConfigsStages::Activating: return "Activating";
        case RemoteConfigsStages::ConfigUpdateCompleted: return "ConfigUpdateCompleted";
    }
    return "";
}

const char* RemoteConfigManagerFirebase::ReasonName(Reasons reason) {
    switch (reason) {
        case Reasons::Loading: return "Loading";
        case Reasons::Timer: return "Timer";
        case Reasons::Pause: return "Pause";
        case Reasons::Forcibly: return "Forcibly";
    }
    return "";
}

bool RemoteConfigManagerFirebase::OverrideActive() const {
    return Engine::Application::isDevelopmentBuild() && _developmentRemoteConfig != nullptr;
}

void RemoteConfigManagerFirebase::Load() {
    Engine::Debug::Log(gameObject()->name + " Load", gameObject());
    LoadServiceConfig();
    // Started before LoadingTask, so that LoadComplete can see the override as Loading and wait
    // for it.
    if (OverrideActive()) _developmentRemoteConfig->LoadAllDevConfigs();
    StartCoroutine(LoadingTask(), "LoadingTask");
}

Engine::Task<void> RemoteConfigManagerFirebase::LoadingTask() {
    // Returns only when all stages have succeeded, however long that takes. LoadComplete may have
    // been called by StartTryFailed before then.
    co_await UpdateRemoteConfigAsync(Reasons::Loading);
    LoadComplete();
}

void RemoteConfigManagerFirebase::LoadComplete() {
    if (OverrideActive() && _developmentRemoteConfig->Status() == DevRemoteConfigLoadStatus::Loading) {
        // The override's values must be in before anyone reads them: finish once it has.
        _overrideDone = _developmentRemoteConfig->OnLoadComplete.Subscribe([this](DevRemoteConfigLoadStatus) {
            // The override stores its end status before raising this event, so the repeated call
            // gets past the Loading test, whether the download succeeded or failed.
            _overrideDone.Reset();
            LoadComplete();
        });
        return;
    }
    // LoadingTask and StartTryFailed can both get here during one start; a service that is already
    // loaded is not completed again.
    if (IsLoaded()) return;
    ServiceLoadingComplete();
    Engine::Debug::Log("FirebaseRemoteConfigManager LoadComplete");
    // Runs on its own and captures nothing from this object. The token is wanted for the log line
    // only, so a failure to get it is ignored.
    Engine::RunTask([]() -> Engine::Task<void> {
        try {
            std::string token = co_await Platform::FirebaseInstallations::GetTokenAsync(false);
            // The token itself stays out of the log.
            if (!token.empty()) Engine::Debug::Log("Firebase Installations token ");
        } catch (const std::exception&) {
        }
    }());
}

void RemoteConfigManagerFirebase::StartTryFailed() {
    // Only the start-up update may complete loading early; failures of timer, pause or requested
    // updates are not counted.
    if (_currentReason != Reasons::Loading || IsLoaded()) return;
    // Failures add up over the stages: four waits for dependencies, three failed fetches and three
    // failed activations make ten. Comparing for equality lets the tenth failure act and later
    // ones pass without repeating the warning.
    if (++_startFailures != kStartTriesBeforeKeptValues) return;
    Engine::Debug::LogWarning("RemoteConfigManagerFirebase: backend not reached in " +
                              std::to_string(kStartTriesBeforeKeptValues) +
                              " tries, loaded with the values of the last activation; still trying");
    LoadComplete();
}

std::string RemoteConfigManagerFirebase::GetValue(std::string_view key) {
    // An override value wins. A key without one, or a takeOnce key already read, falls through to
    // Firebase.
    if (OverrideActive())
        if (auto value = _developmentRemoteConfig->GetValue(key)) return *value;
    // Firebase is not asked before its dependencies are available. The empty text also stands for
    // an unknown key, so callers cannot tell the two apart.
    if (FirebaseDependencies::Status() != DependencyStatus::Available) return "";
    return Platform::FirebaseRemoteConfig::GetValue(key).value_or("");
}

void RemoteConfigManagerFirebase::StartUpdate(Reasons reason) {
    StartCoroutine(UpdateRemoteConfigAsync(reason), "UpdateRemoteConfigAsync");
}

void RemoteConfigManagerFirebase::UpdateRemoteConfig() {
    // A request made while an update is in its stages is ignored, because both would write the
    // same stage and reason.
    if (_currentStage == RemoteConfigsStages::ConfigUpdateCompleted) StartUpdate(Reasons::Forcibly);
}

void RemoteConfigManagerFirebase::OnApplicationPause(bool paused) {
    if (paused) return;
    // Config() is tested because the application can resume before any configuration is loaded.
    if (Config() && Config()->UpdateOnPause && _currentStage == RemoteConfigsStages::ConfigUpdateCompleted)
        StartUpdate(Reasons::Pause);
}

void RemoteConfigManagerFirebase::ReportStage(int counter) {
    const std::string stage = StageName(_currentStage);
    const std::string reason = ReasonName(_currentReason);
    Engine::Debug::Log("LoadingConfigs: stage: " + stage + " reason: " + reason +
                       " try count: " + std::to_string(counter));
    if (auto* analytics = ServiceLocator::Get<Analytics::IAnalyticsManager>(true))
        analytics->LoadingConfigs(stage, reason, counter);
}

void RemoteConfigManagerFirebase::SetAbMarker(int fromCache) {
    auto* analytics = ServiceLocator::Get<Analytics::IAnalyticsManager>(true);
    if (!analytics) return;
    analytics->SetGeneralParameterToAllEvents("pr_ab_marker", GetValue("ab_marker"));
    analytics->SetGeneralParameterToAllEvents("pr_ab_marker_from_cache", fromCache);
}

Engine::Task<void> RemoteConfigManagerFirebase::UpdateRemoteConfigAsync(Reasons reason) {
    // At start the marker is set twice: here from the values at hand, flagged 1 as cached, and
    // after activation from the new ones, flagged 0. Events sent in between carry the cached
    // marker.
    if (reason == Reasons::Loading) SetAbMarker(1);
    _currentStage = RemoteConfigsStages::AwaitingDependencyFixes;
    _currentReason = reason;
    while (FirebaseDependencies::Status() != DependencyStatus::Available) {
        co_await Engine::WaitForSeconds(kRetrySeconds);
        // Each wait counts as a failed start try, so missing dependencies also lead to loading
        // with the kept values.
        ++_waitFixDependencyCount;
        StartTryFailed();
    }
    ReportStage(_waitFixDependencyCount);

    _currentStage = RemoteConfigsStages::Fetching;
    co_await RetryEachSecond([] { return Platform::FirebaseRemoteConfig::FetchAsync(0); }, "fetch", [this] {
        ++_tryFetchCount;
        StartTryFailed();
    });
    ReportStage(_tryFetchCount);

    // Fetched values are not served until they are activated, so this stage has to succeed before
    // anything reads them as new.
    _currentStage = RemoteConfigsStages::Activating;
    co_await RetryEachSecond([] { return Platform::FirebaseRemoteConfig::ActivateAsync(); }, "activation", [this] {
        ++_tryActivationCount;
        StartTryFailed();
    });
    ReportStage(_tryActivationCount);

    if (reason == Reasons::Loading) SetAbMarker(0);
    // Read again before the interval is used, so the timer follows the configuration as it stands
    // after this update.
    LoadServiceConfig();
    // Set before the subscribers are called, so one that asks for another update is not turned
    // away. An interval of 0 or less starts no timer.
    _currentStage = RemoteConfigsStages::ConfigUpdateCompleted;
    if (Config()->ReUpdateInterval > 0) {
        // One timer at a time: a newer completion restarts it instead of adding another.
        _timer.Stop();
        _timer = StartCoroutine(ReUpdateTimer(Config()->ReUpdateInterval), "ReUpdateTimer");
    }
    // In a normal start this comes before LoadComplete. After an early completion, it is what
    // brings the fresh values to components already running on the kept ones.
    _configUpdated.Invoke();
}

Engine::Task<void> RemoteConfigManagerFirebase::ReUpdateTimer(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    // Does nothing if another update is under way when the time is up; that update sets the timer
    // again on completion.
    if (_currentStage == RemoteConfigsStages::ConfigUpdateCompleted) StartUpdate(Reasons::Timer);
}

}  // namespace Tavrick::FirebaseSDK
