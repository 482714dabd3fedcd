#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/Task.h"
#include "framework/services/Service.h"
#include "ui/iconsfly/IIconsFlyService.h"
#include "ui/iconsfly/IconsFly.h"

namespace Engine {
class Canvas;
class Transform;
}  // namespace Engine

namespace Tavrick::UI::IconsFly {

/// Keeps a queue of flight jobs and one worker that starts them in order, each when its start
/// condition allows, and reports when a batch begins and when all of it has ended.
class IconsFlyService : public Service, public IIconsFlyService {
    TAVRICK_SERVICE_BIND(IIconsFlyService)

public:
    Engine::Event<>& IconsStartedFlyingEvent() override { return _iconsStartedFlyingEvent; }
    Engine::Event<>& IconsFinishedFlyingEvent() override { return _iconsFinishedFlyingEvent; }
    Engine::Vector3 GetDefaultTargetPosition() override;
    void FlyIcon(std::shared_ptr<FlightControllerBase> controller) override;
    Engine::Vector2 GetRealRectPosition(Engine::Vector3 worldPosition, Engine::RectTransform* parent) override;

    bool IsWorking() const { return _workTask.IsRunning(); }

    /// The template copied for every flying icon (an `IconContainer` on its root).
    Engine::Ref<Engine::Prefab> iconContainerTemplate;
    /// The template of a job's own container, made under its `CustomContainerParent`.
    Engine::Ref<Engine::Prefab> iconContainerParentTemplate;
    Engine::Ref<Engine::Transform> defaultTargetTransform;
    Engine::Ref<Engine::RectTransform> iconContainerParent;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Task<void> FlyingTrafficControl();
    Engine::Task<void> RunJob(std::shared_ptr<FlightControllerBase> job, FlightControllerBase::ContainerFactory factory);
    Engine::Task<void> DestroyWhenDone(std::shared_ptr<FlightControllerBase> job, Engine::Ref<Engine::GameObject> container);
    IconContainer* GetContainer(Engine::Transform* parent);
    bool AllComplete() const;
    /// Ends the batch at once: every job in flight or queued completes as failed, the
    /// containers go and the worker stops.
    void EndAllJobs();

    Engine::Event<> _iconsStartedFlyingEvent;
    Engine::Event<> _iconsFinishedFlyingEvent;
    std::deque<std::shared_ptr<FlightControllerBase>> _flyTaskDataQueue;
    std::vector<std::shared_ptr<FlightControllerBase>> _flightsInProgress;
    /// The containers made for jobs with their own parent, destroyed when their job is done.
    std::vector<Engine::Ref<Engine::GameObject>> _customContainers;
    Engine::RoutineHandle _workTask;
    Engine::Ref<Engine::Canvas> _containerCanvas;
    Engine::Subscription _sceneChanged;
};

}  // namespace Tavrick::UI::IconsFly
