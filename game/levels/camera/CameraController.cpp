/*
 * Moves the camera between views given by target transforms. ChangeState records the new state and
 * hands over to UpdateState, which stops a running move and then either snaps to the target or
 * starts the Blend coroutine. A snap raises OnStateChanged before ChangeState returns, while a
 * blend raises it a frame after arriving, so listeners must cope with both timings.
 */
#include "game/levels/camera/CameraController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Tavrick::Game::Levels {

using Engine::Vector3;

namespace {
// A squared distance: a move ends within about 0.03 units of its target.
constexpr float kArrivedSqrDistance = 0.001f;
// Compared with squared lengths: used as it is it means a length of 0.01, and squared it means
// 0.0001.
constexpr float kDegenerate = 1e-4f;
}  // namespace

Vector3 BlendForward(Vector3 from, Vector3 to, float t) {
    // Opposite axes would blend along one line and never turn: aim at a side axis first.
    if (from.sqrMagnitude() > kDegenerate && to.sqrMagnitude() > kDegenerate &&
        Vector3::Dot(from.normalized(), to.normalized()) < -0.9999f) {
        // For a forward of (0, 0, 1) this gives (1, 0, 0). A vertical forward is parallel to up
        // and gives zero, hence the second try with the right axis.
        Vector3 side = Vector3::Cross(Vector3::up(), from.normalized());
        if (side.sqrMagnitude() < kDegenerate) side = Vector3::Cross(Vector3::right(), from.normalized());
        to = side.normalized() * to.magnitude();
    }
    Vector3 blended = from + (to - from) * t;
    if (blended.sqrMagnitude() > kDegenerate * kDegenerate && std::isfinite(blended.sqrMagnitude()))
        return blended.normalized();
    // Opposite axes (or a zero input): step through an axis at right angles to `from`.
    Vector3 base = from.sqrMagnitude() > kDegenerate * kDegenerate ? from.normalized() : Vector3::forward();
    Vector3 side = Vector3::Cross(Vector3::up(), base);
    if (side.sqrMagnitude() < kDegenerate) side = Vector3::Cross(Vector3::right(), base);
    return side.normalized();
}

void CameraController::Awake() {
    _state = CameraState::Start;
    firePointSnapTarget = nullptr;
    // Called directly because ChangeState would return early: Start is already the current state.
    UpdateState(false, 0);
}

void CameraController::OnDisable() { _blend.Stop(); }

Engine::Transform* CameraController::TargetOf(CameraState state) const {
    switch (state) {
        case CameraState::Start: return _frontSnapTarget.Get();
        case CameraState::Cabin: return _cabinSnapTarget.Get();
        case CameraState::GearsHandle: return _gearsHandleBackTarget.Get();
        case CameraState::BackFireTruck:
        case CameraState::BackFireTruckBonus: return _backSnapTarget.Get();
        case CameraState::FirePoint: return firePointSnapTarget.Get();
    }
    return nullptr;
}

float CameraController::RateOf(CameraState state) const {
    switch (state) {
        case CameraState::Cabin: return _changeCabinStateDuration;
        case CameraState::FirePoint: return _changeFirePointDuration;
        default: return _changeStateDuration;
    }
}

void CameraController::ChangeState(CameraState state, bool blending, float timeRaiseFactor) {
    if (state == _state) return;
    _state = state;
    ++_generation;
    UpdateState(blending, timeRaiseFactor);
}

void CameraController::UpdateState(bool blending, float timeRaiseFactor) {
    // Two moves would pull toward two targets and neither would end.
    _blend.Stop();
    Engine::Transform* target = TargetOf(_state);
    // Without a target the state and generation have still changed, but the camera stays put and
    // no event is raised.
    if (!target) return;
    // An inactive camera runs no routine: it takes the view at once.
    if (!blending || !gameObject()->activeInHierarchy()) {
        transform()->SetPosition(target->position());
        transform()->SetForward(BlendForward(transform()->forward(), target->forward(), 1.0f));
        OnStateChanged.Invoke();
        return;
    }
    _blend = StartCoroutine(Blend(target, timeRaiseFactor), "Blend");
}

Engine::Task<void> CameraController::Blend(Engine::Ref<Engine::Transform> target, float timeRaiseFactor) {
    // The rate is fixed for the whole move, while the target's position is read again each frame,
    // so a moving target is followed.
    const float rate = RateOf(_state);
    bool raised = false;
    for (;;) {
        if (!target) co_return;  // the view went away: stay where we are, raise nothing
        const float dt = Engine::Time::deltaTime;
        Engine::Transform* self = transform();
        Vector3 position = self->position();
        // Covers a share of the remaining distance, so the move slows as it nears: at rate 2 and a
        // frame of 0.02 s the share is 4%, and 8% for the turn below. The clamp keeps a long frame
        // from overshooting.
        position = position + (target->position() - position) * Engine::Mathf::Clamp01(dt * rate);
        self->SetPosition(position);
        self->SetForward(BlendForward(self->forward(), target->forward(), Engine::Mathf::Clamp01(dt * rate * 2)));
        const float d = (target->position() - position).sqrMagnitude();
        // Both sides are squared distances, so a factor of 0 can never pass.
        if (!raised && d < timeRaiseFactor) {
            raised = true;
            OnStateTimeChanged.Invoke();
            co_await Engine::NextFrame();
        }
        // Position alone decides arrival; the remaining turn is not checked.
        if (d <= kArrivedSqrDistance) break;
        co_await Engine::NextFrame();
    }
    // Arrival is told one frame after the last movement.
    co_await Engine::NextFrame();
    OnStateChanged.Invoke();
}

}  // namespace Tavrick::Game::Levels
