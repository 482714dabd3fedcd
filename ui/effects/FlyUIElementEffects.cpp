/*
 * Launches flights for both effect families and animates the object they land on. Each StartFly
 * lets the shared BeginFlight decide whether a flight may begin and how many elements it gets,
 * then hands that number to the virtual method that picks the path. GetSettings is the other hook:
 * it turns the family's own parameter record into the common Settings.
 */
#include "ui/effects/FlyUIElementEffects.h"

#include "engine/core/Resources.h"

namespace Tavrick::Effects::FlyUIElements {

FlyElementsCore::Settings FlyUIElementLinearEffect::GetSettings() const {
    const auto& p = _parameters;
    // Filled by position, so the order must match the fields of Settings; this family always
    // pools.
    return {p.startTarget.Get(), p.flyTarget.Get(), p.flyElementPrefab.Get(), p.duration, p.elementInsertTimeMultipler,
            p.flyEasing, true};
}

void FlyUIElementLinearEffect::StartFly(int count, bool force) {
    int n = 0;
    if (BeginFlight(count, _parameters.MaxElements(), force, n)) CreateInternalTween(n);
}

void FlyUIElementFromCircleEffect::CreateInternalTween(int count) {
    const auto& p = _parameters;
    FlyFromCircle(count, {p.radius, p.radiusShiftX, p.radiusShiftY, p.flyCurved, p.horizontalRange, p.verticalRange});
}

FlyElementsCore::Settings BaseFlyUIElementEffect::GetSettings() const {
    const auto& p = _defaultParams;
    return {p.startTarget.Get(), p.endTarget.Get(), p.flyElementPrefab.Get(), p.duration, p.elementInsertTimeMultipler,
            p.flyEasing, p.usePooling};
}

void BaseFlyUIElementEffect::StartFly(int count, bool force) {
    int n = 0;
    if (BeginFlight(count, _defaultParams.MaxElements(), force, n)) StartFlyInternal(n, force);
}

void FlyFromCircleEffect::StartFlyInternal(int count, bool) {
    FlyFromCircle(count, {radius, radiusShiftX, radiusShiftY, flyCurved, horizontalRange, verticalRange});
}

void FlyElementCompleteScaleEffect::ElementFlyComplete(int current, int total) {
    transform()->SetLocalScale(_startScale);
    _flyDropped = true;
    // With a total of 3, landing 1 restarts the coroutine, landing 2 only raises the flag again,
    // and landing 3 stops it and restores the scale.
    if (current == 1) {
        _bounce.Stop();
        _bounce = StartCoroutine(Bounce(), "Bounce");
    }
    if (current == total) {
        _bounce.Stop();
        transform()->SetLocalScale({1, 1, 1});
    }
}

Engine::Task<void> FlyElementCompleteScaleEffect::Bounce() {
    // Landings during the frame wait merge into one flag, which is picked up as soon as the wait
    // ends.
    for (;;) {
        if (_flyDropped) {
            _flyDropped = false;
            transform()->SetLocalScale(_startScale);
            for (int i = 0; i < _frameDelay; ++i) {
                co_await Engine::NextFrame();
                OnFlyElementDropComplete.Invoke();
            }
            transform()->SetLocalScale({1, 1, 1});
        } else {
            co_await Engine::NextFrame();
        }
    }
}

}  // namespace Tavrick::Effects::FlyUIElements
