/*
 * Runs a screen from showing to closing, with or without an animator. With one, the end of the
 * show or hide animation calls back through `OnAnimationEvent` to finish the step; without one,
 * the same finishing method is called directly. `_isShowing` decides whether the animations are
 * played.
 */
#include "ui/screens/Screen.h"

#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/config/ConstantsConvert.h"
#include "framework/config/EnumNames.h"
#include "ui/widgets/Content.h"

namespace Tavrick::UI {

// The id comes from the object's name, so renaming the object changes it.
std::optional<SCREEN> Screen::GetScreenUniqueID() const { return ConstantsConvert::StringToScreen(gameObject()->name); }

std::string Screen::IdName() const {
    auto id = GetScreenUniqueID();
    return id ? EnumToString(*id) : std::string();
}

void Screen::OnAnimationEvent(const Engine::AnimationEvent& animationEvent) {
    if (animationEvent.functionName == "OnShowAnimationEnded") OnShowAnimationEnded();
    else if (animationEvent.functionName == "AnimationClosedEnd") AnimationClosedEnd();
}

void Screen::Awake() {
    if (!_anim) _anim = GetComponent<Engine::Animator>();
}

void Screen::SetCanvasCamera() {
    if (auto* canvas = GetComponent<Engine::Canvas>()) canvas->worldCamera = Engine::Camera::main();
}

void Screen::Show(const std::any& data, bool returnedShow) {
    Engine::Debug::Log("Screen: Show : " + IdName());
    SetCanvasCamera();
    gameObject()->SetActive(true);
    if (auto* content = _content.Get()) content->Show(AsContentData(data));
    // A screen already showing only gets its content refreshed: no animation and no opened event.
    if (_isShowing) return;
    Engine::Animator* anim = _anim.Get();
    // Coming back to a screen skips the show animation, so the opened event is raised from here.
    if (returnedShow) {
        if (anim) anim->Play(ANIM_STATE_IDLE);
        OnShowAnimationEnded();
    } else if (anim) {
        anim->Play(ANIM_STATE_SHOW);
    } else {
        OnShowAnimationEnded();
    }
    _isShowing = true;
}

void Screen::OnShowAnimationEnded() { ScreenOpenedEvent.Invoke(this); }

// With an animator the first call only starts the hide animation, and its end event does the rest.
// A second call meanwhile finds `_isShowing` false and finishes at once.
void Screen::Close() {
    if (_isShowing) {
        _isShowing = false;
        if (auto* anim = _anim.Get()) {
            anim->Play(ANIM_STATE_HIDE);
            return;
        }
    }
    AnimationClosedEnd();
}

void Screen::AnimationClosedEnd() {
    DestroyScreen();
    ScreenClosedEvent.Invoke(this);
}

void Screen::DestroyScreen() {
    // A staying screen is only switched off and can be shown again. Others go back to
    // Addressables, or are destroyed when the release returns false.
    if (_alwaysStayOnScene) gameObject()->SetActive(false);
    else if (!Engine::Addressables::ReleaseInstance(gameObject())) Engine::Destroy(gameObject());
    Engine::Debug::Log("Screen: closed : " + IdName());
}

// Raises no closed event; clearing `_isShowing` lets the next `Show` animate again.
void Screen::Hide() {
    gameObject()->SetActive(false);
    _isShowing = false;
    Engine::Debug::Log("Screen: Hide : " + IdName());
}

void Screen::UnHide() {
    gameObject()->SetActive(true);
    _isShowing = true;
    Engine::Debug::Log("Screen: UnHide : " + IdName());
}

}  // namespace Tavrick::UI
