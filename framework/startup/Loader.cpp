/*
 * Starts the services on the loader's child objects, chunk by chunk, and then moves on to the game
 * scene. Awake collects, binds, resolves and activates the children in that order; OnEnable starts
 * the one coroutine that calls Load on their services and waits at each marker until they report
 * loaded or time runs out. Children and services are held through references that are checked
 * before use, since they may be destroyed while the routine is suspended. CheckAllServicesLoaded
 * asks the services themselves, so it still names one that a chunk gave up on.
 */
#include "framework/startup/Loader.h"

#include <charconv>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "framework/contracts/IAdsManager.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/services/Service.h"
#include "framework/services/ServiceLocator.h"
#include "framework/startup/LoaderWait.h"

namespace Tavrick {

namespace {

std::string FloatText(float value) {
    char buf[32];
    // to_chars writes no terminating zero, so the string ends at res.ptr; 1.5f gives "1.5".
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

// Whole seconds, halves to the even neighbour.
int RoundSeconds(float seconds) {
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(seconds));
}

}  // namespace

void Loader::Awake() {
    // A first scene loaded again brings a second loader: it must not take the binding from
    // the one that owns the services, whose completeness check the save service relies on.
    if (_loaderInstantiated) {
        Engine::Debug::Log("Loader: already instantiated, deactivating the second one", this);
        gameObject()->SetActive(false);
        return;
    }
    ServiceLocator::Bind<Loader>(this);
    Engine::Debug::Log("Loader: Awake and self binded", this);

    // The static flag shuts out later loaders in the process; _owner tells OnEnable that this
    // instance is the one to run.
    _loaderInstantiated = true;
    _owner = true;
    Engine::DontDestroyOnLoad(gameObject());
    _stopwatchStart = Engine::Time::realtimeSinceStartup;

    Engine::Debug::Log("Loader: Find all loaded objects", this);
    // Fixes the load order; children added to the loader later are not loaded by it.
    for (const auto& child : gameObject()->Children()) _loadedObjects.emplace_back(child.get());
    for (Service* service : gameObject()->GetComponentsInChildren<Service>(true))
        _allServices.emplace_back(service);

    Engine::Debug::Log("Loader: Mark all services as loaded by loader", this);
    for (auto& child : _loadedObjects)
        if (child)
            for (Service* service : child->GetComponents<Service>()) service->MarkAsLoadedByLoader();

    Engine::Debug::Log("Loader: Bind all services", this);
    // Binding is a pass of its own ahead of resolving, so a service can be injected with one from
    // a later child. Activation comes last, so services wake after their fields were resolved.
    for (auto& child : _loadedObjects)
        if (child) ServiceLocator::BindServicesFromObject(child.Get());

    Engine::Debug::Log("Loader: Resolve all services", this);
    for (auto& child : _loadedObjects)
        if (child) ServiceLocator::ResolveServicesInObject(child.Get(), false);

    Engine::Debug::Log("Loader: Activate all objects", this);
    for (auto& child : _loadedObjects)
        if (child) child->SetActive(true);
}

void Loader::OnEnable() {
    // The routine starts here rather than in Awake, where the engine does not run routines
    // yet; it is the same activation, so the first chunk's loads still happen on wake.
    if (!_owner || _routineStarted) return;
    // Never reset, so disabling and enabling the loader again does not load the services twice.
    _routineStarted = true;
    StartCoroutine(LoadServices(), "LoadServices");
}

float Loader::GetCurrentLoadingTime() const {
    double end = _stopwatchStop >= 0 ? _stopwatchStop : Engine::Time::realtimeSinceStartup;
    return static_cast<float>(end - _stopwatchStart);
}

bool Loader::CheckAllServicesLoaded(std::string& notLoadedService) {
    notLoadedService.clear();
    if (_allServicesLoaded) return true;
    for (auto& service : _allServices) {
        Service* s = service.Get();
        if (!s) continue;  // destroyed with its object: it can never report
        if (!s->IsLoaded()) {
            notLoadedService = s->gameObject()->name;
            return false;
        }
    }
    _allServicesLoaded = true;
    return true;
}

Engine::Task<void> Loader::LoadServices() {
    Engine::Debug::Log("Loader: LoadServices", this);
    // Read once up front, as the active scene can change while the routine is suspended.
    const bool firstScene = Engine::SceneManager::GetActiveScene().buildIndex() == 0;
    if (firstScene) {
        _analyticsManager = ServiceLocator::Get<Analytics::IAnalyticsManager>(true);
        if (_analyticsManager && !_loadingStartTracked) {
            _analyticsManager->LoadingStart();
            _loadingStartTracked = true;
        }
    }

    int chunksCount = 0;
    for (auto& child : _loadedObjects)
        if (child && child->GetComponent<LoaderWait>()) ++chunksCount;

    size_t loadStartCount = 0;
    int loadedChunksCount = 0;
    while (loadStartCount < _loadedObjects.size()) {
        std::vector<Engine::Ref<Service>> pending;
        bool waiting = false;
        float limit = 0;
        while (loadStartCount < _loadedObjects.size()) {
            Engine::GameObject* child = _loadedObjects[loadStartCount].Get();
            ++loadStartCount;
            if (!child) continue;
            // A marker ends the chunk at once, so a service on the same object is not loaded.
            // Children after the last marker form a final chunk that is started but not waited
            // for, since waiting stays false.
            if (LoaderWait* marker = child->GetComponent<LoaderWait>()) {
                limit = marker->GetTimelimit();
                waiting = true;
                break;
            }
            for (Service* service : child->GetComponents<Service>()) {
                Engine::Debug::Log("Loader object " + child->name + " load started", this);
                // Taken before Load, so that if Load destroys the service, the reference reads as
                // null and the wait below drops it.
                Engine::Ref<Service> ref(service);
                service->Load();
                pending.push_back(ref);
            }
        }

        if (waiting) {
            bool runOut = false;
            while (!pending.empty() && !runOut) {
                // Runs backwards so that erasing an entry does not shift those still to be looked
                // at.
                for (size_t i = pending.size(); i-- > 0;) {
                    Service* s = pending[i].Get();
                    if (!s) {
                        pending.erase(pending.begin() + static_cast<long>(i));
                    } else if (s->IsLoaded()) {
                        Engine::Debug::Log("Loader object " + s->gameObject()->name + " load completed " +
                                               FloatText(GetCurrentLoadingTime()),
                                           this);
                        pending.erase(pending.begin() + static_cast<long>(i));
                    }
                }
                if (limit > 0) {
                    // Unscaled time keeps the limit running when the time scale is zero. A limit
                    // of 6 at 0.02 s a frame runs out after about 300 frames; one that starts at
                    // zero never gets here, and the wait lasts until every service has loaded or
                    // is gone.
                    limit -= Engine::Time::unscaledDeltaTime;
                    if (limit <= 0) {
                        Engine::Debug::LogWarning(
                            "Loader wait limit, go to next chunk without wait loading completed!", this);
                        runOut = true;
                    }
                }
                co_await Engine::NextFrame();
            }
        }

        // Steps count from 0 and the event from 1: the first chunk gives LoadingStep 0 and then
        // Invoke 1.
        if (sendStepAnalyticEvents && _analyticsManager)
            _analyticsManager->LoadingStep(loadedChunksCount, RoundSeconds(GetCurrentLoadingTime()));
        ++loadedChunksCount;
        Engine::Debug::Log("Loader next chunk loaded " + FloatText(GetCurrentLoadingTime()), this);
        ChunkLoadedEvent.Invoke(loadedChunksCount, chunksCount);
        co_await Engine::NextFrame();
    }

    if (firstScene) {
        if (_nextSceneAutoLoad) {
            Engine::Ref<Ads::IAdsManager> ads = ServiceLocator::Get<Ads::IAdsManager>();
            if (ads && _autoLoadWaitsForAdsToEnd)
                while (ads && ads->IsAdsShowedNow()) co_await Engine::NextFrame();
            Engine::Debug::Log("Loader load next scene", this);
            Engine::SceneManager::LoadSceneAsync(1, Engine::LoadSceneMode::Single);
        }
        Engine::Debug::Log("Loader track analytics about loading", this);
        // Stopping the clock here makes LoadingEnd and the last log line use the same time, which
        // includes any wait for an advertisement.
        _stopwatchStop = Engine::Time::realtimeSinceStartup;
        if (_analyticsManager) _analyticsManager->LoadingEnd(RoundSeconds(GetCurrentLoadingTime()));
    }
    _loadingComplete = true;
    Engine::Debug::Log("Loader loading completed in " + FloatText(GetCurrentLoadingTime()) + " sec", this);
}

}  // namespace Tavrick
