/*
 * Switches the overload, signal and steering hints on and off and keeps in the preference store
 * which steps were already done. Awake hides them all and binds the controller in the service
 * locator; Start then waits for the levels manager before it loads the overload count. The
 * steering hint runs two coroutines side by side: one swings the hand, the other hides the hint at
 * the first press. Analytics steps are guarded by stored flags, so a step that was recorded is not
 * sent again.
 */
#include "game/levels/hints/TutorialController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/TweensUI.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/progression/LevelsManager.h"

namespace Tavrick::Game::Levels {

void TutorialController::Awake() {
    if (Engine::GameObject* overload = _overloadTapToPlayTutorial.Get()) {
        overload->SetActive(false);
        // A group assigned beforehand wins; the lookup on the hint object only fills a gap.
        if (!_overloadTurorialGroup) _overloadTurorialGroup = overload->GetComponent<Engine::CanvasGroup>();
    }
    // The first fade-in has to start from transparent.
    if (Engine::CanvasGroup* group = _overloadTurorialGroup.Get()) group->alpha = 0;
    if (Engine::GameObject* hint = _signalTutorial.Get()) hint->SetActive(false);
    if (Engine::GameObject* hint = _steeringTutorial.Get()) hint->SetActive(false);
    ServiceLocator::Bind<TutorialController>(this);
}

void TutorialController::OnDestroy() {
    // Another controller may have taken over the binding since, and destroying this one must not
    // remove it.
    if (ServiceLocator::Get<TutorialController>(true) == this) ServiceLocator::Unbind<TutorialController>();
}

void TutorialController::Start() { StartCoroutine(WaitForLevelsManager(), "WaitForLevelsManager"); }

// Polls once a frame, because the manager may be bound after this component starts.
Engine::Task<void> TutorialController::WaitForLevelsManager() {
    while (!ServiceLocator::IsBind<LevelsManager>()) co_await Engine::NextFrame();
    _levelsManager = ServiceLocator::Get<LevelsManager>(true);
    _overloadTutorShowCount = Engine::PlayerPrefs::GetInt(StartOverloadTutorPrefKey, 0);
}

bool TutorialController::ShowOverloadTutorial(bool) {
    Engine::GameObject* hint = _overloadTapToPlayTutorial.Get();
    // Asks for visibility in the hierarchy: a hint that is active itself but sits under an
    // inactive parent counts as not shown.
    if (!hint || hint->activeInHierarchy()) return false;
    hint->SetActive(true);
    if (Engine::CanvasGroup* group = _overloadTurorialGroup.Get()) {
        // Two fades must not drive the same alpha at once.
        _overloadFade.Kill();
        _overloadFade = Engine::Tweens::Fade(group, 1.0f, 0.5f);
    }
    return true;
}

bool TutorialController::IsOverloadTutorVisible() const {
    Engine::GameObject* hint = _overloadTapToPlayTutorial.Get();
    return hint && hint->activeInHierarchy();
}

void TutorialController::HideOverloadTutorial(bool) {
    if (Engine::GameObject* hint = _overloadTapToPlayTutorial.Get()) hint->SetActive(false);
    // The fade goes before the alpha is zeroed; a tween still running would raise it again.
    _overloadFade.Kill();
    if (Engine::CanvasGroup* group = _overloadTurorialGroup.Get()) group->alpha = 0;
    // The count stops at 1: the first hide takes it from 0 to 1 and saves, later hides leave the
    // store alone.
    if (_overloadTutorShowCount <= 0) {
        _overloadTutorShowCount += 1;
        Engine::PlayerPrefs::SetInt(StartOverloadTutorPrefKey, _overloadTutorShowCount);
        Engine::PlayerPrefs::Save();
    }
}

void TutorialController::SendEvent(const char* eventKey) {
    if (auto* analytics = ServiceLocator::Get<Analytics::IAnalyticsManager>(true)) analytics->CustomEvent(eventKey, 0);
}

// Touches no hint object; it only records the gearbox step and reports it.
void TutorialController::HideGearsTutorial() {
    if (Engine::PlayerPrefs::GetInt(GearsTutorPrefKey, 0) != 0) return;
    SendEvent(GearboxEvent);
    Engine::PlayerPrefs::SetInt(GearsTutorPrefKey, 1);
    Engine::PlayerPrefs::Save();  // once per installation: a kill must not send it again
}

void TutorialController::ShowSteeringTutorial() {
    if (Engine::GameObject* hint = _steeringTutorial.Get()) hint->SetActive(true);
    // Both old routines are stopped first, so showing the hint twice still leaves one swing and
    // one press watch.
    _swing.Stop();
    _swing = StartCoroutine(SwingHand(), "SwingHand");
    _pressWatch.Stop();
    _pressWatch = StartCoroutine(WatchPress(), "WatchPress");
}

bool TutorialController::IsSteeringTutorialShown() const {
    Engine::GameObject* hint = _steeringTutorial.Get();
    return hint && hint->activeSelf();
}

void TutorialController::HideSteeringTutorial(bool sendAnalytics) {
    if (Engine::GameObject* hint = _steeringTutorial.Get()) hint->SetActive(false);
    _swing.Stop();
    _pressWatch.Stop();
    // A hide with false leaves the flag at 0, so CheckIsGearsSteeringTutorial stays true and a
    // later hide with true still reports the step.
    if (sendAnalytics && Engine::PlayerPrefs::GetInt(StartMoveTutorPrefKey, 0) == 0) {
        SendEvent(StartDriveEvent);
        Engine::PlayerPrefs::SetInt(StartMoveTutorPrefKey, 1);
        Engine::PlayerPrefs::Save();
    }
}

bool TutorialController::CheckIsGearsSteeringTutorial() const {
    return Engine::PlayerPrefs::GetInt(StartMoveTutorPrefKey, 0) == 0;
}

// The result tells whether this call changed anything: false when the hint is absent or already
// on.
bool TutorialController::ShowSignalTutorial() {
    Engine::GameObject* hint = _signalTutorial.Get();
    if (!hint || hint->activeSelf()) return false;
    hint->SetActive(true);
    _isSignalTutorialShowed = true;
    return true;
}

bool TutorialController::HideSignalTutorial() {
    Engine::GameObject* hint = _signalTutorial.Get();
    if (!hint || !hint->activeSelf()) return false;
    hint->SetActive(false);
    _isSignalTutorialShowed = false;
    return true;
}

Engine::Task<void> TutorialController::SwingHand() {
    Engine::Image* hand = _hand.Get();
    if (!hand) co_return;
    Engine::RectTransform* rect = hand->rectTransform();
    const float home = rect->anchoredPosition().x;
    // To +200 and back, to -200 and back, half a second each way, for as long as the hint shows.
    float t = 0;
    for (;;) {
        // Checked again after every wait, since the image may have gone in the meantime and rect
        // belongs to it.
        if (!_hand) co_return;
        t += Engine::Time::deltaTime;
        // With home 0 and t = 0.75 the phase is 1.5, the way back from the right, and x = 200 + (0
        // - 200) * 0.5 = 100. The turning points are absolute: with home 40 the first leg runs
        // from 40 to 200, not to 240.
        float phase = std::fmod(t, 4 * HandSwingTime) / HandSwingTime;  // 0..4
        float x;
        if (phase < 1) x = home + (HandSwing - home) * phase;
        else if (phase < 2) x = HandSwing + (home - HandSwing) * (phase - 1);
        else if (phase < 3) x = home + (-HandSwing - home) * (phase - 2);
        else x = -HandSwing + (home + HandSwing) * (phase - 3);
        // Read afresh each frame so that only x is replaced and y stays as it is.
        Engine::Vector2 p = rect->anchoredPosition();
        p.x = x;
        rect->SetAnchoredPosition(p);
        co_await Engine::NextFrame();
    }
}

Engine::Task<void> TutorialController::WatchPress() {
    for (;;) {
        if (Engine::Input::GetMouseButtonDown(0)) {
            _pressWatch = {};  // this routine ends by itself; the hide must not stop it mid-step
            HideSteeringTutorial(true);
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

}  // namespace Tavrick::Game::Levels
