#pragma once

// The seven fly-element effects: family A on `FlyUIElementLinearEffect` (parameters in
// `FlyTweenParameters`) and family B on `BaseFlyUIElementEffect` (effect settings in the
// classes). Both fly with the shared machinery of `FlyElementsCore`.

#include "engine/core/GameObject.h"
#include "ui/effects/FlyElementParams.h"
#include "ui/effects/FlyElementsCore.h"

namespace Tavrick::Effects::FlyCoins {

/// Family A's interface.
class IFlyUIElementEffect {
public:
    virtual ~IFlyUIElementEffect() = default;
    virtual Engine::Event<int, int>& OnElementFlyCompleteEvent() = 0;
    virtual Engine::Event<>& OnFlyTweenCompleteEvent() = 0;
    virtual Engine::Event<int, int>& OnFlyElementStartEvent() = 0;
    /// Flies min(count, the maximum) elements unless a flight runs and `force` is off.
    virtual void StartFly(int count, bool force) = 0;
    virtual ::Game::Effects::FlyCoins::FlyTweenParameters& FlyParameters() = 0;
    virtual void ClearPool() = 0;
    virtual Engine::GameObject* gameObject_() = 0;
};

}  // namespace Tavrick::Effects::FlyCoins

namespace Tavrick::Effects::FlyUIElements {

/// Family A: the linear effect and the base of its variants.
class FlyUIElementLinearEffect : public FlyElementsCore, public FlyCoins::IFlyUIElementEffect {
public:
    Engine::Event<int, int>& OnElementFlyCompleteEvent() override { return OnElementFlyComplete; }
    Engine::Event<>& OnFlyTweenCompleteEvent() override { return OnFlyTweenComplete; }
    Engine::Event<int, int>& OnFlyElementStartEvent() override { return OnFlyElementStart; }
    void StartFly(int count, bool force) override;
    ::Game::Effects::FlyCoins::FlyTweenParameters& FlyParameters() override { return _parameters; }
    void ClearPool() override { ClearInternal(); }
    Engine::GameObject* gameObject_() override { return gameObject(); }

    ::Game::Effects::FlyCoins::FlyTweenParameters _parameters;

protected:
    virtual void CreateInternalTween(int count) { FlyLinear(count, true, 1.0f, false); }
    Settings GetSettings() const override;
};

/// Linear, swelling to `maxScale` halfway; raises no start event.
class FlyUIElementLinearScaledEffect : public FlyUIElementLinearEffect {
protected:
    void CreateInternalTween(int count) override { FlyLinear(count, false, _parameters.maxScale, true); }
};

/// Bursts onto a ring around the start, then flies to the target in random order.
class FlyUIElementFromCircleEffect : public FlyUIElementLinearEffect {
protected:
    void CreateInternalTween(int count) override;
};

}  // namespace Tavrick::Effects::FlyUIElements

namespace Tavrick::Effects::FlyCoins {

/// Family A's curved effect: one quadratic curve for all elements.
class FlyUIElementLinearCurvedEffect : public FlyUIElements::FlyUIElementLinearEffect {
protected:
    void CreateInternalTween(int count) override {
        FlyCurved(count, _parameters.horizontalRange, _parameters.verticalRange);
    }
};

}  // namespace Tavrick::Effects::FlyCoins

namespace Tavrick::Effects::FlyUIElements {

/// Family B's interface.
class IFlyUIElementsEffect {
public:
    virtual ~IFlyUIElementsEffect() = default;
    virtual Engine::Event<int, int>& OnElementFlyCompleteEvent() = 0;
    virtual Engine::Event<>& OnFlyTweenCompleteEvent() = 0;
    virtual Engine::Event<int, int>& OnFlyElementStartEvent() = 0;
    virtual void StartFly(int count, bool force) = 0;
    virtual const FlyBaseTweenParams& DefaultParams() const = 0;
    virtual void ClearAll() = 0;
    virtual Engine::GameObject* gameObject_() = 0;
};

/// Family B's base. Without pooling, landed elements are destroyed a second after landing.
class BaseFlyUIElementEffect : public FlyElementsCore, public IFlyUIElementsEffect {
public:
    Engine::Event<int, int>& OnElementFlyCompleteEvent() override { return OnElementFlyComplete; }
    Engine::Event<>& OnFlyTweenCompleteEvent() override { return OnFlyTweenComplete; }
    Engine::Event<int, int>& OnFlyElementStartEvent() override { return OnFlyElementStart; }
    void StartFly(int count, bool force) override;
    const FlyBaseTweenParams& DefaultParams() const override { return _defaultParams; }
    void ClearAll() override { ClearInternal(); }
    Engine::GameObject* gameObject_() override { return gameObject(); }

    FlyBaseTweenParams _defaultParams;

protected:
    virtual void StartFlyInternal(int count, bool force) = 0;
    Settings GetSettings() const override;
};

class FlyLinearEffect : public BaseFlyUIElementEffect {
protected:
    void StartFlyInternal(int count, bool) override { FlyLinear(count, true, 1.0f, false); }
};

class FlyFromCircleEffect : public BaseFlyUIElementEffect {
public:
    bool flyCurved = false;
    float radiusShiftX = 0;
    float radiusShiftY = 0;
    float radius = 100;
    float horizontalRange = 0;
    float verticalRange = 0;

protected:
    void StartFlyInternal(int count, bool) override;
};

}  // namespace Tavrick::Effects::FlyUIElements

namespace Components::FlyUIElements::Effects {

class FlyLinearCurvedEffect : public Tavrick::Effects::FlyUIElements::BaseFlyUIElementEffect {
public:
    float horizontalRange = 0;
    float verticalRange = 0;

protected:
    void StartFlyInternal(int count, bool) override { FlyCurved(count, horizontalRange, verticalRange); }
};

}  // namespace Components::FlyUIElements::Effects

namespace Tavrick::Effects::FlyUIElements {

/// On a landing target: swells at each landing and bounces back, raising
/// `OnFlyElementDropComplete` on each of the `_frameDelay` frames after a landing it picks up.
class FlyElementCompleteScaleEffect : public Engine::Behaviour, public Messages::IElementsFlyCompleteMessage {
public:
    void ElementFlyComplete(int current, int total) override;

    Engine::Event<> OnFlyElementDropComplete;
    Engine::Vector3 _startScale{1.4f, 1.4f, 1.4f};
    int _frameDelay = 10;

private:
    Engine::Task<void> Bounce();
    bool _flyDropped = false;
    Engine::RoutineHandle _bounce;
};

}  // namespace Tavrick::Effects::FlyUIElements
