/*
 * Connects the world camera and the mask templates of a tutorial. The camera component registers
 * with the mediator, and the mask asks the mediator for it every frame while placing its highlight
 * frames. A mask does nothing until `Activate` has stored a step, and shows no frame until a
 * target has been added.
 */
#include "content/tutorial/TutorialComponents.h"

#include "content/tutorial/TutorialMediator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Tutorial::Components {

void TutorialCamera::Awake() {
    if (!camera) camera = GetComponent<Engine::Camera>();
}

// `TutorialManager` binds the mediator in its `Awake`, so the lookup waits for `Start`. Without a
// mediator the camera stays unregistered, with no later attempt.
void TutorialCamera::Start() {
    if (auto* mediator = ServiceLocator::Get<ITutorialMediator>(true)) mediator->SetWorldCamera(this);
}

// Unregisters only itself: if camera B registered before camera A is destroyed, B stays in place.
void TutorialCamera::OnDestroy() {
    auto* mediator = ServiceLocator::Get<ITutorialMediator>(true);
    if (mediator && mediator->WorldCamera() == this) mediator->SetWorldCamera(nullptr);
}

void TutorialMask::Awake() {
    if (_arrow) {
        _arrow->gameObject()->SetActive(false);
        // The position laid out in the template serves as the arrow's offset from a frame, so it
        // must be read before `LateUpdate` first moves the arrow.
        _cacheArrowPos = _arrow->anchoredPosition();
    }
    _tutorialMediator = ServiceLocator::Get<ITutorialMediator>(true);
}

void TutorialMask::Start() {
    _canvas = GetComponent<Engine::Canvas>();
    _canvasRectransform = GetComponent<Engine::RectTransform>();
    for (auto& frame : _customTargets)
        if (frame) frame->gameObject()->SetActive(false);
}

void TutorialMask::Activate(const Data::TutorialStepData& step) {
    _stepData = step;
    if (_background) {
        Engine::Color c = _background->color();
        c.a = step.maskAlpha();
        _background->SetColor(c);
    }
    _isActivated = true;
}

void TutorialMask::AddTargetToSnap(Engine::Transform* target) {
    if (target) _triggersToSnap.push_back(target);
}

// A registered camera comes first and is remembered; once none is registered the remembered one
// stays in use, and the main camera is asked for only when nothing is remembered.
Engine::Camera* TutorialMask::ChooseCamera() {
    TutorialCamera* registered = _tutorialMediator ? _tutorialMediator->WorldCamera() : nullptr;
    if (registered && registered->camera) _worldCamera = registered->camera;
    else if (!_worldCamera) _worldCamera = Engine::Camera::main();
    return _worldCamera.Get();
}

void TutorialMask::LateUpdate() {
    if (!_isActivated || _customTargets.empty() || !_customTargets.front()) return;
    if (_background) _background->raycastTarget = false;
    Engine::Camera* camera = ChooseCamera();
    Engine::Camera* canvasCamera = _canvas ? _canvas->eventCamera() : nullptr;
    for (const auto& target : _triggersToSnap) {
        if (!target) continue;
        // Targets and frames pair up by object name, with the first frame as the fallback. Two
        // targets without a frame of their own both move that one, and the later target decides
        // where it ends.
        Engine::RectTransform* frame = _customTargets.front().Get();
        for (const auto& candidate : _customTargets)
            if (candidate && candidate->gameObject()->name == target->gameObject()->name) {
                frame = candidate.Get();
                break;
            }
        Engine::Vector2 screen = Engine::RectTransformUtility::WorldToScreenPoint(camera, target->position());
        Engine::Vector2 local;
        if (_canvasRectransform &&
            Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(_canvasRectransform.Get(), screen,
                                                                             canvasCamera, local))
            frame->SetAnchoredPosition(local);
        if (_arrow) {
            // With a frame at (100, 50) and a cached offset of (0, 80) the arrow goes to (100,
            // 130). There is one arrow, so with several targets it ends at the last.
            Engine::Vector2 at = frame->anchoredPosition() + _cacheArrowPos;
            _arrow->SetLocalPosition({at.x, at.y, 0.0f});
            if (_stepData) _arrow->gameObject()->SetActive(_stepData->showArrow());
        }
        frame->gameObject()->SetActive(true);
    }
}

}  // namespace Tavrick::Tutorial::Components
