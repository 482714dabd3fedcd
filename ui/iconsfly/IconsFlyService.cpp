/*
 * Runs queued icon flights in order through a single worker coroutine. FlyIcon queues a job and
 * starts the worker if none is running; the worker moves each job from the queue to the in-flight
 * list, starts RunJob for it and waits until the next may start or the batch is done. RunJob
 * completes a job even when its flight throws, because the waiting loops look at IsComplete.
 * Disabling or destroying the service goes through EndAllJobs, which completes the remaining jobs
 * and clears the containers.
 */
#include "ui/iconsfly/IconsFlyService.h"

#include <algorithm>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/extensions/EngineExtensions.h"

namespace Tavrick::UI::IconsFly {

void IconsFlyService::OnEnable() {
    Service::OnEnable();
    // The handler holds a Ref instead of a raw `this`, so a scene change that arrives after the
    // service is gone finds null and does nothing.
    Engine::Ref<IconsFlyService> self = this;
    _sceneChanged = Engine::SceneManager::activeSceneChanged().Subscribe([self](Engine::Scene, Engine::Scene) {
        auto* me = self.Get();
        if (!me) return;
        me->_containerCanvas = me->GetComponent<Engine::Canvas>();
        if (auto* canvas = me->_containerCanvas.Get()) canvas->worldCamera = Engine::Camera::main();
    });
}

void IconsFlyService::OnDisable() {
    _sceneChanged.Reset();
    EndAllJobs();
}

// Once OnDisable has run, the handle and the lists are empty, so `working` is false here and the
// finished event is not raised twice.
void IconsFlyService::OnDestroy() { EndAllJobs(); }

void IconsFlyService::EndAllJobs() {
    // The routines of the jobs stop with the service: their jobs would never complete, and
    // whoever waits for them (the counter, a restarted worker) would wait for ever.
    const bool working = _workTask.IsRunning() || !_flightsInProgress.empty() || !_flyTaskDataQueue.empty();
    _workTask.Stop();
    _workTask = {};
    // The jobs move to a local list before any callback runs: a finish callback that calls FlyIcon
    // then changes the members, not the vector being walked.
    std::vector<std::shared_ptr<FlightControllerBase>> jobs = std::move(_flightsInProgress);
    _flightsInProgress.clear();
    for (auto& job : _flyTaskDataQueue) jobs.push_back(std::move(job));
    _flyTaskDataQueue.clear();
    std::vector<Engine::Ref<Engine::GameObject>> containers = std::move(_customContainers);
    _customContainers.clear();
    for (const auto& job : jobs) {
        // Guarded per job, so one throwing callback does not leave the jobs after it incomplete.
        try {
            job->CompleteFailed();
        } catch (const std::exception& e) {
            Engine::Debug::LogError(std::string("IconsFlyService: a finish callback failed: ") + e.what(), this);
        }
    }
    for (const auto& container : containers)
        if (auto* go = container.Get()) Engine::Destroy(go);
    if (auto* parent = iconContainerParent.Get()) EngineExtensions::DestroyChildren(parent);
    if (working) _iconsFinishedFlyingEvent.Invoke();
}

Engine::Vector3 IconsFlyService::GetDefaultTargetPosition() {
    return defaultTargetTransform ? defaultTargetTransform->position() : Engine::Vector3{};
}

// Goes from world to screen to the local coordinates of `parent`, or of `iconContainerParent` when
// `parent` is null. Without a main camera the screen point stays (0, 0); without a rectangle the
// result is the zero vector.
Engine::Vector2 IconsFlyService::GetRealRectPosition(Engine::Vector3 worldPosition, Engine::RectTransform* parent) {
    Engine::Camera* camera = Engine::Camera::main();
    Engine::Vector2 screen{};
    if (camera) {
        Engine::Vector3 s = camera->WorldToScreenPoint(worldPosition);
        screen = {s.x, s.y};
    }
    Engine::RectTransform* rect = parent ? parent : iconContainerParent.Get();
    Engine::Vector2 local{};
    if (rect) Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, camera, local);
    return local;
}

void IconsFlyService::FlyIcon(std::shared_ptr<FlightControllerBase> controller) {
    if (!controller) return;
    // Queued before the worker starts, because the worker's loop ends on an empty queue. A worker
    // already running notices the job in its wait loops.
    _flyTaskDataQueue.push_back(std::move(controller));
    if (_workTask.IsRunning()) return;
    _workTask = StartCoroutine(FlyingTrafficControl(), "FlyingTrafficControl");
}

