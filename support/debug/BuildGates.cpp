/*
 * Answers whether developer objects show and whether the primary pointer changed in this frame,
 * and applies build checks to objects. The components act once, in Awake or Start, and do not
 * watch for later changes.
 */
#include "support/debug/BuildGates.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace Tavrick::Debuging {

bool IsDebugBuild() { return Engine::Application::isDevelopmentBuild() || Engine::Application::isEditor(); }

bool PrimaryPointerPressed() {
    if (Engine::Input::GetMouseButtonDown(0)) return true;
    return Engine::Input::touchCount() > 0 && Engine::Input::touches().front().phase == Engine::TouchPhase::Began;
}

bool PrimaryPointerReleased() {
    if (Engine::Input::GetMouseButtonUp(0)) return true;
    // The list must hold a touch before its front is read. Only that first touch is examined, and
    // a cancelled one counts as released too.
    if (Engine::Input::touchCount() == 0) return false;
    const Engine::TouchPhase phase = Engine::Input::touches().front().phase;
    return phase == Engine::TouchPhase::Ended || phase == Engine::TouchPhase::Canceled;
}

void EnableInDebugBuild::Awake() { gameObject()->SetActive(IsDebugBuild()); }

void ActiveOnlyInEditor::Start() { gameObject()->SetActive(Engine::Application::isEditor()); }

void ActiveOnlyInEditorList::Start() {
    for (const auto& renderer : _hiddenRenderers)
        if (Engine::Renderer* r = renderer.Get()) r->SetEnabled(false);
    for (const auto& behaviour : _hiddenBehaviors)
        if (Engine::Behaviour* b = behaviour.Get()) b->SetEnabled(false);
}

}  // namespace Tavrick::Debuging
