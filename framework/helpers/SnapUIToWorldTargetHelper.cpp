/*
 * Converts a world position to screen space and then to a local point of the canvas rectangle,
 * which becomes the anchored position. Start does this once; a target that moves later needs
 * another call to SetUIToTarget.
 */
#include "framework/helpers/SnapUIToWorldTargetHelper.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Tavrick::Helpers {

void SnapUIToWorldTargetHelper::Start() {
    SetUIToTarget();
}

void SnapUIToWorldTargetHelper::SetUIToTarget() {
    if (!_target || !_uiCanvas) return;
    if (!_rectTransform) _rectTransform = GetComponent<Engine::RectTransform>();
    Engine::Camera* camera = _worldCamera ? _worldCamera : Engine::Camera::main();
    if (!_rectTransform || !camera) return;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(_target->position());
    Engine::Vector2 local;
    // The canvas's own camera goes in here, not the one that projected the target; a failed
    // conversion leaves the rectangle where it was.
    if (Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(_uiCanvas->rectTransform(), screen,
                                                                         _uiCanvas->worldCamera.Get(), local))
        _rectTransform->SetAnchoredPosition(local);
}

}  // namespace Tavrick::Helpers
