/*
 * Lets the player move hose ends between hydrants and ends the level once no rope has reported a
 * collision for long enough. A move takes two taps: a press on an occupied hydrant lifts its hose
 * end (Select), the release arms it (Put), and the next press on a hydrant sets it down (None).
 * _currentDragRope and _lastDisconnected remember the hose in hand and the hydrant it left.
 * FirstRun enables input and Activate starts CheckLevelCompleteRoutine, which reads the same touch
 * state, switches input off on success and leads to levelCompleteCallback.
 */
#include "game/sublevels/tangle/LevelTangleController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/levels/data/GameConstants.h"
#include "game/levels/overlay/TapToPlay1.h"
#include "game/sublevels/tangle/FireFighter.h"
#include "game/sublevels/tangle/FireHydrant.h"
#include "game/sublevels/tangle/RopeController.h"
#include "game/sublevels/tangle/RopeDragger.h"
#include "platform/Haptics.h"

namespace Tavrick::Sublevels {

using Platform::Haptics;

void LevelTangleController::FirstRun() {
    gameObject()->SetActive(true);
    _enableInput = true;
    _inputState.SetState(TouchState::None);
    if (auto* overlay = Helpers::TapToPlay1::Instance())
        overlay->Show(true, std::string(GameConstants::TapToPlayLabel), true);
}

void LevelTangleController::Activate() {
    gameObject()->SetActive(true);
    // Stopping first keeps a single check running if Activate is called twice; the new one starts
    // with the full delay.
    _checkRoutine.Stop();
    _checkRoutine = StartCoroutine(CheckLevelCompleteRoutine(), "CheckLevelCompleteRoutine");
}

void LevelTangleController::Deactivate() {
    _checkRoutine.Stop();
    // Stopping the routine part way skips its own reset of _checking, so it is cleared here.
    _checking = false;
    gameObject()->SetActive(false);
}

void LevelTangleController::OnPointerDown(Engine::PointerEventData& eventData) {
    if (!_enableInput) return;
    Engine::GameObject* hit = eventData.pointerCurrentRaycast.gameObject.Get();
    if (!hit || !hit->CompareTag(GameConstants::HydrantTag)) return;
    // The tagged object that takes the hit may be a child, so the hydrant is looked for on it and
    // up through its parents.
    FireHydrant* hydrant = hit->GetComponentInParent<FireHydrant>();
    if (!hydrant) return;
    PressHydrant(*hydrant, eventData.pointerCurrentRaycast.worldPosition);
}

void LevelTangleController::OnPointerUp(Engine::PointerEventData&) {
    if (!_enableInput) return;
    Release();
}

void LevelTangleController::PressHydrant(FireHydrant& hydrant, Engine::Vector3 point) {
    if (!_enableInput) return;
    // The first counted press starts the level; later ones find no listener.
    if (auto* overlay = Helpers::TapToPlay1::Instance()) overlay->Hide(true);
    switch (_inputState.CurrentState()) {
        case TouchState::None: {
            Haptics::Play(Haptics::Pattern::Selection);
            RopeDragger* dragger = GetTouchedRopeDragger(hydrant.ConnectedType());
            _currentDragRope = dragger;
            if (!dragger) break;
            dragger->Disconnect(GameConstants::Instance().dragHeight);
            // Reads _currentDragRope, so that must be set first. Freeing the hydrant now also lets
            // the hose go back to the same place.
            DisconnectFromHydrant();
            _inputState.SetState(TouchState::Select);
            break;
        }
        case TouchState::Put:
            ConnectToHydrant(point);
            _inputState.SetState(TouchState::None);
            Haptics::Play(Haptics::Pattern::Selection);
            break;
        case TouchState::Select:
        case TouchState::Dragging:
            break;
    }
}

void LevelTangleController::Release() {
    if (!_enableInput) return;
    switch (_inputState.CurrentState()) {
        case TouchState::Select:
            _inputState.SetState(TouchState::Put);
            break;
        case TouchState::Put:
            // The hose end stays in hand: a press off the hydrants must not leave it lifted
            // for good.
            break;
        case TouchState::Dragging:
            if (RopeDragger* dragger = _currentDragRope.Get()) ConnectToHydrant(dragger->transform()->position());
            _inputState.SetState(TouchState::None);
            break;
        case TouchState::None:
            break;
    }
}

RopeDragger* LevelTangleController::GetTouchedRopeDragger(RopeType type) const {
    for (const auto& ref : _ropeDraggers)
        if (RopeDragger* d = ref.Get(); d && d->Type() == type) return d;
    return nullptr;
}

void LevelTangleController::DisconnectFromHydrant() {
    RopeDragger* dragger = _currentDragRope.Get();
    if (!dragger) return;
    for (const auto& ref : _fireHydrants) {
        FireHydrant* hydrant = ref.Get();
        // Hydrants are matched by colour and only the first match is freed, so a colour must not
        // be on two hydrants at once.
        if (!hydrant || hydrant->ConnectedType() != dragger->Type()) continue;
        hydrant->Disconnect();
        _lastDisconnected = hydrant;
        return;
    }
}

FireHydrant* LevelTangleController::FindClosestHydrant(Engine::Vector3 point) const {
    FireHydrant* best = nullptr;
    float bestDistance = 0;
    for (const auto& ref : _fireHydrants) {
        FireHydrant* hydrant = ref.Get();
        if (!hydrant) continue;
        const float d = (hydrant->SnapPosition() - point).sqrMagnitude();
        // Squared distances sort the same way as real ones, and the strict comparison keeps the
        // earlier hydrant on a tie.
        if (!best || d < bestDistance) {
            best = hydrant;
            bestDistance = d;
        }
    }
    return best;
}

void LevelTangleController::ConnectToHydrant(Engine::Vector3 point) {
    RopeDragger* dragger = _currentDragRope.Get();
    if (!dragger) return;
    FireHydrant* hydrant = FindClosestHydrant(point);
    // A taken hydrant sends the hose back to the one it left, which is still free because only one
    // hose is in hand at a time.
    if (!hydrant || hydrant->IsConnected()) hydrant = _lastDisconnected.Get();
    if (!hydrant) return;
    // The hose slowed at the end of the snap is the one connected now, whatever is in hand then.
    const RopeType connected = dragger->Type();
    // The snap ends later, when the level may be gone, so the callback holds a Ref instead of a
    // bare this.
    Engine::Ref<LevelTangleController> self(this);
    hydrant->Connect(dragger->transform(), connected, [self, connected] {
        if (LevelTangleController* controller = self.Get()) controller->SlowdownConectedRope(connected);
    });
}

void LevelTangleController::SlowdownConectedRope(RopeType connected) {
    for (const auto& ref : _ropes)
        if (RopeController* rope = ref.Get(); rope && rope->GetRopeType() == connected) {
            rope->SlowDownRope(true);
            return;
        }
}

Engine::Task<void> LevelTangleController::CheckLevelCompleteRoutine() {
    _checking = true;
    const float delay = GameConstants::Instance().delayToLevelComplete;
    float remaining = delay;
    while (true) {
        size_t clear = 0;
        // With a hose in hand the count stays 0, which restarts the delay in a level that has
        // ropes.
        if (_inputState.CurrentState() == TouchState::None)
            clear = static_cast<size_t>(std::count_if(_ropes.begin(), _ropes.end(), [](const auto& ref) {
                const RopeController* rope = ref.Get();
                return rope && !rope->IsCollidingRope();
            }));
        co_await Engine::EndOfFrame();
        // The ropes must stay clear without a break: with a delay of 1 and frames of 0.02, a
        // collision after 40 clear frames puts the remaining 0.2 back to 1. An unset rope is not
        // counted as clear, so it keeps the level from ending.
        if (clear == _ropes.size()) remaining -= Engine::Time::deltaTime;
        else remaining = delay;
        if (remaining <= 0) break;
    }
    _checking = false;
    // Input goes off before the closing second, so no hose can be lifted while the water plays.
    _enableInput = false;
    for (const auto& ref : _ropes)
        if (RopeController* rope = ref.Get()) rope->LockRope(true);
    for (const auto& ref : fireFighters)
        if (FireFighter* fighter = ref.Get()) fighter->Spray();
    // Leaves the spray a second before the win is reported; a Deactivate during it stops the
    // routine, and no win follows.
    co_await Engine::WaitForSeconds(1.0);
    LevelCompleteInternal();
}

void LevelTangleController::LevelCompleteInternal() {
    Haptics::Play(Haptics::Pattern::Success);
    if (levelCompleteCallback) levelCompleteCallback();
}

}  // namespace Tavrick::Sublevels
