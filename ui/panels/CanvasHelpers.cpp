/*
 * Drives small pieces of canvas UI: an animator that reacts to popups, two adjustments made once
 * in Start, and a set of level objects switched on and off. AnimateSwitcher resolves its popup
 * service in Awake, subscribes in Start and from then on acts through Set, which the popup events
 * call. CanvasManagerOld remembers no level state; its methods change which objects are active and
 * skip references that are not set.
 */
#include "ui/panels/CanvasHelpers.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/EventSystem.h"
#include "framework/startup/ScreenUtility.h"
#include "ui/popups/Popup.h"

namespace Tavrick::UI {

void AnimateSwitcher::Awake() {
    ServiceLocator::ResolveServicesInComponent(this);
    if (!animator) animator = GetComponent<Engine::Animator>();
}

void AnimateSwitcher::Start() {
    auto* popups = _popupsManager.Get();
    if (!popups) return;
    Engine::Ref<AnimateSwitcher> self = this;
    _subscriptions += popups->PopupOpenedEvent().Subscribe([self] {
        auto* me = self.Get();
        if (!me || !me->_popupsManager) return;
        Popup* current = me->_popupsManager->GetCurrentPopup();
        const auto& except = me->exceptPopups.Popups;
        // The ids are compared with the popup that is current when the event arrives, so an
        // excepted popup switches back to Shown even if it opens over one that had set Hidden.
        if (current && std::find(except.begin(), except.end(), current->GetPopupUniqueID()) != except.end())
            me->Set(me->exceptPopups.Trigger, States::Shown);
        else
            me->Set(me->onPopupShowTrigger, States::Hidden);
    });
    _subscriptions += popups->PopupsAllClosedEvent().Subscribe([self] {
        if (auto* me = self.Get()) me->Set(me->onAllPopupsClosedTrigger, States::Shown);
    });
}

// An empty trigger name or a missing animator skips the animation, but the state is still
// recorded.
void AnimateSwitcher::Set(const TriggerData& trigger, States state) {
    if (auto* anim = animator.Get(); anim && !trigger.AnimationTrigger.empty())
        anim->SetBool(trigger.AnimationTrigger, trigger.TriggerBoolValue);
    _currentState = state;
}

void AdaptiveSize::Start() {
    float s = Utils::ScreenUtility::IsTablet() ? _sizeOnBigScreen : _sizeOnSmallScreen;
    transform()->SetLocalScale({s, s, s});
}

void EventSystemDragThresholdNormaliser::Start() {
    Engine::EventSystem& events = Engine::EventSystem::current();
    int t = events.pixelDragThreshold;
    int scaled = static_cast<int>(Engine::Screen::dpi * static_cast<float>(t) / MediumScreenSideDevicesDpi);
    // The threshold is raised or left alone, never lowered: 10 pixels at 320 dpi become 20, while
    // at 80 dpi the computed 5 loses to the original 10.
    events.pixelDragThreshold = std::max(t, scaled);
    Engine::Debug::Log("Current event system drag: " + std::to_string(events.pixelDragThreshold));
}

}  // namespace Tavrick::UI

namespace {
void SetActive(const Engine::Ref<Engine::GameObject>& go, bool active) {
    if (auto* g = go.Get()) g->SetActive(active);
}
}  // namespace

void CanvasManagerOld::StartNewLevel() {
    SetActive(nextLevelLabel, false);
    SetActive(buttonRestart, false);
    SetActive(buttonSettings, false);
    SetActive(lobby, true);
}

void CanvasManagerOld::LevelComplete() {
    SetActive(buttonRestart, false);
    SetActive(buttonSettings, false);
    SetActive(nextLevelLabel, true);
}

void CanvasManagerOld::StartLevel() {
    SetActive(nextLevelLabel, false);
    OnStartLevel.Invoke();
}

void CanvasManagerOld::RestartLevel() { Engine::Debug::Log("RestartLevel()"); }

void CanvasManagerOld::TestCallback() { Engine::Debug::Log("TestCallback()"); }
