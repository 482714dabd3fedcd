#pragma once

// The icon flight service's job types: the container of one flying icon, the start
// conditions, the job base and the one job kind, and the curve sampler.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"

namespace Engine {
class RectTransform;
}
namespace Tavrick::Currency {
class CurrencyCounterWaitingData;
}

namespace Tavrick::UI::IconsFly {

/// The holder of one flying icon: the icon is instantiated under `iconRectTransform`; the icon
/// and particle children start inactive, so a fresh container shows nothing until `EnableAll`.
class IconContainer : public Engine::Behaviour {
public:
    Engine::RectTransform* ContainerRectTransform() const { return rectTransform.Get(); }
    Engine::RectTransform* IconRectTransform() const { return iconRectTransform.Get(); }
    Engine::RectTransform* ParticleRectTransform() const { return particleRectTransform.Get(); }
    void EnableAll();

    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::RectTransform> iconRectTransform;
    Engine::Ref<Engine::RectTransform> particleRectTransform;

protected:
    void Awake() override;
};

class FlightControllerBase;

/// When a queued job may start, given the jobs started so far in the batch.
class TriggerConditionBase {
public:
    virtual ~TriggerConditionBase() = default;
    virtual bool CanPlay(const std::vector<std::shared_ptr<FlightControllerBase>>& controllers) = 0;
};

class WithoutWaiting : public TriggerConditionBase {
public:
    bool CanPlay(const std::vector<std::shared_ptr<FlightControllerBase>>&) override { return true; }
};

/// Waits until the job started most recently has completed.
class PreviousMustFinish : public TriggerConditionBase {
public:
    bool CanPlay(const std::vector<std::shared_ptr<FlightControllerBase>>& controllers) override;
};

/// One flight job handed to `IIconsFlyService::FlyIcon`. It reports through its callbacks.
class FlightControllerBase : public std::enable_shared_from_this<FlightControllerBase> {
public:
    using Action = std::function<void()>;
    using ContainerFactory = std::function<IconContainer*()>;

    virtual ~FlightControllerBase() = default;

    /// Flies the icons; completes when the job has ended (`IsComplete` set).
    virtual Engine::Task<void> Play(ContainerFactory getContainer) = 0;
    float GetProgress() const { return progress; }
    bool IsComplete() const { return _isComplete; }
    /// Ends a job whose flight failed, so the batch and the jobs waiting for it go on.
    void CompleteFailed();

    Action CallbackOnStart;
    Action CallbackOnFinish;
    Action CallbackOnStep;
    std::string IconPath;
    int Count = 1;
    std::optional<Engine::Vector3> StartPosition;
    std::optional<Engine::Vector3> TargetPosition;
    Engine::Vector2 StartContainerSize;
    float FlyTime = 1.0f;
    /// When set, the service makes a container for this job under it.
    Engine::Ref<Engine::RectTransform> CustomContainerParent;
    std::shared_ptr<TriggerConditionBase> TriggerCondition;

protected:
    virtual float GetFlyTime() const = 0;
    float GetTimeLeft() const { return _timer; }
    void SetComplete();
    /// Counts `progress` from 0 to 1 over the fly time, in game time.
    static Engine::Task<void> StartTimer(std::shared_ptr<FlightControllerBase> self);

    int _maxIconCount = 10;
    float progress = 0.0f;

private:
    bool _isComplete = false;
    float _timer = 0.0f;
};

/// Flies up to ten icons from one rectangle to another along a bowed curve while a currency
/// counter counts.
class FlyToCounter : public FlightControllerBase {
public:
    static constexpr int MAX_COUNT = 10;
    static constexpr float ICON_FLY_TIME = 0.8f;
    static constexpr float NEXT_ICON_FLY_DELAY = 0.1f;

    FlyToCounter(std::shared_ptr<Currency::CurrencyCounterWaitingData> firstIconTargetCallback, float delay,
                 std::string iconPath, int count, Engine::RectTransform* startRect, Engine::RectTransform* targetRect,
                 Action callbackOnStart, Action callbackOnFinish, Action callbackOnStep,
                 std::shared_ptr<TriggerConditionBase> triggerCondition);
    /// A job that dies before its first icon arrived cancels the counter's held-back update.
    ~FlyToCounter() override { ReleaseWaiting(); }

    Engine::Task<void> Play(ContainerFactory getContainer) override;
    float GetFlyTime() const override { return _delay + ICON_FLY_TIME + static_cast<float>(_count) * NEXT_ICON_FLY_DELAY; }
    int IconCount() const { return _count; }

    /// +1 when the start (in the container parent's coordinates, centred on the screen) lies
    /// in the lower-left or upper-right quarter, else -1: the side the path bows to.
    static int BowSign(Engine::Vector2 start);
    /// The 9-point path from `start` to `target`, bowed sideways by a third of the distance.
    static std::vector<Engine::Vector2> FlightPath(Engine::Vector2 start, Engine::Vector2 target);

private:
    void IconArrived(int index);
    /// Ends the counter's wait when no icon started it: the counter shows the balance again
    /// instead of holding the old number for good.
    void ReleaseWaiting();

    float _delay;
    std::string _iconPath;
    int _count;
    Engine::Ref<Engine::RectTransform> _startRectTransform;
    Engine::Ref<Engine::RectTransform> _targetRectTransform;
    std::shared_ptr<Currency::CurrencyCounterWaitingData> _firstIconTargetCallback;
    bool _waitingStarted = false;
};

/// Samples a Bezier curve through control points (de Casteljau).
class CurveSmoother {
public:
    /// points.size() × smoothness (rounded, halves to even, at least 1) evenly spaced samples.
    static std::vector<Engine::Vector2> MakeSmoothCurve(const std::vector<Engine::Vector2>& points, float smoothness);
};

}  // namespace Tavrick::UI::IconsFly