IconContainer* IconsFlyService::GetContainer(Engine::Transform* parent) {
    if (!iconContainerTemplate) return nullptr;
    Engine::GameObject* go = Engine::Instantiate(*iconContainerTemplate, Engine::Vector3{}, Engine::Quaternion::identity(),
                                                 parent);
    return go ? go->GetComponent<IconContainer>() : nullptr;
}

bool IconsFlyService::AllComplete() const {
    return std::all_of(_flightsInProgress.begin(), _flightsInProgress.end(),
                       [](const auto& job) { return job->IsComplete(); });
}

// Takes the job by value: the coroutine frame then shares ownership and keeps it alive across the
// wait.
Engine::Task<void> IconsFlyService::RunJob(std::shared_ptr<FlightControllerBase> job,
                                           FlightControllerBase::ContainerFactory factory) {
    try {
        // A named awaiter: g++ 12 mishandles temporaries of a co_await in a frame destroyed while
        // waiting, and this frame goes when the service is disabled mid-flight.
        auto flight = job->Play(std::move(factory));
        co_await flight;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("IconsFlyService: a flight failed: ") + e.what(), this);
    }
    // A flight that ended early still completes, so nothing waits for it for ever.
    job->CompleteFailed();
}

Engine::Task<void> IconsFlyService::DestroyWhenDone(std::shared_ptr<FlightControllerBase> job,
                                                    Engine::Ref<Engine::GameObject> container) {
    // A named awaiter (see RunJob): the waiting condition holds the job.
    auto done = Engine::WaitUntil([job] { return job->IsComplete(); });
    co_await done;
    if (auto* go = container.Get()) Engine::Destroy(go);
    std::erase_if(_customContainers, [](const Engine::Ref<Engine::GameObject>& c) { return !c; });
}

Engine::Task<void> IconsFlyService::FlyingTrafficControl() {
    _iconsStartedFlyingEvent.Invoke();
    while (!_flyTaskDataQueue.empty()) {
        std::shared_ptr<FlightControllerBase> job = _flyTaskDataQueue.front();
        _flyTaskDataQueue.pop_front();
        Engine::Ref<Engine::GameObject> custom;
        if (auto* parent = job->CustomContainerParent.Get(); parent && iconContainerParentTemplate)
            custom = Engine::Instantiate(*iconContainerParentTemplate, parent);
        Engine::Transform* containerParent = custom ? custom->transform() : iconContainerParent.Get();
        Engine::Ref<IconsFlyService> self = this;
        Engine::Ref<Engine::Transform> parentRef = containerParent;
        // The job may ask for containers long after this loop has moved on, so the factory holds
        // Refs and returns null once the service is gone.
        FlightControllerBase::ContainerFactory factory = [self, parentRef]() -> IconContainer* {
            auto* me = self.Get();
            return me ? me->GetContainer(parentRef.Get()) : nullptr;
        };
        // Listed before its routine starts, and kept after completing until the batch ends, so
        // start conditions see the jobs in start order with the latest at the back.
        _flightsInProgress.push_back(job);
        StartCoroutine(RunJob(job, std::move(factory)), "FlightJob");
        if (custom) {
            _customContainers.push_back(custom);
            StartCoroutine(DestroyWhenDone(job, custom), "DestroyCustomContainer");
        }
        // With more jobs queued, at least one frame passes between starts: three jobs that need no
        // waiting start on three successive frames. With none queued, the worker stays alive until
        // every flight completes, so a job added meanwhile joins this batch without a second
        // started event.
        if (!_flyTaskDataQueue.empty()) {
            do {
                co_await Engine::NextFrame();
            } while (!_flyTaskDataQueue.empty() && !_flyTaskDataQueue.front()->TriggerCondition->CanPlay(_flightsInProgress));
        } else {
            while (_flyTaskDataQueue.empty() && !AllComplete()) co_await Engine::NextFrame();
        }
    }
    _flightsInProgress.clear();
    if (auto* parent = iconContainerParent.Get()) EngineExtensions::DestroyChildren(parent);
    _iconsFinishedFlyingEvent.Invoke();
    _workTask = {};
}

}  // namespace Tavrick::UI::IconsFly
