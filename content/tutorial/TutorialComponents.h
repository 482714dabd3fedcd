#pragma once

#include <optional>
#include <vector>

#include "content/tutorial/TutorialData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {
class Camera;
class Canvas;
class Image;
class RectTransform;
}  // namespace Engine

namespace Tavrick::Tutorial {
class ITutorialMediator;
}

namespace Tavrick::Tutorial::Components {

/// Which camera shows the world to the tutorial masks; registers itself with the mediator.
class TutorialCamera : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Camera> camera;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

/// Which mask a template is: binders hand their targets only to the mask of their entry.
struct TutorialMaskData {
    std::string maskId;
};

/// The root of a mask template (a UI canvas): dims the screen and moves its highlight frames
/// and arrow over the step's targets, every frame once activated.
class TutorialMask : public Engine::Behaviour {
public:
    Engine::Ref<Engine::RectTransform> _arrow;
    Engine::Ref<Engine::Image> _background;
    std::vector<Engine::Ref<Engine::RectTransform>> _customTargets;
    TutorialMaskData maskData;

    void Activate(const Data::TutorialStepData& step);
    void AddTargetToSnap(Engine::Transform* target);

    const std::vector<Engine::Ref<Engine::Transform>>& Targets() const { return _triggersToSnap; }
    bool IsActivated() const { return _isActivated; }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override { _triggersToSnap.clear(); }

private:
    Engine::Camera* ChooseCamera();

    ITutorialMediator* _tutorialMediator = nullptr;
    std::vector<Engine::Ref<Engine::Transform>> _triggersToSnap;
    Engine::Ref<Engine::Camera> _worldCamera;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::RectTransform> _canvasRectransform;
    bool _isActivated = false;
    Engine::Vector2 _cacheArrowPos;
    std::optional<Data::TutorialStepData> _stepData;
};

}  // namespace Tavrick::Tutorial::Components
