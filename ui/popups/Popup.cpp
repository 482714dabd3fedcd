/*
 * Takes a popup from showing to destruction. Show activates the object, passes the data to the
 * content, sets the animator bool and raises PopupOpenedEvent; Close clears the bool and leaves
 * the rest to the animation, whose event calls DestroyPopup. The _destroyed flag ends that path:
 * later Show calls do nothing. Escape and overlay presses both end up in Close when their flags
 * allow it.
 */
#include "ui/popups/Popup.h"

#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/config/EnumNames.h"
#include "framework/services/ServiceLocator.h"
#include "ui/popups/PopupOverlay.h"
#include "ui/widgets/Content.h"

namespace Tavrick::UI {

std::string Popup::IdName() const { return EnumToString(_ID); }

void Popup::OnAnimationEvent(const Engine::AnimationEvent& animationEvent) {
    if (animationEvent.functionName == "DestroyPopup") DestroyPopup();
    else if (animationEvent.functionName == "OnShowAnimationEnded") OnShowAnimationEnded();
}

void Popup::Awake() {
    if (!_anim) _anim = GetComponent<Engine::Animator>();
}

void Popup::SetCanvasCamera() {
    if (auto* canvas = GetComponent<Engine::Canvas>()) canvas->worldCamera = Engine::Camera::main();
}

void Popup::OnEnable() {
    Engine::Ref<Popup> self = this;
    _overlayClick = PopupOverlay::OnClick().Subscribe([self] {
        if (auto* me = self.Get()) me->BackgroundClick();
    });
}

void Popup::Show(const PopupData& data) {
    if (_destroyed) return;
    Engine::Debug::Log("Popup: Show : " + IdName());
    SetCanvasCamera();
    gameObject()->SetActive(true);
    if (auto* content = _content.Get()) content->Show(data);
    _isShowing = true;
    if (auto* anim = _anim.Get()) anim->SetBool("isShow", true);
    PopupOpenedEvent.Invoke(this);
}

void Popup::Close() {
    // Also true for a hidden popup and for one already closing, so a second Close during the
    // animation destroys it at once.
    if (!_isShowing) {
        CloseForced();
        return;
    }
    _isShowing = false;
    _isClosing = true;
    if (auto* anim = _anim.Get()) anim->SetBool("isShow", false);
    else DestroyPopup();
}

void Popup::CloseForced() { DestroyPopup(); }

void Popup::DestroyPopup() {
    if (_destroyed) {
        Engine::Debug::LogWarning("Failed to destroy the popup because it no longer exists");
        return;
    }
    // Set before the event, so a listener that calls back into DestroyPopup gets only the warning.
    // The event in turn comes before the release, so listeners still receive a popup whose object
    // has not been given back.
    _destroyed = true;
    PopupClosedEvent.Invoke(this);
    Engine::Debug::Log("Popup: closed : " + IdName());
    // An instance that Addressables does not release is destroyed directly.
    if (!Engine::Addressables::ReleaseInstance(gameObject())) Engine::Destroy(gameObject());
}

// Unlike Show, sets no animator bool and raises no PopupOpenedEvent.
void Popup::UnHide() {
    gameObject()->SetActive(true);
    _isShowing = true;
    Engine::Debug::Log("Popup: UnHide : " + IdName());
}

void Popup::Hide() {
    gameObject()->SetActive(false);
    _isShowing = false;
    Engine::Debug::Log("Popup: Hide : " + IdName());
}

void Popup::BackgroundClick() {
    if (CloseByBackgroundClick) Close();
}

void Popup::Update() {
    if (!Engine::Input::keyboardPresent() || !Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) return;
    if (!CloseByBackButton) return;
    // The popup that comes back when this one closes updates later in the same frame and
    // would see the same press: one press closes one popup.
    static int64_t handledFrame = [] {
        Engine::OnReset([] { handledFrame = -1; });  // frame numbers start again after a reset
        return int64_t{-1};
    }();
    if (handledFrame == Engine::Time::frameCount) return;
    auto* manager = ServiceLocator::Get<IPopupsManager>(true);
    // Popups underneath return without claiming the press, so the current one can still take it in
    // the same frame.
    if (!manager || manager->GetCurrentPopup() != this) return;
    handledFrame = Engine::Time::frameCount;
    Close();
}

}  // namespace Tavrick::UI
