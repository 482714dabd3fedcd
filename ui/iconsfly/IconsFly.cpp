/*
 * Flies a batch of icons from one UI rectangle to another along a smoothed arc. FlyToCounter::Play
 * fills the containers, waits for the icons to load, launches them at intervals and closes the
 * job. Landings come back through IconArrived, which feeds the step callback and the currency
 * counter's waiting data, while StartTimer keeps the remaining time and progress alongside.
 * PreviousMustFinish reads the completion flag of the last job, and `_waitingStarted` lets the
 * counter's wait be either started or cancelled, not both.
 */
#include "ui/iconsfly/IconsFly.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Addressables.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TweensUI.h"
#include "engine/ui/RectTransform.h"
#include "framework/contracts/CurrencyCounterWaitingData.h"
#include "framework/services/ServiceLocator.h"
#include "ui/iconsfly/IIconsFlyService.h"

namespace Tavrick::UI::IconsFly {

void IconContainer::Awake() {
    if (!rectTransform) rectTransform = dynamic_cast<Engine::RectTransform*>(transform());
}

void IconContainer::EnableAll() {
    if (auto* icon = iconRectTransform.Get()) icon->gameObject()->SetActive(true);
    if (auto* particle = particleRectTransform.Get()) particle->gameObject()->SetActive(true);
}

bool PreviousMustFinish::CanPlay(const std::vector<std::shared_ptr<FlightControllerBase>>& controllers) {
    // Only the last controller counts; an empty list or a null entry answers false.
    return !controllers.empty() && controllers.back() && controllers.back()->IsComplete();
}

void FlightControllerBase::SetComplete() { _isComplete = true; }

void FlightControllerBase::CompleteFailed() {
    if (_isComplete) return;
    // Set before the callback, so that the callback sees a finished job and a second call does
    // nothing.
    _isComplete = true;
    if (CallbackOnFinish) CallbackOnFinish();
}

// The task holds the controller by shared_ptr, which keeps it alive until the countdown ends.
Engine::Task<void> FlightControllerBase::StartTimer(std::shared_ptr<FlightControllerBase> self) {
    float full = self->GetFlyTime();
    self->_timer = full;
    while (self->_timer > 0) {
        co_await Engine::NextFrame();
        self->_timer -= Engine::Time::deltaTime;
        // After 0.5 of 2 seconds progress is 0.25. The cap matters on the last step, where the
        // timer drops below zero.
        self->progress = std::min(1.0f, 1.0f - self->_timer / full);
    }
}

// ---- FlyToCounter -----------------------------------------------------------------------------

FlyToCounter::FlyToCounter(std::shared_ptr<Currency::CurrencyCounterWaitingData> firstIconTargetCallback, float delay,
                           std::string iconPath, int count, Engine::RectTransform* startRect,
                           Engine::RectTransform* targetRect, Action callbackOnStart, Action callbackOnFinish,
                           Action callbackOnStep, std::shared_ptr<TriggerConditionBase> triggerCondition)
    : _delay(delay),
      _iconPath(std::move(iconPath)),
      _count(std::min(count, MAX_COUNT)),
      _startRectTransform(startRect),
      _targetRectTransform(targetRect),
      _firstIconTargetCallback(std::move(firstIconTargetCallback)) {
    CallbackOnStart = std::move(callbackOnStart);
    CallbackOnFinish = std::move(callbackOnFinish);
    CallbackOnStep = std::move(callbackOnStep);
    TriggerCondition = triggerCondition ? std::move(triggerCondition) : std::make_shared<WithoutWaiting>();
}

// Picks the side the arc bends to. Half the screen is added and then compared with itself, so the
// signs of the start's coordinates decide: both negative or both non-negative give 1, mixed signs
// give -1.
int FlyToCounter::BowSign(Engine::Vector2 start) {
    int w = Engine::Screen::width / 2, h = Engine::Screen::height / 2;
    float x = start.x + static_cast<float>(w), y = start.y + static_cast<float>(h);
    bool lowerLeft = x < static_cast<float>(w) && y < static_cast<float>(h);
    bool upperRight = x >= static_cast<float>(w) && y >= static_cast<float>(h);
    return lowerLeft || upperRight ? 1 : -1;
}

std::vector<Engine::Vector2> FlyToCounter::FlightPath(Engine::Vector2 s, Engine::Vector2 t) {
    Engine::Vector2 d = t - s;
    float length = d.magnitude();
    Engine::Vector2 dir = length > 0 ? d * (1.0f / length) : Engine::Vector2{};
    // The middle control point sits a third of the length to the side. From (0, 0) to (300, 0) it
    // is (150, -100), and the curve, which is only drawn towards it, passes through (150, -50).
    Engine::Vector2 side = Engine::Vector2{dir.y, -dir.x} * (length / 3.0f) * static_cast<float>(BowSign(s));
    return CurveSmoother::MakeSmoothCurve({s, s + d * 0.5f + side, t}, 3);
}

void FlyToCounter::IconArrived(int index) {
    if (CallbackOnStep) CallbackOnStep();
    if (!_firstIconTargetCallback) return;
    // The first icon opens the counter's wait with the time left, before its own step is reported
    // below.
    if (index == 0 && !_waitingStarted) {
        _waitingStarted = true;
        _firstIconTargetCallback->StartTriggerCallback(GetTimeLeft());
    }
    _firstIconTargetCallback->StepArrivedTriggerCallback();
}

// Cancels the counter's wait if no icon has opened it; after that, or on a second call, it does
// nothing.
void FlyToCounter::ReleaseWaiting() {
    if (!_firstIconTargetCallback || _waitingStarted) return;
    _waitingStarted = true;
    _firstIconTargetCallback->Cancel();
}

Engine::Task<void> FlyToCounter::Play(ContainerFactory getContainer) {
    // Keeps the job alive across the waits below, even if the caller drops it.
    std::shared_ptr<FlightControllerBase> keep = shared_from_this();
    if (_count <= 0) {
        // Nothing to fly: the job ends at once, so the batch and later jobs go on.
        SetComplete();
        ReleaseWaiting();
        if (CallbackOnFinish) CallbackOnFinish();
        co_return;
    }
    auto* service = ServiceLocator::Get<IIconsFlyService>();
    auto worldOf = [](const Engine::Ref<Engine::RectTransform>& r) {
        return r ? r->position() : Engine::Vector3{};
    };
    auto localOf = [service](Engine::Vector3 world) {
        return service ? service->GetRealRectPosition(world, nullptr) : Engine::Vector2{world.x, world.y};
    };
    Engine::Vector2 startSize = _startRectTransform ? _startRectTransform->sizeDelta() : Engine::Vector2{};
    std::vector<Engine::Ref<IconContainer>> containers;
    std::vector<Engine::AsyncOperationHandle<Engine::GameObject*>> handles;
    for (int i = 0; i < _count; ++i) {
        IconContainer* container = getContainer ? getContainer() : nullptr;
        // A null container still takes its place, so that the index stays the icon's number.
        containers.emplace_back(container);
        if (!container || !container->ContainerRectTransform()) continue;
        container->ContainerRectTransform()->SetAnchoredPosition(localOf(worldOf(_startRectTransform)));
        container->ContainerRectTransform()->SetSizeDelta(startSize);
        // A failed icon load leaves its container flying empty.
        handles.push_back(Engine::Addressables::InstantiateAsync(_iconPath, container->IconRectTransform(), false));
    }
    // The loads run side by side; the start callback, the timer and the flights wait for all of
    // them.
    for (auto& handle : handles) (void)co_await handle;
    if (CallbackOnStart) CallbackOnStart();
    (void)Engine::RunTask(StartTimer(keep));

    // Only the last container shows during the delay, growing from nothing; the others appear as
    // they launch. The early return for a count of 0 keeps back() valid.
    if (IconContainer* last = containers.back().Get()) {
        last->transform()->SetLocalScale({0, 0, 0});
        last->EnableAll();
        Engine::Tweens::Scale(last->transform(), 1.0f, _delay).SetEase(Engine::Ease::OutBack);
    }
    co_await Engine::WaitForSecondsUnscaled(_delay);

    for (int i = 0; i < _count; ++i) {
        IconContainer* container = containers[static_cast<size_t>(i)].Get();
        Engine::RectTransform* rect = container ? container->ContainerRectTransform() : nullptr;
        // Held weakly, so a pending tween does not keep the job alive, and an arrival after its
        // end is dropped.
        std::weak_ptr<FlightControllerBase> weak = keep;
        auto arrived = [weak, i] {
            if (auto job = std::static_pointer_cast<FlyToCounter>(weak.lock())) job->IconArrived(i);
        };
        if (!rect) {
            // Its container is gone: the icon counts as arrived when it would have.
            Engine::Tweens::DelayedCall(ICON_FLY_TIME, arrived);
        } else {
            // Both positions are read anew for each icon, so later icons allow for rectangles that
            // have moved.
            std::vector<Engine::Vector2> path = FlightPath(localOf(worldOf(_startRectTransform)),
                                                           localOf(worldOf(_targetRectTransform)));
            float length = 0;
            // Needed to time each segment by its length: 50 out of 200 gets a quarter of
            // ICON_FLY_TIME.
            for (size_t j = 0; j + 1 < path.size(); ++j) length += (path[j + 1] - path[j]).magnitude();
            Engine::Sequence sequence = Engine::Tweens::NewSequence().Pause();
            container->EnableAll();
            for (size_t j = 0; j + 1 < path.size(); ++j) {
                // A start on the target gives a path of no length: the icon waits in place.
                float share = length > 0 ? (path[j + 1] - path[j]).magnitude() / length
                                         : 1.0f / static_cast<float>(path.size() - 1);
                sequence.Append(Engine::Tweens::AnchorPos(rect, path[j + 1], ICON_FLY_TIME * share));
            }
            sequence.SetEase(Engine::Ease::InOutQuad).OnComplete(arrived).Play();
            if (_targetRectTransform)
                Engine::Tweens::SizeDelta(rect, _targetRectTransform->sizeDelta(), 0.5f).SetEase(Engine::Ease::Linear);
        }
        co_await Engine::WaitForSecondsUnscaled(NEXT_ICON_FLY_DELAY);
    }
    // The loop has already waited once after the last launch, so that icon gets its flight time
    // plus NEXT_ICON_FLY_DELAY.
    co_await Engine::WaitForSecondsUnscaled(ICON_FLY_TIME);
    for (auto& handle : handles)
        if (handle.IsValid()) Engine::Addressables::Release(handle);
    // Marked before the finish callback, so whatever that starts sees a completed job.
    SetComplete();
    ReleaseWaiting();
    if (CallbackOnFinish) CallbackOnFinish();
}

// ---- CurveSmoother ------------------------------------------------------------------------------

std::vector<Engine::Vector2> CurveSmoother::MakeSmoothCurve(const std::vector<Engine::Vector2>& points, float smoothness) {
    std::vector<Engine::Vector2> curve;
    if (points.empty()) return curve;
    // Keeps at least one sample for each input point.
    smoothness = std::max(smoothness, 1.0f);
    // Three points at smoothness 3 give 9 samples.
    int n = static_cast<int>(points.size()) * static_cast<int>(std::nearbyint(smoothness));
    curve.reserve(static_cast<size_t>(n));
    std::vector<Engine::Vector2> work(points.size());
    for (int i = 0; i < n; ++i) {
        // Runs from 0 to 1 inclusive, so the curve begins and ends exactly on the outer points; a
        // single sample would otherwise divide by zero.
        float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        work = points;
        // De Casteljau's scheme for a Bezier curve: each round blends neighbours and leaves one
        // value fewer, until work[0] is the point. For 0, 10, 40 at t = 0.5 the rounds give 5 and
        // 25, then 15.
        for (size_t k = points.size() - 1; k >= 1; --k)
            for (size_t m = 0; m < k; ++m) work[m] = work[m] * (1 - t) + work[m + 1] * t;
        curve.push_back(work[0]);
    }
    return curve;
}

}  // namespace Tavrick::UI::IconsFly
