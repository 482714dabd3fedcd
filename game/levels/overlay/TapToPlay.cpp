/*
 * Polls touch and mouse input in Update and answers an accepted press with Hide(true), which hides
 * the overlay object and then raises the tap event. A static reference set in Awake lets other
 * code reach the instance.
 */
#include "game/levels/overlay/TapToPlay.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Helpers {

namespace {

Engine::Ref<TapToPlay>& Current() {
    static Engine::Ref<TapToPlay> instance;
    return instance;
}

}  // namespace

TapToPlay* TapToPlay::Instance() { return Current().Get(); }

void TapToPlay::Awake() {
    Current() = this;
    if (!tapToPlayUI) Engine::Debug::LogError("TapToPlay wrong setup", this);
}

void TapToPlay::OnDestroy() {
    OnTapEvent.UnsubscribeAll();
    // A newer overlay may have taken the slot in its own Awake; that entry must stay.
    if (Current().Get() == this) Current().Reset();
}

void TapToPlay::Show(bool show, const std::string& text) {
    if (UI::UniversalText* l = label.Get()) l->SetText(text);
    if (show) disableTapToPlay = false;
    if (Engine::GameObject* ui = tapToPlayUI.Get()) ui->SetActive(show);
}

void TapToPlay::Hide(bool raiseTapEvent) {
    if (Engine::GameObject* ui = tapToPlayUI.Get()) ui->SetActive(false);
    if (raiseTapEvent) OnTapEvent.Invoke();
}

void TapToPlay::Update() {
    if (disableTapToPlay) return;
    const Engine::EventSystem& events = Engine::EventSystem::current();
    // While a finger is down this branch returns for every touch phase, so the mouse test below
    // cannot count the same tap again.
    if (Engine::Input::touchCount() > 0) {
        const Engine::Touch touch = Engine::Input::GetTouch(0);
        if (_checkUI && events.IsPointerOverGameObject(touch.fingerId)) return;
        if (touch.phase == Engine::TouchPhase::Began || touch.phase == Engine::TouchPhase::Stationary) Hide(true);
        return;
    }
    if (Engine::Input::GetMouseButtonDown(0) && !(_checkUI && events.IsPointerOverGameObject(-1))) Hide(true);
}

}  // namespace Tavrick::Helpers
