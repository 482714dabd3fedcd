#pragma once

#include <optional>

#include "content/tutorial/TutorialData.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Tavrick::Tutorial {

namespace Components {
class TutorialCamera;
class TutorialMask;
}  // namespace Components

/// The hub between the tutorial service and its scene parts, so neither knows the other's
/// objects.
class ITutorialMediator {
public:
    virtual ~ITutorialMediator() = default;
    virtual Engine::Event<>& OnMaskCreated() = 0;
    virtual Engine::Event<>& OnStepChanged() = 0;
    virtual const std::optional<Data::TutorialCurrentSnapData>& CurrentSnapData() const = 0;
    virtual Components::TutorialMask* CurrentMask() const = 0;
    /// The running step's action happened: the service moves on.
    virtual void Trigger() = 0;
    /// A binder matched the running step: the service builds the step's mask.
    virtual void TriggerActivated() = 0;
    virtual bool AllTutorialsComplete() const = 0;
    virtual Components::TutorialCamera* WorldCamera() const = 0;
    virtual void SetWorldCamera(Components::TutorialCamera* camera) = 0;
};

/// The mediator is an engine object so the service locator can hold it by handle.
class TutorialMediator : public Engine::Object, public ITutorialMediator {
public:
    Engine::Event<>& OnMaskCreated() override { return _onMaskCreated; }
    Engine::Event<>& OnStepChanged() override { return _onStepChanged; }
    Engine::Event<>& OnTrigger() { return _onTrigger; }
    Engine::Event<>& OnBinderActivated() { return _onBinderActivated; }

    const std::optional<Data::TutorialCurrentSnapData>& CurrentSnapData() const override { return _selectedSnapData; }
    /// Stores the step; a set value, or clearing a set one, raises `OnStepChanged`.
    void SetCurrentSnapData(std::optional<Data::TutorialCurrentSnapData> data);
    Components::TutorialMask* CurrentMask() const override;
    /// Stores the mask; a set mask raises `OnMaskCreated`.
    void SetCurrentMask(Components::TutorialMask* mask, bool raise = true);

    void Trigger() override { _onTrigger.Invoke(); }
    void TriggerActivated() override { _onBinderActivated.Invoke(); }
    bool AllTutorialsComplete() const override { return _allTutorialsComplete; }
    void SetAllTutorialsComplete(bool value) { _allTutorialsComplete = value; }
    Components::TutorialCamera* WorldCamera() const override;
    void SetWorldCamera(Components::TutorialCamera* camera) override;

private:
    Engine::Event<> _onMaskCreated;
    Engine::Event<> _onTrigger;
    Engine::Event<> _onBinderActivated;
    Engine::Event<> _onStepChanged;
    Engine::Ref<Engine::Object> _worldCamera;
    std::optional<Data::TutorialCurrentSnapData> _selectedSnapData;
    Engine::Ref<Engine::Object> _currentMask;
    bool _allTutorialsComplete = false;
};

}  // namespace Tavrick::Tutorial
