#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "framework/services/InjectService.h"

namespace Tavrick {

namespace Analytics {
class IAnalyticsManager;
}
class Service;

/// Brings the process-wide services of the first scene up. Its direct children carry the
/// services: it binds them, fills their injected fields, activates the children and loads
/// their services in child order, in chunks closed by `LoaderWait` markers. Only the first
/// loader of a process runs; it lives across scenes, bound under its own class.
class Loader : public Engine::Behaviour, public Injectable {
public:
    /// Raised after each chunk: (chunks loaded so far, from 1; number of markers).
    Engine::Event<int, int> ChunkLoadedEvent;

    /// Load build index 1 after the last chunk of the first scene.
    bool _nextSceneAutoLoad = true;
    /// Before that, wait while an advertisement is on screen.
    bool _autoLoadWaitsForAdsToEnd = false;
    /// Report every chunk to analytics.
    bool sendStepAnalyticEvents = false;

    /// True when every service under the loader has loaded (cached once true). Otherwise
    /// `notLoadedService` names the object of the first service, in hierarchy order, that has not.
    bool CheckAllServicesLoaded(std::string& notLoadedService);
    /// Seconds since the loader woke (stops at the end of loading).
    float GetCurrentLoadingTime() const;
    /// Whether the loading routine has run to its end.
    bool IsLoadingComplete() const { return _loadingComplete; }

    /// A loader has started in this process.
    static bool LoaderInstantiated() { return _loaderInstantiated; }
    /// Forgets that a loader ran. Test fixtures call it in SetUp.
    static void ResetForTests() { _loaderInstantiated = false; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Task<void> LoadServices();

    Engine::Ref<Analytics::IAnalyticsManager> _analyticsManager;
    double _stopwatchStart = 0;
    double _stopwatchStop = -1;
    bool _loadingStartTracked = false;
    std::vector<Engine::Ref<Engine::GameObject>> _loadedObjects;
    std::vector<Engine::Ref<Service>> _allServices;
    bool _allServicesLoaded = false;
    bool _owner = false;  // this loader won the process-wide slot
    bool _routineStarted = false;
    bool _loadingComplete = false;
    static inline bool _loaderInstantiated = false;
};

}  // namespace Tavrick
