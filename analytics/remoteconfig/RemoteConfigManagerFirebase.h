#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "framework/contracts/IRemoteConfigManager.h"
#include "framework/services/ServiceConfig.h"
#include "framework/services/ServiceWithConfig.h"

namespace Tavrick::FirebaseSDK {

class DevelopmentRemoteConfigManager;

/// The configuration asset of `RemoteConfigManagerFirebase`.
class RemoteConfigManagerFirebaseConfig : public ServiceConfig {
public:
    /// Update again when the application resumes.
    bool UpdateOnPause = false;
    /// Seconds of game time after each completed update before the next one; 0 or less: none.
    float ReUpdateInterval = -1;
    TAVRICK_ASSET_RECORD(ServiceConfig, UpdateOnPause, ReUpdateInterval)
};

/// The remote configuration: fetches and activates the backend's values at start-up (and on a
/// timer, on resume and when asked), reports each stage to analytics, sets the A/B marker of
/// every analytics event, and hands the values out by key. It reports loaded after its first
/// update has completed, or after ten failed tries of it with the values it has (those of the
/// last activation), the update going on.
class RemoteConfigManagerFirebase : public ServiceWithConfigOf<RemoteConfigManagerFirebaseConfig>,
                                    public IRemoteConfigManager {
    TAVRICK_SERVICE_BIND(IRemoteConfigManager)

public:
    enum class RemoteConfigsStages { AwaitingDependencyFixes = 0, Fetching = 1, Activating = 2, ConfigUpdateCompleted = 3 };
    enum class Reasons { Loading = 0, Timer = 1, Pause = 2, Forcibly = 3 };

    /// The development override (scene data); used in development builds only.
    DevelopmentRemoteConfigManager* _developmentRemoteConfig = nullptr;

    void Load() override;
    Engine::Event<>& ConfigUpdated() override { return _configUpdated; }
    std::string GetValue(std::string_view key) override;
    void UpdateRemoteConfig() override;

    RemoteConfigsStages CurrentStage() const { return _currentStage; }
    Reasons CurrentReason() const { return _currentReason; }
    int WaitFixDependencyCount() const { return _waitFixDependencyCount; }
    int TryFetchCount() const { return _tryFetchCount; }
    int TryActivationCount() const { return _tryActivationCount; }

    static const char* StageName(RemoteConfigsStages stage);
    static const char* ReasonName(Reasons reason);

protected:
    void OnApplicationPause(bool paused) override;

private:
    Engine::Task<void> LoadingTask();
    Engine::Task<void> UpdateRemoteConfigAsync(Reasons reason);
    Engine::Task<void> ReUpdateTimer(float seconds);
    void StartUpdate(Reasons reason);
    void ReportStage(int counter);
    void SetAbMarker(int fromCache);
    void LoadComplete();
    void StartTryFailed();
    bool OverrideActive() const;

    Engine::Event<> _configUpdated;
    RemoteConfigsStages _currentStage = RemoteConfigsStages::AwaitingDependencyFixes;
    Reasons _currentReason = Reasons::Loading;
    int _waitFixDependencyCount = 0;
    int _tryFetchCount = 0;
    int _tryActivationCount = 0;
    int _startFailures = 0;
    Engine::RoutineHandle _timer;
    Engine::Subscription _overrideDone;
};

}  // namespace Tavrick::FirebaseSDK
